#include "FaceButton.h"
#include "Form1.h"
#include "FrameBox.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "PictureBox.h"
#include "ShownLessonTest.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using WidgetOf = std::function<QWidget *(Form1 &)>;

// Every node of the window's accessible tree, as a screen reader walks it.
void collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &into) {
    into.append(node);
    for (int k = 0; k < node->childCount(); ++k) {
        if (QAccessibleInterface *child = node->child(k))
            collect(child, into);
    }
}

QList<QAccessibleInterface *> accessibleTree(Form1 &form) {
    QList<QAccessibleInterface *> nodes;
    collect(QAccessible::queryAccessibleInterface(&form), nodes);
    return nodes;
}

QAccessibleInterface *nodeOf(const QList<QAccessibleInterface *> &tree, QObject *object) {
    for (QAccessibleInterface *node : tree) {
        if (node->object() == object)
            return node;
    }
    return nullptr;
}

// The roles a teacher operates; each must say what it is.
bool isControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
        return true;
    default:
        return false;
    }
}

} // namespace

Q_DECLARE_METATYPE(WidgetOf)

class TestAccessibility : public ShownLessonTest {
    Q_OBJECT

private slots:
    void namesInTheTree_data() {
        QTest::addColumn<WidgetOf>("widget");
        QTest::addColumn<QString>("name");
        auto row = [](const char *what, WidgetOf widget, const char *name) {
            QTest::newRow(what) << widget << QString::fromUtf8(name);
        };
        row(
            "the graph switch is named after グ　ラ　フ", [](Form1 &f) { return f.Check5; },
            "グラフ");
        row(
            "the position switch is named after 位　　 置", [](Form1 &f) { return f.Check1; },
            "位置");
        row(
            "the gap line switch is named after ２人の差", [](Form1 &f) { return f.Check2; },
            "２人の差");
        row(
            "the gap value switch says whose 値 it is", [](Form1 &f) { return f.Check6; },
            "２人の差の値");
        row(
            "the time line switch is named after 時　　間", [](Form1 &f) { return f.Check3; },
            "時間");
        row(
            "the time value switch says whose 値 it is", [](Form1 &f) { return f.Check4; },
            "時間の値");
        row(
            "the time box says it holds minutes", [](Form1 &f) { return f.Text1; }, "時間（分）");
        row(
            "the speed box's field is named after 表示速度",
            [](Form1 &f) { return f.Combo1->lineEdit(); }, "表示速度");
        row(
            "the time value box in the graph", [](Form1 &f) { return f.Text2; }, "時間の値（分）");
        row(
            "the gap value box in the graph", [](Form1 &f) { return f.Text3; },
            "２人の差の値（m）");
        row(
            "the graph area where the pen writes", [](Form1 &f) { return f.graph(); },
            "グラフ画面");
        row(
            "the automatic run of P names its frame", [](Form1 &f) { return f.Command1; },
            "Ｐさん（自動）");
        row(
            "the manual run of both names its frame", [](Form1 &f) { return f.Command5; },
            "Ｐさん・Ｑさん（手動）");
        row(
            "next keeps its caption", [](Form1 &f) { return f.Command6; }, "次");
        row(
            "quit keeps its caption", [](Form1 &f) { return f.end; }, "終了");
        row(
            "the thin red pen", [](Form1 &f) { return f.Option1[0]; }, "赤 細字");
        row(
            "the thin purple pen", [](Form1 &f) { return f.Option1[9]; }, "紫 細字");
        row(
            "the small eraser", [](Form1 &f) { return f.Option1[3]; }, "消しゴム 細字");
        row(
            "the thick green pen", [](Form1 &f) { return f.Option1[10]; }, "緑 太字");
        row(
            "the large eraser", [](Form1 &f) { return f.Option1[7]; }, "消しゴム 太字");
    }

    void namesInTheTree() {
        QFETCH(WidgetOf, widget);
        QFETCH(QString, name);
        QAccessibleInterface *node = nodeOf(accessibleTree(form()), widget(form()));
        QVERIFY2(node, "the control is not reachable from the window's accessible tree");
        QCOMPARE(node->text(QAccessible::Name), name);
    }

