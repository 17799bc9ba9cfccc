#include "PenRows.h"

#include "LessonFont.h"

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace PenRows {

namespace {
// The taller rows: 18 px each, the thick one from 6, the thin one from 24 to 42, still clear
// of the graph's top grid line at 54. Neighbours meet at an edge instead of sharing a pixel.
constexpr int wideHeight = 18, wideThickTop = 6;
} // namespace

QRect box(const Place &place, bool wide) {
    if (!wide)
        return QRect(place.left, place.top, place.width, height);
    const int top = place.thin() ? thinRowTop : wideThickTop;
    const int width = place.width == 65 ? 65 : 40;
    return QRect(place.left, top, width, wideHeight);
}

QPoint labelCorner(bool thin, bool wide) {
    if (!wide)
        return thin ? QPoint(80, 26) : QPoint(80, 10);
    // Centred on their rows at 14 px.
    return thin ? QPoint(80, 26) : QPoint(80, 8);
}

QFont captionFont(const QRadioButton &option, const QString &caption, int pixels) {
    QStyleOptionButton style;
    style.initFrom(&option);
    style.rect = QRect(QPoint(), option.size());
    const QRect text =
        option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);
    return LessonFont::condensedToFit(LessonFont::face(pixels), caption, text.width() - 2);
}

} // namespace PenRows
