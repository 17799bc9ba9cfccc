#include "HeapTrimmer.h"

#include "Runs.h"

// Any C library header says which C library this is.
#include <cstdlib>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

HeapTrimmer::HeapTrimmer(Runs &runs, std::function<void()> trim, int quietMs)
    : trim_(std::move(trim)) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, [this] { trim_(); });
    // The trim itself comes in a pass of event processing, which a run makes only while it
    // waits: it never holds up a step.
    connect(&runs, &Runs::returned, this, [this] { quiet_.start(); });
}

void HeapTrimmer::returnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
