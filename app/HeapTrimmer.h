#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class Runs;

// Gives the heap's freed pages back to the system once the window has been quiet for a moment
// after a run. Each run paints with many short-lived blocks; the C library keeps the pages they
// leave free, so without this every new kind of run would leave the window a little bigger.
class HeapTrimmer : public QObject {
public:
    static constexpr int defaultQuietMs = 500;

    // Arms whenever one of `runs` returns; `trim` is what returns the pages.
    HeapTrimmer(Runs &runs, std::function<void()> trim, int quietMs = defaultQuietMs);

    // Hands the heap's free pages back to the system; nothing where the C library cannot.
    static void returnFreedPages();

private:
    std::function<void()> trim_;
    QTimer quiet_;
};
