#pragma once

#include <vector>

// While one is alive, what Qt would be asked to repaint is kept back: each canvas keeps the
// repaints its objects ask for, and a value box the place it is moved to, and each asks Qt once
// as the last one ends. Qt merges every request into the window's dirty region as it comes, at
// a cost that grows with the region: a run that shows its steps without waiting would pay it at
// every write of every step, for the one paint at its end.
class HeldRepaints {
public:
    // What keeps something back while repaints are held.
    class Keeper {
    public:
        // Asks Qt for what it kept.
        virtual void holdEnded() = 0;

    protected:
        ~Keeper() = default;
    };

    HeldRepaints();
    ~HeldRepaints();
    HeldRepaints(const HeldRepaints &) = delete;
    HeldRepaints &operator=(const HeldRepaints &) = delete;

    // Whether repaints are held now.
    static bool active() { return depth_ > 0; }
    // Has `keeper` told when the hold ends; once is enough.
    static void askAtEnd(Keeper *keeper);
    // A keeper going away is told nothing.
    static void forget(Keeper *keeper);

private:
    static inline int depth_ = 0;
    static inline std::vector<Keeper *> waiting_;
};
