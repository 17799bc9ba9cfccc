#include "LessonScale.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

LessonScale LessonScale::fit(QSize client, int designed) {
    LessonScale scale;
    scale.factor = std::max(smallest, std::min(client.width() / double(designed),
                                               client.height() / double(designedHeight)));
    const int width = int(std::lround(designed * scale.factor));
    const int height = int(std::lround(designedHeight * scale.factor));
    scale.origin = QPoint(std::max(0, (client.width() - width) / 2),
                          std::max(0, (client.height() - height) / 2));
    return scale;
}

QSize LessonScale::minimumClient(int width) {
    return QSize(int(std::ceil(width * smallest)), int(std::ceil(designedHeight * smallest)));
}

QSize LessonScale::designedFitting(QSize room, int width) {
    if (room.width() >= width && room.height() >= designedHeight)
        return {width, designedHeight};
    const double factor = std::max(
        smallest, std::min(room.width() / double(width), room.height() / double(designedHeight)));
    // A side the room holds exactly comes out a hair short of a whole pixel.
    return QSize(int(std::floor(width * factor + 1e-9)),
                 int(std::floor(designedHeight * factor + 1e-9)))
        .expandedTo(minimumClient(width));
}

int LessonScale::edgeX(double x) const {
    return origin.x() + int(std::lround(x * factor));
}

int LessonScale::edgeY(double y) const {
    return origin.y() + int(std::lround(y * factor));
}

QRect LessonScale::placed(const QRect &designed) const {
    if (factor == 1)
        return designed.translated(origin);
    const int left = edgeX(designed.x()), top = edgeY(designed.y());
    return QRect(left, top, edgeX(designed.x() + designed.width()) - left,
                 edgeY(designed.y() + designed.height()) - top);
}

QRect LessonScale::covering(const QRectF &designed) const {
    if (factor == 1)
        return designed.toAlignedRect().translated(origin);
    const int left = origin.x() + int(std::floor(designed.left() * factor)) - 1;
    const int top = origin.y() + int(std::floor(designed.top() * factor)) - 1;
    const int right = origin.x() + int(std::ceil(designed.right() * factor)) + 1;
    const int bottom = origin.y() + int(std::ceil(designed.bottom() * factor)) + 1;
    return QRect(left, top, right - left, bottom - top);
}

QRect LessonScale::designedArea(const QRect &window) const {
    if (factor == 1)
        return window.translated(-origin);
    const QRectF shown = QRectF(window.translated(-origin));
    const int left = int(std::floor(shown.left() / factor));
    const int top = int(std::floor(shown.top() / factor));
    const int right = int(std::ceil(shown.right() / factor));
    const int bottom = int(std::ceil(shown.bottom() / factor));
    return QRect(left, top, right - left, bottom - top);
}

LessonScale LessonScale::of(const QWidget *widget) {
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const auto *host = dynamic_cast<const Host *>(w))
            return host->lessonScale();
    }
    return {};
}
