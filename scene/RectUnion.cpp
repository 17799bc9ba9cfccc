#include "RectUnion.h"

#include <algorithm>
#include <utility>

namespace {
// A rectangle as half-open edges.
struct Box {
    int left, top, right, bottom;
};
} // namespace

QRegion rectUnion(const std::vector<QRect> &rects) {
    std::vector<Box> boxes;
    boxes.reserve(rects.size());
    std::vector<int> edges;
    edges.reserve(2 * rects.size());
    for (const QRect &rect : rects) {
        if (rect.isEmpty())
            continue;
        boxes.push_back({rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1});
        edges.push_back(rect.top());
        edges.push_back(rect.bottom() + 1);
    }
    if (boxes.empty())
        return {};
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) { return a.top < b.top; });
    std::vector<QRect> united;
    std::vector<Box> active;
    std::vector<std::pair<int, int>> spans, previous;
    std::size_t next = 0, previousFirst = 0;
    int previousBottom = 0;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], bottom = edges[e + 1];
        // Every edge is a row's edge: the boxes that reach this row cover all of it.
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [top](const Box &box) { return box.bottom <= top; }),
                     active.end());
        while (next < boxes.size() && boxes[next].top <= top)
            active.push_back(boxes[next++]);
        spans.clear();
        for (const Box &box : active)
            spans.emplace_back(box.left, box.right);
        std::sort(spans.begin(), spans.end());
        std::size_t merged = 0;
        for (std::size_t k = 0; k < spans.size(); ++k) {
            // Spans that touch are one, as in QRegion.
            if (merged > 0 && spans[k].first <= spans[merged - 1].second)
                spans[merged - 1].second = std::max(spans[merged - 1].second, spans[k].second);
            else
                spans[merged++] = spans[k];
        }
        spans.resize(merged);
        if (spans.empty())
            continue;
        if (spans == previous && previousBottom == top) {
            for (std::size_t k = previousFirst; k < united.size(); ++k)
                united[k].setBottom(bottom - 1);
        } else {
            previousFirst = united.size();
            for (const auto &[left, right] : spans)
                united.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
            previous = spans;
        }
        previousBottom = bottom;
    }
    QRegion region;
    region.setRects(united.data(), static_cast<int>(united.size()));
    return region;
}

QRegion regionUnion(const std::vector<QRegion> &regions) {
    std::vector<QRect> rects;
    for (const QRegion &region : regions)
        rects.insert(rects.end(), region.begin(), region.end());
    return rectUnion(rects);
}
