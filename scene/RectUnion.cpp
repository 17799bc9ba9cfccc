#include "RectUnion.h"

#include <utility>

QRegion rectUnion(const std::vector<QRect> &rects) {
    std::vector<QRegion> level;
    level.reserve(rects.size());
    for (const QRect &rect : rects) {
        if (!rect.isEmpty())
            level.emplace_back(rect);
    }
    if (level.empty())
        return {};
    while (level.size() > 1) {
        std::size_t merged = 0;
        for (std::size_t k = 0; k < level.size(); k += 2)
            level[merged++] =
                k + 1 < level.size() ? level[k].united(level[k + 1]) : std::move(level[k]);
        level.resize(merged);
    }
    return std::move(level.front());
}