    void everyControlIsNamed() {
        const QList<QAccessibleInterface *> tree = accessibleTree(form());
        int controls = 0;
        for (QAccessibleInterface *node : tree) {
            // The field and list inside the combo box are parts of it, spoken with its name.
            if (node->parent() && node->parent()->role() == QAccessible::ComboBox)
                continue;
            if (!isControl(node->role()))
                continue;
            ++controls;
            const QObject *object = node->object();
            QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1 (%2) has no accessible name")
                                    .arg(object ? object->metaObject()->className() : "?")
                                    .arg(node->role())));
        }
        // Buttons, switches, pen choices, the speed box and the three text boxes.
        QVERIFY(controls >= 8 + 8 + 12 + 1 + 3);
    }

    void indicatorSwitchesStillShowNoCaption() {
        for (QCheckBox *box : form().indicatorSwitches())
            QVERIFY(box->text().isEmpty());
    }

    void tabOrderAndFocusStayAsDesigned() {
        QApplication::setActiveWindow(&form());
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form().end));
        // "次" is disabled when the window opens, so Tab passes over it.
        const std::vector<QWidget *> expected = {
            form().Text1,    form().Combo1,   form().Command3, form().Check1,    form().Check2,
            form().Check3,   form().Check4,   form().Check5,   form().Check6,    form().Command1,
            form().Command2, form().Command4, form().Command5, form().graph(),   form().Option1[0],
            form().Text3,    form().Text2,    form().Command7, form().Check7[0], form().Check7[1]};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            // The speed box's field takes the focus on the box's behalf.
            if (focus && focus->parentWidget() == form().Combo1)
                focus = form().Combo1;
            QCOMPARE(focus, next);
        }
    }

    void speedBoxCarriesItsNameValueAndUnit() {
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(form().Combo1);
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("表示速度"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("20 ミリ秒"));
        QCOMPARE(box->text(QAccessible::Description),
                 QStringLiteral("ミリ秒、各ステップの待ち時間"));
        form().Combo1->setEditText(QStringLiteral("5"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("5 ミリ秒"));
        // The list and the field are the box's parts; the field has the focus on its behalf.
        QCOMPARE(box->childCount(), 2);
        QCOMPARE(box->child(1)->object(), form().Combo1->lineEdit());
        QCOMPARE(box->focusChild()->object(), form().Combo1->lineEdit());
    }

    void speedListEntriesShowBareNumbersAndSpeakTheirUnit() {
        const QStringList shown = {"0", "5", "10", "20", "50"};
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(form().Combo1)->child(0);
        QVERIFY(list);
        QCOMPARE(list->childCount(), shown.size());
        for (int k = 0; k < shown.size(); ++k) {
            QCOMPARE(form().Combo1->itemText(k), shown[k]);
            QCOMPARE(list->child(k)->text(QAccessible::Name), shown[k] + QStringLiteral(" ミリ秒"));
        }
        // Giving the entries their spoken text leaves the speed as it was.
        QCOMPARE(form().Combo1->currentText(), QStringLiteral("20"));
    }

    void graphBoxIsAGroupingAndTheWindowAWindow() {
        QCOMPARE(QAccessible::queryAccessibleInterface(&form())->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(&form())->text(QAccessible::Name),
                 QStringLiteral("４.比例と反比例 (by m.Tarvo)"));
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(form().gamen);
        QCOMPARE(box->role(), QAccessible::Grouping);
        // One name for the graph area: the canvas carries it, its box none.
        QVERIFY(box->text(QAccessible::Name).isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(form().graph())->role(),
                 QAccessible::Canvas);
        QCOMPARE(QAccessible::queryAccessibleInterface(form().Frame1)->role(),
                 QAccessible::Grouping);
    }

    // The drawn captions and the map stand where they are drawn at the lesson's scale: here a
    // window twice the designed size, where the layout is doubled.
    void drawnObjectsStandWhereTheyAreDrawn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QRect>("designed"); // in the window's designed pixels
        QTest::newRow("the title")
            << QStringLiteral("学校からＡ湖まで") << QAccessible::StaticText << QRect(8, 8, 0, 0);
        QTest::newRow("the map, from the lake down the road")
            << QStringLiteral("学校からＡ湖までの道") << QAccessible::Graphic
            << QRect(120, 108, 152, 493);
        QTest::newRow("the unit of the distance axis, in the graph area")
            << QStringLiteral("(m)") << QAccessible::StaticText << QRect(282 + 30, 98 + 50, 0, 0);
    }

    void drawnObjectsStandWhereTheyAreDrawn() {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(QRect, designed);
        form().resize(2 * 1024, 2 * 687);
        const QList<QAccessibleInterface *> tree = accessibleTree(form());
        QAccessibleInterface *node = nullptr;
        for (QAccessibleInterface *candidate : tree)
            if (candidate->role() == role && candidate->text(QAccessible::Name) == name)
                node = candidate;
        QVERIFY2(node, "not in the accessible tree");
        QVERIFY(!node->state().invisible);
        const QRect shown = node->rect();
        QCOMPARE(shown.topLeft(), form().mapToGlobal(2 * designed.topLeft()));
        if (!designed.size().isEmpty())
            QCOMPARE(shown.size(), 2 * designed.size());
        // A point inside it finds it, from the window down.
        QAccessibleInterface *found = QAccessible::queryAccessibleInterface(&form());
        for (QAccessibleInterface *inner = found; inner;
             inner = inner->childAt(shown.center().x(), shown.center().y()))
            found = inner;
        QCOMPARE(found, node);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
