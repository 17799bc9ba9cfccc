#include "AccessibleMirror.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <map>

namespace {

AccessibleMirror *listening = nullptr;

// The WAI-ARIA role a page gives what Qt's role names; empty for a role that only holds others.
QString ariaRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    case QAccessible::ComboBox:
        return QStringLiteral("combobox");
    case QAccessible::SpinBox:
        return QStringLiteral("spinbutton");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::Graphic:
        return QStringLiteral("img");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    // The graph area: a drawing that holds its own labels, which an image's role would hide.
    case QAccessible::Canvas:
        return QStringLiteral("figure");
    case QAccessible::Table:
        return QStringLiteral("table");
    case QAccessible::Cell:
        return QStringLiteral("cell");
    case QAccessible::ColumnHeader:
        return QStringLiteral("columnheader");
    case QAccessible::RowHeader:
        return QStringLiteral("rowheader");
    default:
        return {};
    }
}

QString keyOf(QAccessibleInterface *iface) {
    return QString::number(QAccessible::uniqueId(iface));
}

QString number(double value) {
    return QString::number(value, 'g', 10);
}

AccessibleMirror::Node nodeOf(QAccessibleInterface *iface, const QString &role,
                              const QString &parent, const QRect &parentBox) {
    AccessibleMirror::Node node;
    node.key = keyOf(iface);
    node.parent = parent;
    node.role = role;
    node.name = iface->text(QAccessible::Name);
    node.description = iface->text(QAccessible::Description);
    node.value = iface->text(QAccessible::Value);
    if (QAccessibleValueInterface *value = iface->valueInterface()) {
        node.minimum = value->minimumValue().toDouble();
        node.maximum = value->maximumValue().toDouble();
        node.value = number(value->currentValue().toDouble());
    }
    const QAccessible::State state = iface->state();
    node.checked = state.checked || state.pressed;
    node.disabled = state.disabled;
    node.focusable = state.focusable;
    node.readOnly = state.readOnly;
    node.expanded = state.expanded;
    node.box = iface->rect().translated(-parentBox.topLeft());
    return node;
}

void walkInto(QAccessibleInterface *iface, const QString &parent, const QRect &parentBox,
              std::vector<AccessibleMirror::Node> &nodes);

// A table's cells grouped in rows, as a page's table has them: the column headings first.
void walkTable(QAccessibleInterface *table, const QString &key, const QRect &box,
               std::vector<AccessibleMirror::Node> &nodes) {
    std::map<int, std::vector<QAccessibleInterface *>> rows;
    for (int k = 0; k < table->childCount(); ++k) {
        QAccessibleInterface *cell = table->child(k);
        if (!cell || cell->state().invisible || ariaRole(cell->role()).isEmpty())
            continue;
        const QAccessibleTableCellInterface *at = cell->tableCellInterface();
        rows[at ? at->rowIndex() : -1].push_back(cell);
    }
    for (const auto &[index, cells] : rows) {
        AccessibleMirror::Node row;
        row.key = QStringLiteral("%1-%2").arg(key).arg(index + 1);
        row.parent = key;
        row.role = QStringLiteral("row");
        QRect rowBox;
        for (QAccessibleInterface *cell : cells)
            rowBox |= cell->rect();
        row.box = rowBox.translated(-box.topLeft());
        nodes.push_back(row);
        for (QAccessibleInterface *cell : cells)
            nodes.push_back(nodeOf(cell, ariaRole(cell->role()), row.key, rowBox));
    }
}

// The node of `iface` and, after it, the nodes of all it holds.
void walkNode(QAccessibleInterface *iface, const QString &role, const QString &parent,
              const QRect &parentBox, std::vector<AccessibleMirror::Node> &nodes) {
    nodes.push_back(nodeOf(iface, role, parent, parentBox));
    const QString key = nodes.back().key;
    // A combo box is one control: its list and field are its own business.
    if (iface->role() == QAccessible::ComboBox)
        return;
    if (iface->role() == QAccessible::Table)
        walkTable(iface, key, iface->rect(), nodes);
    else
        walkInto(iface, key, iface->rect(), nodes);
}

void walkInto(QAccessibleInterface *iface, const QString &parent, const QRect &parentBox,
              std::vector<AccessibleMirror::Node> &nodes) {
    for (int k = 0; k < iface->childCount(); ++k) {
        QAccessibleInterface *child = iface->child(k);
        if (!child || !child->isValid() || child->state().invisible)
            continue;
        const QString role = ariaRole(child->role());
        if (role.isEmpty())
            walkInto(child, parent, parentBox, nodes);
        else
            walkNode(child, role, parent, parentBox, nodes);
    }
}

