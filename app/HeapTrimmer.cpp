#include "HeapTrimmer.h"

#include "FaceButton.h"
#include "Form1.h"

// Any C library header says which C library this is.
#include <cstdlib>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

HeapTrimmer::HeapTrimmer(Form1 &form, std::function<void()> trim, int quietMs)
    : trim_(std::move(trim)) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, [this] { trim_(); });
    // Connected after the runs' own handlers, so the wait starts once a run has returned. The
    // trim itself comes in a pass of event processing, which a run makes only while it waits:
    // it never holds up a step.
    for (FaceButton *button :
         {form.Command1, form.Command2, form.Command4, form.Command5, form.Command7})
        connect(button, &QPushButton::clicked, this, [this] { quiet_.start(); });
}

void HeapTrimmer::returnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
