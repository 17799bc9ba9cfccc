#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class Form1;

// Gives the heap's freed pages back to the system once the window has been quiet for a moment
// after a run. Each run paints with many short-lived blocks; the C library keeps the pages they
// leave free, so without this every new kind of run would leave the window a little bigger.
class HeapTrimmer : public QObject {
public:
    static constexpr int QuietMs = 500;

    // Arms after every run and instant graph of `form`; `trim` is what returns the pages.
    HeapTrimmer(Form1 &form, std::function<void()> trim, int quietMs = QuietMs);

    // Hands the heap's free pages back to the system; nothing where the C library cannot.
    static void returnFreedPages();

private:
    std::function<void()> trim_;
    QTimer quiet_;
};
