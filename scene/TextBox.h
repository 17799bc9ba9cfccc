#pragma once

#include "DesignedBox.h"
#include "HeldRepaints.h"

#include <QLineEdit>

#include <optional>

// An editable one-line field with a white face and a sunken 3-D border 2 px wide. Its Left and Top
// are single-precision values; the box stands at the nearest whole pixel.
class TextBox : public QLineEdit, public DesignedBox, private HeldRepaints::Keeper {
    Q_OBJECT
public:
    TextBox(QWidget *parent, float left, float top, int width, int height);
    ~TextBox() override;

    // Hide QLineEdit's so that an unchanged text costs nothing, and so that a text written
    // while repaints are held is read back at once but laid out once, as the hold ends.
    void setText(const QString &text);
    // The same for a text of Latin-1 characters, such as a number: an unchanged one is not
    // converted at all, and one written while repaints are held is copied into the text held
    // from the write before, so that a run that does not wait converts nothing.
    void setText(QLatin1StringView text);
    QString text() const { return heldText_ ? *heldText_ : QLineEdit::text(); }

    float left() const { return left_; }
    float top() const { return top_; }
    void setLeft(float v);
    void setTop(float v);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Stands the box at its Left and Top; while repaints are held, once they end, at the place
    // written last: Qt would repaint its parent under every place it passed.
    void place();
    void holdEnded() override;
    // Whether writing `text` would change nothing at all.
    bool shows(const QString &text) const;
    // Whether the text shown is as last written: no edit, selection, undo step or moved cursor.
    bool untouched() const;
    // Hands a held text to QLineEdit, which lays it out and tells whoever listens.
    void showHeldText();

    float left_, top_;
    bool placeHeld_ = false;
    // Written while repaints are held and not yet handed to QLineEdit: a run that does not
    // wait writes each box at every step, and laying the text out is most of a step's cost.
    std::optional<QString> heldText_;
};
