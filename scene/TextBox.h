#pragma once

#include "DesignedBox.h"
#include "HeldRepaints.h"

#include <QLineEdit>

// An editable one-line field with a white face and a sunken 3-D border 2 px wide. Its Left and Top
// are single-precision values; the box stands at the nearest whole pixel.
class TextBox : public QLineEdit, public DesignedBox, private HeldRepaints::Keeper {
    Q_OBJECT
public:
    TextBox(QWidget *parent, float left, float top, int width, int height);
    ~TextBox() override;

    // Hides QLineEdit::setText so that an unchanged text costs nothing.
    void setText(const QString &text);

    float left() const { return left_; }
    float top() const { return top_; }
    void setLeft(float v);
    void setTop(float v);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Stands the box at its Left and Top; while repaints are held, once they end, at the place
    // written last: Qt would repaint its parent under every place it passed.
    void place();
    void holdEnded() override;

    float left_, top_;
    bool placeHeld_ = false;
};
