#pragma once

#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QString>

#include <vector>

class QAccessibleEvent;
class QAccessibleInterface;
class QWidget;

// The window's accessible tree as a list of plain nodes, for a platform that has no
// accessibility of its own (the browser, where the page builds its elements from them): every
// control, label and picture the tree has, in its order, with its name, role, states and the
// rectangle it stands in. It is read from Qt's accessible interfaces alone, so a control added
// to the window appears here with nothing else to do. While one is made it hears every
// accessible event and every move, and once the events of a pass are over reads again only the
// nodes they named (the whole tree when nodes may have come or gone) and tells what changed:
// a step of a run costs what it changes. It also tells the words a screen reader hears on the
// desktop (a control's description set while it has the focus, see SpokenStanding) and where the
// focus went. Qt's accessibility must be active for its events to come (the browser page sees to
// it).
class AccessibleMirror : public QObject {
    Q_OBJECT
public:
    struct Node {
        QString key;    // stable while the control lives
        QString parent; // the key of the node it lies in; empty for the window
        QString role;   // the WAI-ARIA role: button, checkbox, radio, combobox, slider, …
        QString name;
        QString description;
        QString value; // the text a field or combo box shows, a slider's position
        double minimum = 0, maximum = 0;
        bool checked = false;
        bool disabled = false;
        bool focusable = false;
        bool readOnly = false;
        bool expanded = false;
        QRect box; // within the box of its parent node, in the window's device-independent pixels
        bool operator==(const Node &) const = default;
    };

    // The nodes of `window`'s accessible tree, depth first: interfaces of no role of their own
    // (a client area, a scroll area) leave their children to the node above, and what is hidden
    // is left out with all it holds.
    static std::vector<Node> walk(QWidget &window);

    explicit AccessibleMirror(QWidget &window);
    ~AccessibleMirror() override;

    // The nodes as they stood when last told.
    const std::vector<Node> &nodes() const { return nodes_; }

    // Presses the control as a click does: it takes the focus if a click gives it, and a
    // switch or choice changes with the press.
    void press(const QString &key);
    // Types `text` into the field (the speed box's field, for a combo box) in place of its text.
    void setText(const QString &key, const QString &text);
    // Moves a slider.
    void setValue(const QString &key, double value);
    // Gives the control the focus, as the screen reader's focus has come to it.
    void focus(const QString &key);

signals:
    // The nodes changed after a pass of events: when `whole`, the list itself (new, gone or
    // moved nodes) and `changedNodes` holds every node; otherwise only the nodes that differ.
    void changed(bool whole, const std::vector<AccessibleMirror::Node> &changedNodes);
    // The words a screen reader hears on the desktop: the description given to the control
    // that has the focus, or that takes it in the same pass.
    void said(const QString &words);
    // The focus went to the node `key` (empty: to none of them).
    void focusMoved(const QString &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void hear(QAccessibleEvent *event);
    void schedule();
    void tell();
    void index();
    // Whether `node` lies in the node `key`, however deep.
    bool liesIn(const Node &node, const QString &key) const;
    // Reads again the node of the interface `id` (or the node that holds it) and all it holds,
    // marking in `differs` the nodes that changed; false when the list itself changed there.
    bool readAgain(QAccessible::Id id, std::vector<bool> &differs);
    QAccessibleInterface *interfaceOf(const QString &key) const;
    QString keyOfFocus() const;

    QWidget &window_;
    std::vector<Node> nodes_;
    QHash<QString, int> index_; // where each key stands in nodes_
    QSet<QAccessible::Id> dirty_;
    bool whole_ = false;
    QSet<QObject *> described_;
    QString focus_;
    bool scheduled_ = false;
    void (*previousHandler_)(QAccessibleEvent *) = nullptr;
};
