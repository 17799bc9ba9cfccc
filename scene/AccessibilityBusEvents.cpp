#include "AccessibilityBusEvents.h"

#include "TextBox.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// Qt's bridge keeps its connection to the accessibility bus under this name, and names each
// object on it by its accessible id under this prefix.
const QString bridgeConnection = QStringLiteral("a11y");
const QString objectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

// The application that sends an event, as every event of the bus carries it: (so).
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ObjectReference &reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ObjectReference &reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

void passOn(QAccessibleEvent *event);

bool isTextChange(QAccessible::Event type) {
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        return true;
    default:
        return false;
    }
}

void sendDescription(const QDBusConnection &bus, QAccessibleInterface *iface) {
    const QString path = objectPathPrefix + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    const ObjectReference application{bus.baseService(),
                                      QDBusObjectPath(objectPathPrefix + QStringLiteral("root"))};
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(iface->text(QAccessible::Description)))
           << QVariant::fromValue(application);
    bus.send(signal);
}

void handleUpdate(QAccessibleEvent *event) {
    const QDBusConnection bus(bridgeConnection);
    if (!bus.isConnected()) {
        passOn(event);
        return;
    }
    if (isTextChange(event->type())) {
        const auto *box = qobject_cast<const TextBox *>(event->object());
        if (box && !box->hasFocus())
            return;
    }
    QAccessibleInterface *iface = event->accessibleInterface();
    if (event->type() == QAccessible::DescriptionChanged && iface &&
        iface->role() != QAccessible::Application) {
        sendDescription(bus, iface);
        return;
    }
    passOn(event);
}

// Qt's own handling, which runs whenever no handler is installed.
void passOn(QAccessibleEvent *event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(handleUpdate);
}

} // namespace

Q_DECLARE_METATYPE(ObjectReference)

void shapeAccessibilityBusEvents() {
    qDBusRegisterMetaType<ObjectReference>();
    QAccessible::installUpdateHandler(handleUpdate);
}
