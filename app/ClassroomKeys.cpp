#include "ClassroomKeys.h"

#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>

ClassroomKeys::ClassroomKeys(Form1 &form) : form_(form) {
    // Window-wide, so the remote works whichever control has the focus. A text box that has the
    // focus keeps Ctrl+C for copying its own text.
    auto *next = new QShortcut(QKeySequence(Qt::Key_PageDown), &form);
    connect(next, &QShortcut::activated, this, &ClassroomKeys::pressNext);
    auto *copy = new QShortcut(QKeySequence::Copy, &form);
    connect(copy, &QShortcut::activated, this, &ClassroomKeys::copyGraph);
}

void ClassroomKeys::pressNext() {
    // A disabled "次" does not react to the mouse, and so not to the remote either.
    if (form_.Command6->isEnabled())
        form_.Command6->click();
}

void ClassroomKeys::copyGraph() {
    // Grabbed at the screen's resolution, so the picture is as sharp as the window shows it.
    QGuiApplication::clipboard()->setImage(form_.graph()->grab().toImage());
}
