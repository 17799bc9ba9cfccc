#pragma once

#include <vector>

class Canvas;

// While one is alive, the canvases keep the repaints their objects ask for, and each asks Qt
// once for the union of its own as the last one ends. Qt merges every request into the window's
// dirty region as it comes, at a cost that grows with the region: a run that shows its steps
// without waiting would pay it for every write of every step, for the one paint at its end.
class HeldRepaints {
public:
    HeldRepaints();
    ~HeldRepaints();
    HeldRepaints(const HeldRepaints &) = delete;
    HeldRepaints &operator=(const HeldRepaints &) = delete;

    // Whether repaints are held now.
    static bool active() { return depth_ > 0; }
    // Has `canvas` ask for its held repaints when the hold ends; once is enough.
    static void askAtEnd(Canvas *canvas);
    // A canvas going away is asked for nothing.
    static void forget(Canvas *canvas);

private:
    static inline int depth_ = 0;
    static inline std::vector<Canvas *> waiting_;
};
