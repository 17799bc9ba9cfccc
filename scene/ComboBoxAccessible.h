#pragma once

#include <QAccessibleWidget>

class QComboBox;

// How a screen reader meets a combo box: by its own accessible name where it has one, whatever
// the platform's habit of naming a combo box by its text, and with its text followed by the unit
// that the box's unit property gives ("20 ミリ秒") as its value. The unit is read when asked
// for, so it may be given after the box is made. Its parts are those of any combo box: the list
// (child 0) and, when editable, the field (child 1), which has the focus on the box's behalf.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox *box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString &actionName) const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QComboBox *box() const;
};