// Events that add, remove or reorder nodes: the tree is walked whole after them.
bool changesTheList(QAccessible::Event type) {
    switch (type) {
    case QAccessible::ObjectCreated:
    case QAccessible::ObjectDestroyed:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::ObjectReorder:
    case QAccessible::ParentChanged:
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<AccessibleMirror::Node> AccessibleMirror::walk(QWidget &window) {
    std::vector<Node> nodes;
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window))
        walkInto(root, QString(), root->rect(), nodes);
    return nodes;
}

AccessibleMirror::AccessibleMirror(QWidget &window) : QObject(&window), window_(window) {
    nodes_ = walk(window);
    index();
    focus_ = keyOfFocus();
    listening = this;
    previousHandler_ = QAccessible::installUpdateHandler(&AccessibleMirror::hear);
    // Qt tells no accessible event for a move or a new size: a control that moves, and the
    // window's new size that moves them all, are seen here.
    qApp->installEventFilter(this);
}

AccessibleMirror::~AccessibleMirror() {
    QAccessible::installUpdateHandler(previousHandler_);
    listening = nullptr;
}

void AccessibleMirror::hear(QAccessibleEvent *event) {
    AccessibleMirror *mirror = listening;
    if (!mirror)
        return;
    // A handler installed before keeps hearing everything; one that steps aside for Qt's own
    // handling puts itself back then, in place of this one.
    if (mirror->previousHandler_) {
        mirror->previousHandler_(event);
        QAccessible::installUpdateHandler(&AccessibleMirror::hear);
    }
    if (changesTheList(event->type())) {
        mirror->whole_ = true;
    } else if (QAccessibleInterface *iface = event->accessibleInterface()) {
        mirror->dirty_.insert(QAccessible::uniqueId(iface));
        if (event->type() == QAccessible::DescriptionChanged && event->object())
            mirror->described_.insert(event->object());
    }
    mirror->schedule();
}

bool AccessibleMirror::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)
        return false;
    if (watched == &window_) {
        whole_ = true;
        schedule();
    } else if (auto *widget = qobject_cast<QWidget *>(watched);
               widget && type != QEvent::Show && window_.isAncestorOf(widget)) {
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget)) {
            dirty_.insert(QAccessible::uniqueId(iface));
            schedule();
        }
    }
    return false;
}

void AccessibleMirror::schedule() {
    if (std::exchange(scheduled_, true))
        return;
    // Once the pass's events are over: a step or a press tells many at once.
    QTimer::singleShot(0, this, &AccessibleMirror::tell);
}

void AccessibleMirror::index() {
    index_.clear();
    for (std::size_t k = 0; k < nodes_.size(); ++k)
        index_.insert(nodes_[k].key, int(k));
}

bool AccessibleMirror::liesIn(const Node &node, const QString &key) const {
    for (QString parent = node.parent; !parent.isEmpty();) {
        if (parent == key)
            return true;
        parent = nodes_[index_.value(parent)].parent;
    }
    return false;
}

bool AccessibleMirror::readAgain(QAccessible::Id id, std::vector<bool> &differs) {
    // The node an event names, or the nearest node that holds what it names (a combo box's
    // field, a table's cell: the walk makes rows of them).
    int k = -1;
    for (QAccessibleInterface *iface = QAccessible::accessibleInterface(id); iface && k < 0;
         iface = iface->parent())
        k = iface->isValid() ? index_.value(keyOf(iface), -1) : -1;
    if (k < 0)
        return false;
    while (!interfaceOf(nodes_[k].key) ||
           (!nodes_[k].parent.isEmpty() && !interfaceOf(nodes_[k].parent)))
        k = index_.value(nodes_[k].parent);
    const Node &node = nodes_[k];
    QAccessibleInterface *iface = interfaceOf(node.key);
    QAccessibleInterface *above = node.parent.isEmpty()
                                      ? QAccessible::queryAccessibleInterface(&window_)
                                      : interfaceOf(node.parent);
    if (!iface->isValid() || iface->state().invisible || !above ||
        ariaRole(iface->role()) != node.role)
        return false;
    std::vector<Node> fresh;
    walkNode(iface, node.role, node.parent, above->rect(), fresh);
    std::size_t end = std::size_t(k) + 1;
    while (end < nodes_.size() && liesIn(nodes_[end], node.key))
        ++end;
    if (end - std::size_t(k) != fresh.size())
        return false;
    for (std::size_t j = 0; j < fresh.size(); ++j)
        if (fresh[j].key != nodes_[k + j].key)
            return false;
    for (std::size_t j = 0; j < fresh.size(); ++j)
        if (!(fresh[j] == nodes_[k + j])) {
            nodes_[k + j] = std::move(fresh[j]);
            differs[k + j] = true;
        }
    return true;
}

