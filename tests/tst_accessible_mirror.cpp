#include "AccessibleMirror.h"
#include "FaceButton.h"
#include "Form1.h"
#include "Runs.h"
#include "ScriptedLesson.h"
#include "SidePanelControl.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>

using Node = AccessibleMirror::Node;
using Nodes = std::vector<Node>;

// What a test does through the mirror, and whether the lesson then stands as it should.
using Act = std::function<void(AccessibleMirror &, const QString &)>;
using Done = std::function<bool(Lesson &)>;
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Done)

namespace {

// A shown lesson on the scripted clock with its mirror, noting all the mirror tells.
struct Mirrored : ScriptedLesson {
    explicit Mirrored(QSize size = {1024, 687}) {
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        form().resize(size);
        QCoreApplication::processEvents();
        mirror = new AccessibleMirror(form());
        QObject::connect(mirror, &AccessibleMirror::changed,
                         [this](bool whole, const Nodes &nodes) {
                             changes.push_back({whole, nodes});
                         });
        QObject::connect(mirror, &AccessibleMirror::said,
                         [this](const QString &words) { said << words; });
        QObject::connect(mirror, &AccessibleMirror::focusMoved,
                         [this](const QString &key) { focus << key; });
    }

    // The node of that role and name as the mirror stands now.
    const Node *node(const QString &role, const QString &name) const {
        for (const Node &n : mirror->nodes())
            if (n.role == role && n.name == name)
                return &n;
        return nullptr;
    }
    QString key(const char *role, const char *name) const {
        const Node *n = node(QString::fromUtf8(role), QString::fromUtf8(name));
        return n ? n->key : QString();
    }
    // Serves what is pending, the mirror's pass over its events too.
    void settle() {
        for (int k = 0; k < 3; ++k)
            seam.servePass([] { return true; });
    }

    AccessibleMirror *mirror = nullptr;
    std::vector<std::pair<bool, Nodes>> changes;
    QStringList said;
    QStringList focus;
};

// A node's box in window coordinates: its own box on the boxes of the nodes it lies in.
QRect inWindow(const Nodes &nodes, const Node &node) {
    QRect box = node.box;
    for (QString parent = node.parent; !parent.isEmpty();) {
        const auto above = std::find_if(nodes.begin(), nodes.end(),
                                        [&](const Node &n) { return n.key == parent; });
        if (above == nodes.end())
            return {};
        box.translate(above->box.topLeft());
        parent = above->parent;
    }
    return box;
}

QString nameOf(const Nodes &nodes, const QString &key) {
    for (const Node &n : nodes)
        if (n.key == key)
            return n.name;
    return QStringLiteral("?");
}

struct Expected {
    const char *parent; // the name of the node it lies in; "" for the window
    const char *role;
    const char *name;
    bool checked;
    bool disabled;
};

// The window's accessible tree as the lesson opens, side panel closed: the controls, labels
// and pictures a desktop screen reader finds, in its order, with their names and states.
const Expected asItOpens[] = {
    {"", "button", "終了", false, false},
    {"", "textbox", "時間（分）", false, false},
    {"", "combobox", "表示速度", false, false},
    {"", "button", "初期画面", false, false},
    {"", "checkbox", "位置", false, false},
    {"", "checkbox", "２人の差", false, false},
    {"", "checkbox", "時間", false, false},
    {"", "checkbox", "時間の値", false, false},
    {"", "checkbox", "グラフ", true, false},
    {"", "checkbox", "２人の差の値", false, false},
    {"", "group", "自動", false, false},
    {"自動", "button", "Ｐさん（自動）", false, false},
    {"自動", "button", "Ｐさん・Ｑさん（自動）", false, false},
    {"", "group", "手動", false, false},
    {"手動", "button", "Ｐさん（手動）", false, false},
    {"手動", "button", "Ｐさん・Ｑさん（手動）", false, false},
    {"手動", "button", "次", false, true},
    {"", "group", "", false, false},
    {"", "figure", "グラフ画面", false, false},
    {"グラフ画面", "radio", "赤 太字", false, false},
    {"グラフ画面", "radio", "黄 太字", false, false},
    {"グラフ画面", "radio", "青 太字", false, false},
    {"グラフ画面", "radio", "緑 太字", false, false},
    {"グラフ画面", "radio", "紫 太字", false, false},
    {"グラフ画面", "radio", "消しゴム 太字", false, false},
    {"グラフ画面", "radio", "赤 細字", true, false},
    {"グラフ画面", "radio", "黄 細字", false, false},
    {"グラフ画面", "radio", "青 細字", false, false},
    {"グラフ画面", "radio", "緑 細字", false, false},
    {"グラフ画面", "radio", "紫 細字", false, false},
    {"グラフ画面", "radio", "消しゴム 細字", false, false},
    {"グラフ画面", "textbox", "２人の差の値（m）", false, false},
    {"グラフ画面", "textbox", "時間の値（分）", false, false},
    {"グラフ画面", "text", "Ｏ", false, false},
    {"グラフ画面", "text", "10 20 30 40 50 60", false, false},
    {"グラフ画面", "text", "(分)", false, false},
    {"グラフ画面", "text", "800", false, false},
    {"グラフ画面", "text", "1600", false, false},
    {"グラフ画面", "text", "2400", false, false},
    {"グラフ画面", "text", "3200", false, false},
    {"グラフ画面", "text", "(m)", false, false},
    {"", "button", "グラフ表示", false, false},
    {"", "checkbox", "グラフ表示 Ｐさん", false, false},
    {"", "checkbox", "グラフ表示 Ｑさん", true, false},
    {"", "checkbox", "表と式のパネル", false, false},
    {"", "text", "学校からＡ湖まで", false, false},
    {"", "text", "時間", false, false},
    {"", "text", "分", false, false},
    {"", "text", "Ｐさん", false, false},
    {"", "text", "Ｑさん", false, false},
    {"", "img", "学校からＡ湖までの道", false, false},
};

} // namespace

