#pragma once

#include <QAccessibleWidget>

class QComboBox;

// How a screen reader meets a combo box whose text is a number of some unit: by its own
// accessible name, whatever the platform's habit of naming a combo box by its text, with the
// text and the unit as its value ("20 ミリ秒"). Its parts are those of any combo box: the list
// (child 0) and, when editable, the field (child 1), which has the focus on the box's behalf.
class SpeedBoxAccessible : public QAccessibleWidget {
public:
    SpeedBoxAccessible(QComboBox *box, QString unit);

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

    QString unit_;
};