void AccessibleMirror::tell() {
    scheduled_ = false;
    // What the events named is read again, with all it holds; the whole tree only when the
    // list itself may have changed.
    std::vector<bool> differs(nodes_.size(), false);
    bool whole = std::exchange(whole_, false);
    for (QAccessible::Id id : std::exchange(dirty_, {}))
        if (!whole && !readAgain(id, differs))
            whole = true;
    std::vector<Node> told;
    if (whole) {
        std::vector<Node> now = walk(window_);
        const bool sameList =
            now.size() == nodes_.size() &&
            std::equal(now.begin(), now.end(), nodes_.begin(),
                       [](const Node &a, const Node &b) { return a.key == b.key; });
        if (sameList) {
            for (std::size_t k = 0; k < now.size(); ++k)
                if (!(now[k] == nodes_[k]))
                    told.push_back(now[k]);
        } else {
            told = now;
        }
        nodes_ = std::move(now);
        index();
        whole = !sameList;
    } else {
        for (std::size_t k = 0; k < nodes_.size(); ++k)
            if (differs[k])
                told.push_back(nodes_[k]);
    }
    if (whole || !told.empty())
        emit changed(whole, told);

    const QString focus = keyOfFocus();
    if (focus != focus_) {
        focus_ = focus;
        emit focusMoved(focus);
    }
    QWidget *focused = window_.focusWidget();
    const bool described = focused && described_.contains(focused);
    described_.clear();
    if (described && !focused->accessibleDescription().isEmpty())
        emit said(focused->accessibleDescription());
}

QAccessibleInterface *AccessibleMirror::interfaceOf(const QString &key) const {
    bool ok = false;
    const QAccessible::Id id = key.toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

QString AccessibleMirror::keyOfFocus() const {
    QWidget *focused = window_.focusWidget();
    if (!focused)
        return {};
    return keyOf(QAccessible::queryAccessibleInterface(focused));
}

void AccessibleMirror::press(const QString &key) {
    QAccessibleInterface *iface = interfaceOf(key);
    if (!iface || !iface->isValid() || iface->state().disabled)
        return;
    auto *widget = qobject_cast<QWidget *>(iface->object());
    if (widget && (widget->focusPolicy() & Qt::ClickFocus))
        widget->setFocus(Qt::MouseFocusReason);
    // A button is clicked at once, as the mouse clicks it: its press action clicks a tenth of
    // a second later, after showing it pressed, where the page has nothing to show.
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->click();
        return;
    }
    QAccessibleActionInterface *actions = iface->actionInterface();
    if (!actions)
        return;
    // A switch and a choice are pressed as a click presses them, which tells the lesson; their
    // toggle action would only change their mark.
    const QStringList names = actions->actionNames();
    if (names.contains(QAccessibleActionInterface::toggleAction()) ||
        names.contains(QAccessibleActionInterface::pressAction()))
        actions->doAction(QAccessibleActionInterface::pressAction());
    else if (!names.isEmpty())
        actions->doAction(names.first());
}

void AccessibleMirror::setText(const QString &key, const QString &text) {
    QAccessibleInterface *iface = interfaceOf(key);
    if (!iface || !iface->isValid() || iface->state().disabled)
        return;
    // A combo box's field is the child that takes the typing.
    for (int k = 0; !iface->editableTextInterface() && k < iface->childCount(); ++k)
        if (QAccessibleInterface *child = iface->child(k); child && child->editableTextInterface())
            iface = child;
    QAccessibleEditableTextInterface *editable = iface->editableTextInterface();
    QAccessibleTextInterface *shown = iface->textInterface();
    if (editable && shown)
        editable->replaceText(0, shown->characterCount(), text);
}

void AccessibleMirror::setValue(const QString &key, double value) {
    QAccessibleInterface *iface = interfaceOf(key);
    if (iface && iface->isValid() && !iface->state().disabled && iface->valueInterface())
        iface->valueInterface()->setCurrentValue(value);
}

void AccessibleMirror::focus(const QString &key) {
    QAccessibleInterface *iface = interfaceOf(key);
    if (!iface || !iface->isValid())
        return;
    if (auto *widget = qobject_cast<QWidget *>(iface->object());
        widget && widget->focusPolicy() != Qt::NoFocus && widget->isEnabled())
        widget->setFocus(Qt::OtherFocusReason);
}
