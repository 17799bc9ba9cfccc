#include "ComboBoxAnnouncements.h"

#include "AccessibleRoles.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

const char installedProperty[] = "lessonComboBoxAnnounces";

// The list's own focus goes out when it has taken the focus, after its focus-in event: the
// current entry's focus is sent after that, so that it is the last word.
class CurrentEntryOnOpen : public QObject {
public:
    explicit CurrentEntryOnOpen(QAbstractItemView *list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == list_ && event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, &CurrentEntryOnOpen::focusCurrentEntry,
                                      Qt::QueuedConnection);
        return false;
    }

private:
    void focusCurrentEntry() {
        const QModelIndex current = list_->currentIndex();
        if (!list_->hasFocus() || !current.isValid() || !QAccessible::isActive())
            return;
        QAccessibleEvent focus(list_, QAccessible::Focus);
        focus.setChild(current.row());
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView *list_;
};

} // namespace

void announceComboBoxChanges(QComboBox &box) {
    if (box.property(installedProperty).toBool() || !box.isEditable())
        return;
    box.setProperty(installedProperty, true);
    // The unit is read when the entry changes, so it may be given after the box is made.
    QObject::connect(&box, &QComboBox::activated, &box, [&box] {
        if (box.property(accessibleUnitProperty).toString().isEmpty())
            return;
        QAccessibleEvent described(box.lineEdit(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    });
    new CurrentEntryOnOpen(box.view());
}
