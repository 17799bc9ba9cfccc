#include "SpeedBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

SpeedBoxAccessible::SpeedBoxAccessible(QComboBox *box, QString unit)
    : QAccessibleWidget(box, QAccessible::ComboBox), unit_(std::move(unit)) {}

QComboBox *SpeedBoxAccessible::box() const {
    return static_cast<QComboBox *>(object());
}

QString SpeedBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        const QString shown = box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return shown.isEmpty() ? shown : QStringLiteral("%1 %2").arg(shown, unit_);
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State SpeedBoxAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = isValid() && box()->view()->isVisible();
    return s;
}

int SpeedBoxAccessible::childCount() const {
    return box()->isEditable() ? 2 : 1;
}

QAccessibleInterface *SpeedBoxAccessible::child(int index) const {
    if (index == 0)
        return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->isEditable())
        return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
}

int SpeedBoxAccessible::indexOfChild(const QAccessibleInterface *child) const {
    if (child->object() == box()->view())
        return 0;
    if (box()->isEditable() && child->object() == box()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface *SpeedBoxAccessible::childAt(int x, int y) const {
    if (box()->isEditable() && box()->lineEdit()->geometry().contains(box()->mapFromGlobal(QPoint(x, y))))
        return child(1);
    return nullptr;
}

QAccessibleInterface *SpeedBoxAccessible::focusChild() const {
    // The box is its field's focus proxy: the field never has the focus itself, yet it is where
    // the typing goes.
    return box()->isEditable() ? child(1) : nullptr;
}

QStringList SpeedBoxAccessible::actionNames() const {
    return {showMenuAction(), pressAction()};
}

QString SpeedBoxAccessible::localizedActionDescription(const QString &actionName) const {
    if (actionName == showMenuAction() || actionName == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return {};
}

void SpeedBoxAccessible::doAction(const QString &actionName) {
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (box()->view()->isVisible())
        box()->hidePopup();
    else
        box()->showPopup();
}

QStringList SpeedBoxAccessible::keyBindingsForAction(const QString &) const {
    return {};
}
