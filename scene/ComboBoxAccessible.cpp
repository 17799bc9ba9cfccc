#include "ComboBoxAccessible.h"

#include "AccessibleRoles.h"
#include "ComboBoxAnnouncements.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

ComboBoxAccessible::ComboBoxAccessible(QComboBox *box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {
    announceComboBoxChanges(*box);
}

QComboBox *ComboBoxAccessible::box() const {
    return static_cast<QComboBox *>(object());
}

QString ComboBoxAccessible::text(QAccessible::Text t) const {
    const QString shown = box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
    if (t == QAccessible::Value) {
        const QString unit = box()->property(accessibleUnitProperty).toString();
        return shown.isEmpty() || unit.isEmpty() ? shown : QStringLiteral("%1 %2").arg(shown, unit);
    }
    const QString text = QAccessibleWidget::text(t);
    // Unnamed, a combo box is known by what it shows.
    if (t == QAccessible::Name && text.isEmpty())
        return shown;
    return text;
}

QAccessible::State ComboBoxAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = isValid() && box()->view()->isVisible();
    return s;
}

int ComboBoxAccessible::childCount() const {
    return box()->isEditable() ? 2 : 1;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const {
    if (index == 0)
        return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->isEditable())
        return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const {
    if (child->object() == box()->view())
        return 0;
    if (box()->isEditable() && child->object() == box()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface *ComboBoxAccessible::childAt(int x, int y) const {
    if (box()->isEditable() &&
        box()->lineEdit()->geometry().contains(box()->mapFromGlobal(QPoint(x, y))))
        return child(1);
    return nullptr;
}

QAccessibleInterface *ComboBoxAccessible::focusChild() const {
    // The box is its field's focus proxy: the field never has the focus itself, yet it is where
    // the typing goes.
    return box()->isEditable() ? child(1) : nullptr;
}

QStringList ComboBoxAccessible::actionNames() const {
    return {showMenuAction(), pressAction()};
}

QString ComboBoxAccessible::localizedActionDescription(const QString &actionName) const {
    if (actionName == showMenuAction() || actionName == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return {};
}

void ComboBoxAccessible::doAction(const QString &actionName) {
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (box()->view()->isVisible())
        box()->hidePopup();
    else
        box()->showPopup();
}

QStringList ComboBoxAccessible::keyBindingsForAction(const QString &) const {
    return {};
}
