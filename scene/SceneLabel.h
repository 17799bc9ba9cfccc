#pragma once

#include "SceneItem.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

// A caption on an opaque rectangle of its back colour. It sizes itself to its caption: Left and
// Top stay, Width and Height follow the text in the label's font.
class SceneLabel : public SceneItem {
public:
    SceneLabel(Canvas *owner, float left, float top, const QString &caption, const QFont &font,
               QColor back, QColor fore);

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    const QString &caption() const { return caption_; }
    const QFont &font() const { return font_; }
    QColor back() const { return back_; }
    QColor fore() const { return fore_; }

    void setLeft(float v);
    void setTop(float v);
    void setCaption(const QString &caption);
    void setFont(const QFont &font);

    // Draws the blank-separated words of the caption each centred on its own x (label pixels)
    // instead of as one run of text, so numbers stand under marks whatever the face's digit widths.
    void setWordCentres(std::vector<float> centres);
    const std::vector<float> &wordCentres() const { return wordCentres_; }

    QRect area() const override;
    void paint(QPainter &painter) const override;

private:
    void resize();
    QRect box() const;
    QRect inkRect(const QRect &box) const;
    void render(const QRect &box, qreal ratio) const;
    void drawCaption(QPainter &painter, QPoint at, int left) const;

    float left_, top_;
    float width_ = 0, height_ = 0;
    QString caption_;
    QFont font_;
    QColor back_, fore_;
    std::vector<float> wordCentres_;
    // The label as last drawn, at the device ratio it was drawn for; made again when the
    // caption, the font or the word places change.
    mutable QImage rendering_;
    mutable int renderedLeft_ = 0;
    // The same reach measured from the box's top-left corner, kept for the repaint area.
    QRect inkReach_;
};