class TestAccessibleMirror : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestKit::useLessonStyle();
        // As the browser page does: no platform bridge turns Qt's accessibility on there.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }

    void holdsTheDesktopTreeInOrder() {
        Mirrored room;
        const Nodes &nodes = room.mirror->nodes();
        QStringList seen;
        for (const Node &n : nodes)
            seen << QStringLiteral("%1 / %2 %3%4%5")
                        .arg(nameOf(nodes, n.parent).replace(QStringLiteral("?"), QString()),
                             n.role, n.name, n.checked ? QStringLiteral(" checked") : QString(),
                             n.disabled ? QStringLiteral(" disabled") : QString());
        QStringList expected;
        for (const Expected &e : asItOpens)
            expected << QStringLiteral("%1 / %2 %3%4%5")
                            .arg(QString::fromUtf8(e.parent), QString::fromUtf8(e.role),
                                 QString::fromUtf8(e.name),
                                 e.checked ? QStringLiteral(" checked") : QString(),
                                 e.disabled ? QStringLiteral(" disabled") : QString());
        QCOMPARE(seen, expected);
        // What a screen reader reads besides the name.
        const Node *speed = room.node(QStringLiteral("combobox"), QStringLiteral("表示速度"));
        QCOMPARE(speed->value, QStringLiteral("20 ミリ秒"));
        QCOMPARE(speed->description, QStringLiteral("ミリ秒、各ステップの待ち時間"));
        QCOMPARE(room.node(QStringLiteral("textbox"), QStringLiteral("時間（分）"))->value,
                 QStringLiteral("0.0"));
        QVERIFY(room.node(QStringLiteral("button"), QStringLiteral("終了"))->focusable);
        QVERIFY(!room.node(QStringLiteral("group"), QStringLiteral("自動"))->focusable);
    }

    // Every control's box is where the window shows it, at any scale; at the designed size,
    // the layout table's place.
    void standsOverEachControl_data() {
        QTest::addColumn<QSize>("window");
        QTest::newRow("designed 1024 x 687") << QSize(1024, 687);
        QTest::newRow("projector 1920 x 1080") << QSize(1920, 1080);
        QTest::newRow("reduced 800 x 600") << QSize(800, 600);
    }
    void standsOverEachControl() {
        QFETCH(QSize, window);
        Mirrored room(window);
        if (window == QSize(1024, 687)) {
            for (const auto &[role, name, designed] :
                 {std::tuple{"button", "次", QRect(64, 584, 41, 41)},
                  std::tuple{"button", "終了", QRect(928, 8, 81, 33)},
                  std::tuple{"button", "Ｐさん・Ｑさん（自動）", QRect(16, 360, 97, 41)},
                  std::tuple{"combobox", "表示速度", QRect(864, 64, 41, 21)}})
                QCOMPARE(inWindow(room.mirror->nodes(),
                                  *room.node(QString::fromUtf8(role), QString::fromUtf8(name))),
                         designed);
        }
        room.lesson.sidePanel().setOpen(true);
        room.settle();
        const Nodes &nodes = room.mirror->nodes();
        int widgets = 0;
        for (const Node &n : nodes) {
            QAccessibleInterface *iface = QAccessible::accessibleInterface(n.key.toUInt());
            auto *widget = iface ? qobject_cast<QWidget *>(iface->object()) : nullptr;
            if (!widget)
                continue;
            ++widgets;
            // Where the desktop's tree says it stands (a switch by its box and caption).
            const QRect shown = iface->rect().translated(-room.form().mapToGlobal(QPoint(0, 0)));
            QCOMPARE(inWindow(nodes, n), shown);
            QVERIFY(QRect(widget->mapTo(&room.form(), QPoint(0, 0)), widget->size())
                        .contains(shown.center()));
        }
        QVERIFY(widgets > 40);
        // The table's cells, each in its row, stand where the table draws them.
        const Node *table = room.node(QStringLiteral("table"), QStringLiteral("表"));
        QVERIFY(table);
        for (const Node &n : nodes)
            if (n.role == QLatin1String("cell") || n.role == QLatin1String("columnheader"))
                QVERIFY2(inWindow(nodes, *table).contains(inWindow(nodes, n).center()),
                         qPrintable(n.name));
    }

    // What the page does when a screen reader presses, types or slides acts on the lesson's
    // control as the desktop's click or typing does.
    void actsOnTheLessonsControl_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Act>("act");
        QTest::addColumn<Done>("done");
        const Act press = [](AccessibleMirror &m, const QString &key) { m.press(key); };
        const auto row = [](const char *what, const char *role, const char *name, Act act,
                            Done done) {
            QTest::newRow(what) << QString::fromUtf8(role) << QString::fromUtf8(name) << act
                                << done;
        };
        row("a switch is ticked", "checkbox", "位置", press,
            [](Lesson &l) { return l.form().Check1->isChecked(); });
        row("a ticked switch is cleared", "checkbox", "グラフ", press,
            [](Lesson &l) { return !l.form().Check5->isChecked(); });
        row("a pen is chosen", "radio", "青 太字", press,
            [](Lesson &l) { return l.form().Option1[6]->isChecked(); });
        row("a run starts, with the focus on its button", "button", "Ｐさん（自動）", press,
            [](Lesson &l) {
                return l.runs().running() == 1 && l.form().focusWidget() == l.form().Command1;
            });
        row("the disabled 次 does nothing", "button", "次", press, [](Lesson &l) {
            return l.runs().running() == 0 && l.form().focusWidget() == l.form().end;
        });
        row(
            "the screen reader's focus takes the lesson's", "button", "初期画面",
            [](AccessibleMirror &m, const QString &key) { m.focus(key); },
            [](Lesson &l) { return l.form().focusWidget() == l.form().Command3; });
        row(
            "the speed is typed", "combobox", "表示速度",
            [](AccessibleMirror &m, const QString &key) { m.setText(key, QStringLiteral("5")); },
            [](Lesson &l) { return l.form().Combo1->currentText() == QLatin1String("5"); });
    }
    void actsOnTheLessonsControl() {
        QFETCH(QString, role);
        QFETCH(QString, name);
        QFETCH(Act, act);
        QFETCH(Done, done);
        Mirrored room;
        room.form().end->setFocus();
        const Node *n = room.node(role, name);
        QVERIFY(n);
        const QString key = n->key;
        act(*room.mirror, key);
        room.settle();
        QVERIFY(done(room.lesson));
        room.lesson.runs().stopAll();
        room.finish();
    }

    // A step tells the page only the nodes it changed, never the whole list again: the page's
    // work during a run is what a teacher would see change.
    void aStepTellsOnlyWhatChanged() {
        Mirrored room;
        room.tickEverySwitch();
        room.settle();
        Nodes before = room.mirror->nodes();
        room.changes.clear();
        // What the mirror keeps from the nodes it read again is what a walk of the whole tree
        // finds, at every step.
        QStringList stale;
        QObject::connect(room.mirror, &AccessibleMirror::changed, [&room, &stale] {
            const Nodes whole = AccessibleMirror::walk(room.form());
            if (room.mirror->nodes() != whole)
                stale << QStringLiteral("step %1").arg(room.form().StepCounter);
        });
        room.mirror->press(room.key("button", "Ｐさん・Ｑさん（自動）"));
        room.finish();
        room.settle();
        QVERIFY(room.changes.size() > 100);
        for (const auto &[whole, nodes] : room.changes) {
            QVERIFY(!whole);
            QVERIFY(!nodes.empty());
            for (const Node &n : nodes) {
                const auto old = std::find_if(before.begin(), before.end(),
                                              [&](const Node &b) { return b.key == n.key; });
                QVERIFY(old != before.end());
                QVERIFY2(!(*old == n), qPrintable(n.name + " told unchanged"));
                *old = n;
            }
        }
        QCOMPARE(
            room.node(QStringLiteral("textbox"), QStringLiteral("時間（分）"))->value.trimmed(),
            QStringLiteral("50.0"));
        QCOMPARE(before, room.mirror->nodes());
        QCOMPARE(stale, QStringList());
    }

    // The side panel's table comes with its rows and goes with the panel.
    void theSidePanelComesAndGoes() {
        Mirrored room;
        room.lesson.sidePanel().setOpen(true);
        room.settle();
        QVERIFY(!room.changes.empty());
        QVERIFY(room.changes.back().first);
        const Nodes &nodes = room.mirror->nodes();
        const Node *table = room.node(QStringLiteral("table"), QStringLiteral("表"));
        QVERIFY(table);
        QStringList rows;
        for (const Node &row : nodes) {
            if (row.parent != table->key)
                continue;
            QCOMPARE(row.role, QStringLiteral("row"));
            QStringList cells;
            for (const Node &cell : nodes)
                if (cell.parent == row.key)
                    cells << cell.role + ":" + cell.name;
            rows << cells.join(QLatin1Char(' '));
        }
        QCOMPARE(rows.size(), 12);
        QCOMPARE(rows.first(),
                 QStringLiteral("columnheader:時間 x（分） columnheader:Ｐさん y（m） "
                                "columnheader:Ｑさん y（m） columnheader:２人の差（m）"));
        QCOMPARE(rows.at(3), QStringLiteral("cell:10 cell: cell: cell:"));
        QVERIFY(room.node(QStringLiteral("slider"), QStringLiteral("時間")));

        room.lesson.sidePanel().setOpen(false);
        room.settle();
        QVERIFY(room.changes.back().first);
        QVERIFY(!room.node(QStringLiteral("table"), QStringLiteral("表")));
        QCOMPARE(room.mirror->nodes().size(), std::size(asItOpens));
    }

    // The live region hears what a desktop screen reader hears: the run's name, each pause's
    // sentence, the end, and F2's repeat.
    void saysTheDesktopsWords() {
        Mirrored room;
        room.setSpeed(QStringLiteral("5"));
        room.settle();
        room.said.clear();
        const QString next = room.key("button", "次");
        room.seam.whenever(
            [&room] { return room.blockingPass() && room.form().Command6->isEnabled(); },
            [&room, next] { room.mirror->press(next); });
        room.mirror->press(room.key("button", "Ｐさん（手動）"));
        room.finish();
        room.settle();
        QStringList expected = {
            "Ｐさんの手動表示",      "5.0分：Ｐさん 400 m",          "10.0分：Ｐさん 800 m",
            "15.0分：Ｐさん 1200 m", "20.0分：Ｐさん 1600 m",        "25.0分：Ｐさん 1600 m",
            "30.0分：Ｐさん 1920 m", "35.0分：Ｐさん 2240 m",        "40.0分：Ｐさん 2560 m",
            "45.0分：Ｐさん 2880 m", "50.0分：Ｐさん 3200 m。おわり"};
        QCOMPARE(room.said, expected);
        // The first pause took the focus to "次", and the page's focus goes along.
        QVERIFY(room.focus.contains(next));

        QTest::keyClick(&room.form(), Qt::Key_F2);
        room.settle();
        QCOMPARE(room.said.size(), expected.size() + 1);
        QCOMPARE(room.said.back(), QStringLiteral("50.0分：Ｐさん 3200 m"));
        QTest::keyClick(&room.form(), Qt::Key_F2);
        room.settle();
        QCOMPARE(room.said.size(), expected.size() + 2);
        QCOMPARE(room.said.back(), room.said.at(room.said.size() - 2));
    }
};

QTEST_MAIN(TestAccessibleMirror)
#include "tst_accessible_mirror.moc"
