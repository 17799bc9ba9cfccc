#include "ReferenceWindow.h"

#include "LessonFont.h"

#include <QLabel>

ReferenceWindow::ReferenceWindow() {
    resize(1024, 687);
    auto *line = new QLabel(QStringLiteral("学校からＡ湖まで"), this);
    // The title's size: 26.25 pt at 96 dots per inch.
    line->setFont(LessonFont::face(35));
    line->move(8, 8);
}
