#include "AccessibleRoles.h"

#ifdef LESSON_ATSPI
#include "AccessibilityBusEvents.h"
#endif

#include "CanvasAccessible.h"
#include "ComboBoxAccessible.h"
#include "Form1.h"
#include "FrameBox.h"
#include "GraphCanvas.h"
#include "LineEditAccessible.h"
#include "PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

QAccessibleInterface *lessonInterface(const QString &, QObject *object) {
    if (auto *window = qobject_cast<Form1 *>(object))
        return new CanvasAccessible(window, QAccessible::Window);
    // A plain frame would reach AT-SPI as a "frame", which screen readers take for a window.
    if (auto *box = qobject_cast<PictureBox *>(object))
        return new QAccessibleWidget(box, QAccessible::Grouping);
    if (auto *frame = qobject_cast<FrameBox *>(object))
        return new QAccessibleWidget(frame, QAccessible::Grouping);
    if (auto *canvas = qobject_cast<GraphCanvas *>(object))
        return new CanvasAccessible(canvas, QAccessible::Canvas);
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return new ComboBoxAccessible(combo);
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return new LineEditAccessible(edit);
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    QAccessible::installFactory(lessonInterface);
#ifdef LESSON_ATSPI
    shapeAccessibilityBusEvents();
#endif
}
