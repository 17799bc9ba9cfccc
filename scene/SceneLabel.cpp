#include "SceneLabel.h"

#include "LessonFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <cmath>

SceneLabel::SceneLabel(SceneOwner *owner, float left, float top, const QString &caption,
                       const QFont &font, QColor back, QColor fore)
    : SceneItem(owner), left_(left), top_(top), caption_(caption), font_(font), back_(back),
      fore_(fore) {
    resize();
}

void SceneLabel::setLeft(float v) {
    assign(left_, v);
}

void SceneLabel::setTop(float v) {
    assign(top_, v);
}

void SceneLabel::setCaption(const QString &caption) {
    const QRect before = area();
    caption_ = caption;
    resize();
    changed(before);
}

void SceneLabel::setFont(const QFont &font) {
    if (font == font_)
        return;
    const QRect before = area();
    font_ = font;
    resize();
    changed(before);
}

void SceneLabel::setWordCentres(std::vector<float> centres) {
    const QRect before = area();
    wordCentres_ = std::move(centres);
    resize();
    changed(before);
}

void SceneLabel::resize() {
    const QFontMetrics metrics(font_);
    height_ = static_cast<float>(LessonFont::lineHeight(font_));
    if (wordCentres_.empty()) {
        width_ = static_cast<float>(metrics.horizontalAdvance(caption_));
    } else {
        const QStringList words = caption_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        float right = 0;
        for (qsizetype k = 0; k < words.size() && k < qsizetype(wordCentres_.size()); ++k)
            right = std::max(right, wordCentres_[k] + metrics.horizontalAdvance(words[k]) / 2.0f);
        width_ = std::ceil(right);
    }
    // Measured from the box's corner; a pixel more all round covers the rounding of word places.
    const QRect own(QPoint(0, 0), box().size());
    const QRect ink = inkRect(own).adjusted(-1, -1, 1, 1);
    inkReach_ = own.contains(ink) ? QRect() : ink;
}

QRect SceneLabel::box() const {
    return QRect(static_cast<int>(std::lround(left_)), static_cast<int>(std::lround(top_)),
                 static_cast<int>(std::ceil(width_)), static_cast<int>(std::ceil(height_)));
}

QRect SceneLabel::area() const {
    // Glyphs may reach past the opaque box: what repaints the label must take in their ink too,
    // or a repaint beside the label would wipe the part that sticks out.
    const QRect own = box();
    return inkReach_.isEmpty() ? own : own.united(inkReach_.translated(own.topLeft()));
}

void SceneLabel::paint(QPainter &painter, const QRegion &) const {
    const QRect box = this->box();
    painter.fillRect(box, back_);
    painter.setPen(fore_);
    painter.setFont(font_);
    const int baseline = box.top() + LessonFont::baseline(font_);
    if (wordCentres_.empty()) {
        painter.drawText(QPoint(box.left(), baseline), caption_);
        return;
    }
    const QFontMetricsF metrics(font_);
    const QStringList words = caption_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype k = 0; k < words.size() && k < qsizetype(wordCentres_.size()); ++k) {
        // Each word at the whole pixel nearest its centred place.
        const double x = box.left() + wordCentres_[k] - metrics.horizontalAdvance(words[k]) / 2.0;
        painter.drawText(QPointF(std::round(x), baseline), words[k]);
    }
}

QRect SceneLabel::inkRect(const QRect &box) const {
    // Where the glyphs' ink may lie, a pixel wider all round for their soft edges.
    const QFontMetrics metrics(font_);
    const int baseline = box.top() + LessonFont::baseline(font_);
    if (wordCentres_.empty())
        return metrics.boundingRect(caption_)
            .translated(box.left(), baseline)
            .adjusted(-1, -1, 1, 1);
    const QFontMetricsF exact(font_);
    const QStringList words = caption_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QRect ink;
    for (qsizetype k = 0; k < words.size() && k < qsizetype(wordCentres_.size()); ++k) {
        const double x = box.left() + wordCentres_[k] - exact.horizontalAdvance(words[k]) / 2.0;
        ink |= metrics.boundingRect(words[k]).translated(int(std::round(x)), baseline);
    }
    return ink.adjusted(-1, -1, 1, 1);
}
