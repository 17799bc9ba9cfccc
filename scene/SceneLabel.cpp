#include "SceneLabel.h"

#include "LessonFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <cmath>

SceneLabel::SceneLabel(Canvas *owner, float left, float top, const QString &caption,
                       const QFont &font, QColor back, QColor fore)
    : SceneItem(owner), left_(left), top_(top), caption_(caption), font_(font), back_(back),
      fore_(fore) {
    resize();
}

void SceneLabel::setLeft(float v) {
    if (v == left_)
        return;
    const QRect before = area();
    left_ = v;
    changed(before);
}

void SceneLabel::setTop(float v) {
    if (v == top_)
        return;
    const QRect before = area();
    top_ = v;
    changed(before);
}

void SceneLabel::setCaption(const QString &caption) {
    const QRect before = area();
    caption_ = caption;
    resize();
    changed(before);
}

void SceneLabel::setFont(const QFont &font) {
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
        return;
    }
    const QStringList words = caption_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    float right = 0;
    for (qsizetype k = 0; k < words.size() && k < qsizetype(wordCentres_.size()); ++k)
        right = std::max(right, wordCentres_[k] + metrics.horizontalAdvance(words[k]) / 2.0f);
    width_ = std::ceil(right);
}

QRect SceneLabel::area() const {
    return QRect(static_cast<int>(std::lround(left_)), static_cast<int>(std::lround(top_)),
                 static_cast<int>(std::ceil(width_)), static_cast<int>(std::ceil(height_)));
}

void SceneLabel::paint(QPainter &painter) const {
    const QRect box = area();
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
        const double x = box.left() + wordCentres_[k] - metrics.horizontalAdvance(words[k]) / 2.0;
        painter.drawText(QPointF(std::round(x), baseline), words[k]);
    }
}
