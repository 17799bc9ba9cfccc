#include "ClassroomKeys.h"

#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "LessonScale.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>

ClassroomKeys::ClassroomKeys(Form1 &form, std::function<bool()> runGoing)
    : form_(form), runGoing_(std::move(runGoing)) {
    // Window-wide, so the remote works whichever control has the focus. A text box that has the
    // focus keeps Ctrl+C for copying its own text.
    auto *next = new QShortcut(QKeySequence(Qt::Key_PageDown), &form);
    connect(next, &QShortcut::activated, this, &ClassroomKeys::pressNext);
    auto *copy = new QShortcut(QKeySequence::Copy, &form);
    connect(copy, &QShortcut::activated, this, &ClassroomKeys::copyGraph);
    auto *full = new QShortcut(QKeySequence(Qt::Key_F11), &form);
    connect(full, &QShortcut::activated, this, &ClassroomKeys::toggleFullScreen);
    auto *leave = new QShortcut(QKeySequence(Qt::Key_Escape), &form);
    connect(leave, &QShortcut::activated, this, &ClassroomKeys::leaveFullScreen);
    auto *designed = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &form);
    connect(designed, &QShortcut::activated, this, &ClassroomKeys::designedSize);
}

void ClassroomKeys::toggleFullScreen() {
    if (form_.isFullScreen())
        form_.showNormal();
    else
        form_.showFullScreen();
}

void ClassroomKeys::leaveFullScreen() {
    if (form_.isFullScreen() && !runGoing_())
        form_.showNormal();
}

void ClassroomKeys::designedSize() {
    if (form_.isFullScreen() || form_.isMaximized())
        form_.showNormal();
    form_.resize(LessonScale::designedWidth, LessonScale::designedHeight);
}

void ClassroomKeys::pressNext() {
    // A disabled "次" does not react to the mouse, and so not to the remote either.
    if (form_.Command6->isEnabled())
        form_.Command6->click();
}

void ClassroomKeys::copyGraph() {
    // Grabbed at the screen's resolution and the lesson's scale, so the picture is as sharp and
    // as large as the window shows it.
    QGuiApplication::clipboard()->setImage(form_.graph()->grab().toImage());
}
