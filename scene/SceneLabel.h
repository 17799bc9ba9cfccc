#pragma once

#include "SceneItem.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

// A caption on an opaque rectangle of its back colour. It sizes itself to its caption: Left and
// Top stay, Width and Height follow the text in the label's font.
class SceneLabel : public SceneItem {
public:
    SceneLabel(SceneOwner *owner, float left, float top, const QString &caption, const QFont &font,
               QColor back, QColor fore);

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    const QString &caption() const { return caption_; }
    const QFont &font() const { return font_; }
    QColor back() const { return back_; }

    void setLeft(float v);
    void setTop(float v);
    void setCaption(const QString &caption);
    // Keeps Left and Top and sizes the label to its caption in `font`.
    void setFont(const QFont &font);

    // Draws the blank-separated words of the caption each centred on its own x (label pixels)
    // instead of as one run of text, so numbers stand under marks whatever the face's digit widths.
    void setWordCentres(std::vector<float> centres);
    const std::vector<float> &wordCentres() const { return wordCentres_; }

    QRect area() const override;
    void paint(QPainter &painter, const QRegion &painted) const override;

private:
    void resize();
    QRect box() const;
    QRect inkRect(const QRect &box) const;

    float left_, top_;
    float width_ = 0, height_ = 0;
    QString caption_;
    QFont font_;
    QColor back_, fore_;
    std::vector<float> wordCentres_;
    // Where the glyphs' ink may reach, measured from the box's top-left corner, when it reaches
    // out of the box; kept for the repaint area.
    QRect inkReach_;
};
