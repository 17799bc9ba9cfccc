#include "RectUnion.h"

#include <utility>

QRegion rectUnion(const std::vector<QRect> &rects) {
    std::vector<QRegion> regions;
    regions.reserve(rects.size());
    for (const QRect &rect : rects) {
        if (!rect.isEmpty())
            regions.emplace_back(rect);
    }
    return regionUnion(std::move(regions));
}

QRegion regionUnion(std::vector<QRegion> regions) {
    if (regions.empty())
        return {};
    while (regions.size() > 1) {
        std::size_t merged = 0;
        for (std::size_t k = 0; k < regions.size(); k += 2)
            regions[merged++] =
                k + 1 < regions.size() ? regions[k].united(regions[k + 1]) : std::move(regions[k]);
        regions.resize(merged);
    }
    return std::move(regions.front());
}
