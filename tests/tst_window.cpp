#include "FaceButton.h"
#include "Form1.h"
#include "FrameBox.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "PictureBox.h"
#include "SceneImage.h"
#include "SceneLabel.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "SidePanelControl.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using TestKit::graphPixel;
using TestKit::windowPixel;

namespace {

using WidgetOf = std::function<QWidget *(Form1 &)>;
using LineOf = std::function<SceneLine *(Form1 &)>;

struct Stroke {
    float x1, y1, x2, y2;
};

void place(SceneLine &line, Stroke s) {
    line.setX1(s.x1);
    line.setY1(s.y1);
    line.setX2(s.x2);
    line.setY2(s.y2);
}

Stroke where(const SceneLine &line) {
    return {line.x1(), line.y1(), line.x2(), line.y2()};
}

bool operator==(Stroke a, Stroke b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// Lets QCOMPARE print a stroke that differs.
char *toString(const Stroke &s) {
    return QTest::toString(
        QStringLiteral("(%1, %2)-(%3, %4)").arg(s.x1).arg(s.y1).arg(s.x2).arg(s.y2));
}

using TestKit::hex;

// Whether `item` is one of the objects `canvas` draws.
bool holds(const Canvas &canvas, const SceneItem *item) {
    return std::any_of(canvas.items().begin(), canvas.items().end(),
                       [item](const auto &held) { return held.get() == item; });
}

} // namespace

Q_DECLARE_METATYPE(WidgetOf)
Q_DECLARE_METATYPE(LineOf)
Q_DECLARE_METATYPE(Stroke)

class TestWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<Lesson> lesson;
    int quits = 0;
    Form1 &form() { return lesson->form(); }

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void init() {
        lesson = std::make_unique<Lesson>();
        quits = 0;
        lesson->quit = [this] { ++quits; };
    }

    void cleanup() { lesson.reset(); }

    void windowedControlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<WidgetOf>("control");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("caption");
        auto row = [](const char *name, WidgetOf of, QRect box, QString caption = {}) {
            QTest::newRow(name) << of << box << caption;
        };
        row(
            "Check7(1) Q tick box", [](Form1 &f) { return f.Check7[1]; }, {56, 224, 63, 17},
            "Ｑさん");
        row(
            "Check7(0) P tick box", [](Form1 &f) { return f.Check7[0]; }, {56, 208, 63, 17},
            "Ｐさん");
        row(
            "Command7 graph button", [](Form1 &f) { return f.Command7; }, {16, 168, 97, 33},
            "グラフ表示");
        row("gamen graph area", [](Form1 &f) { return f.gamen; }, {280, 96, 729, 577});
        row("Frame2 manual", [](Form1 &f) { return f.Frame2; }, {8, 448, 113, 193});
        row("Frame1 automatic", [](Form1 &f) { return f.Frame1; }, {8, 280, 113, 137});
        row(
            "Check6 gap value switch", [](Form1 &f) { return f.Check6; }, {616, 64, 17, 17}, "");
        row(
            "Check5 graph switch", [](Form1 &f) { return f.Check5; }, {392, 64, 17, 17}, "");
        row(
            "Check4 time value switch", [](Form1 &f) { return f.Check4; }, {736, 64, 17, 17}, "");
        row(
            "Check3 time line switch", [](Form1 &f) { return f.Check3; }, {736, 40, 17, 17}, "");
        row(
            "Check2 gap line switch", [](Form1 &f) { return f.Check2; }, {616, 40, 17, 17}, "");
        row(
            "Check1 position switch", [](Form1 &f) { return f.Check1; }, {504, 64, 17, 17}, "");
        row(
            "Command3 initial screen", [](Form1 &f) { return f.Command3; }, {16, 64, 89, 33},
            "初期画面");
        row("Combo1 display speed", [](Form1 &f) { return f.Combo1; }, {864, 64, 41, 21});
        row("Text1 time box", [](Form1 &f) { return f.Text1; }, {352, 16, 81, 33});
        row(
            "end quit button", [](Form1 &f) { return f.end; }, {928, 8, 81, 33}, "終了");
        row(
            "Command2 in its frame", [](Form1 &f) { return f.Command2; }, {16, 360, 97, 41},
            "Ｐさん・Ｑさん");
        row(
            "Command1 in its frame", [](Form1 &f) { return f.Command1; }, {24, 304, 81, 41},
            "Ｐさん");
        row(
            "Command6 next in its frame", [](Form1 &f) { return f.Command6; }, {64, 584, 41, 41},
            "次");
        row(
            "Command5 in its frame", [](Form1 &f) { return f.Command5; }, {16, 528, 97, 41},
            "Ｐさん・Ｑさん");
        row(
            "Command4 in its frame", [](Form1 &f) { return f.Command4; }, {24, 472, 81, 41},
            "Ｐさん");
        row("Text2 time value at rest", [](Form1 &f) { return f.Text2; },
            {568 + 282, 8 + 98, 65, 28});
        row("Text3 gap value at rest", [](Form1 &f) { return f.Text3; },
            {648 + 282, 15 + 98, 49, 28});
        const struct {
            int index;
            const char *caption;
            int left, top, width;
        } options[] = {{0, "赤", 112, 24, 41}, {1, "黄", 152, 24, 41}, {2, "青", 192, 24, 41},
                       {8, "緑", 232, 24, 41}, {9, "紫", 272, 24, 41}, {3, "消しゴム", 312, 24, 65},
                       {4, "赤", 112, 8, 41},  {5, "黄", 152, 8, 41},  {6, "青", 192, 8, 41},
                       {10, "緑", 232, 8, 41}, {11, "紫", 272, 8, 41}, {7, "消しゴム", 312, 8, 65}};
        for (const auto &o : options) {
            const int index = o.index;
            QTest::addRow("Option1(%d) %s", index, o.caption)
                << WidgetOf([index](Form1 &f) { return f.Option1[index]; })
                << QRect(o.left + 282, o.top + 98, o.width, 17) << QString::fromUtf8(o.caption);
        }
    }

    void windowedControlsStandWhereTheLayoutPutsThem() {
        QFETCH(WidgetOf, control);
        QFETCH(QRect, box);
        QFETCH(QString, caption);
        QWidget *widget = control(form());
        const QRect inWindow(widget->mapTo(&form(), QPoint(0, 0)), widget->size());
        QCOMPARE(inWindow, box);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), caption);
    }

    void windowMatchesItsDesign() {
        Form1 &f = form();
        QCOMPARE(f.windowTitle(), QStringLiteral("４.比例と反比例 (by m.Tarvo)"));
        QCOMPARE(f.size(), QSize(1024, 687));
        QCOMPARE(f.graph()->geometry(), QRect(2, 2, 725, 573));
        QCOMPARE(f.Frame1->caption(), QStringLiteral("自動"));
        QCOMPARE(f.Frame2->caption(), QStringLiteral("手動"));
        QStringList items;
        for (int k = 0; k < f.Combo1->count(); ++k)
            items << f.Combo1->itemText(k);
        QCOMPARE(items, (QStringList{"0", "5", "10", "20", "50"}));
        QCOMPARE(f.Combo1->currentText(), QStringLiteral("20"));
        QVERIFY(f.Check5->isChecked());
        QVERIFY(f.Check7[1]->isChecked());
        for (QCheckBox *box : {f.Check1, f.Check2, f.Check3, f.Check4, f.Check6, f.Check7[0]})
            QVERIFY(!box->isChecked());
        QVERIFY(f.Option1[0]->isChecked());
        QVERIFY(!f.Command6->isEnabled());
        for (FaceButton *b :
             {f.Command1, f.Command2, f.Command3, f.Command4, f.Command5, f.Command7, f.end})
            QVERIFY(b->isEnabled());
        QCOMPARE(f.Text1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(f.Text2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(f.Text3->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(f.Text3->font().bold());
    }

    void fixedCaptionsKeepTheirDesignedBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("designedWidth");
        QTest::newRow("Label12 値") << "Label12" << 19;
        QTest::newRow("Label11 グ　ラ　フ") << "Label11" << 74;
        QTest::newRow("Label10 値") << "Label10" << 19;
        QTest::newRow("Label9 時　　間") << "Label9" << 64;
        QTest::newRow("Label8 ２人の差") << "Label8" << 70;
        QTest::newRow("Label7 位　　 置") << "Label7" << 70;
        QTest::newRow("Label6 title") << "Label6" << 256;
        QTest::newRow("Label5 Ｑさん") << "Label5" << 51;
        QTest::newRow("Label4(0) Ｐさん") << "Label4(0)" << 50;
        QTest::newRow("Label3 表示速度") << "Label3" << 64;
        QTest::newRow("Label2 分") << "Label2" << 29;
        QTest::newRow("Label1 時間") << "Label1" << 58;
        QTest::newRow("Label4(1) 細字") << "Label4(1)" << 24;
        QTest::newRow("Label4(2) 太字") << "Label4(2)" << 26;
    }

    void fixedCaptionsKeepTheirDesignedBoxes() {
        QFETCH(QString, name);
        QFETCH(int, designedWidth);
        Form1 &f = form();
        const std::map<QString, SceneLabel *> labels = {
            {"Label12", f.Label12},     {"Label11", f.Label11},    {"Label10", f.Label10},
            {"Label9", f.Label9},       {"Label8", f.Label8},      {"Label7", f.Label7},
            {"Label6", f.Label6},       {"Label5", f.Label5},      {"Label4(0)", f.Label4[0]},
            {"Label3", f.Label3},       {"Label2", f.Label2},      {"Label1", f.Label1},
            {"Label4(1)", f.Label4[1]}, {"Label4(2)", f.Label4[2]}};
        const SceneLabel *label = labels.at(name);
        QVERIFY2(label->width() <= designedWidth,
                 qPrintable(QStringLiteral("%1 px wide").arg(label->width())));
        // Auto-size: the label is exactly as wide as its caption in its font.
        QCOMPARE(label->width(),
                 float(QFontMetrics(label->font()).horizontalAdvance(label->caption())));
    }

    void buttonAndBoxCaptionsFitTheirControls() {
        Form1 &f = form();
        for (FaceButton *b : {f.Command1, f.Command2, f.Command3, f.Command4, f.Command5,
                              f.Command6, f.Command7, f.end})
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= b->width() - 8,
                     qPrintable(b->text()));
        for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
                 f.Check7[0], f.Check7[1], f.Option1[3], f.Option1[7]}) {
            const int indicator = 20;
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <=
                         b->width() - indicator + 4,
                     qPrintable(b->text()));
        }
    }

    void axesAndGridAreBuiltOnce() {
        Form1 &f = form();
        QCOMPARE(int(f.Line7.size()), 10);
        QCOMPARE(int(f.Line8.size()), 14);
        QCOMPARE(f.StepCounter, std::int16_t(5));
        QCOMPARE(where(*f.Line7[0]), (Stroke{69, 504, 720, 504}));
        QCOMPARE(where(*f.Line8[0]), (Stroke{70, 504, 70, 53}));
        QCOMPARE(f.Line7[0]->borderWidth(), 4);
        QCOMPARE(f.Line8[0]->borderWidth(), 4);
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(where(*f.Line7[k]),
                     (Stroke{69, float(504 - 50 * k), 720, float(504 - 50 * k)}));
            QCOMPARE(f.Line7[k]->borderWidth(), 2);
            QVERIFY(f.Line7[k]->isVisible());
            QCOMPARE(f.Line7[k]->color(), hex(0xC0C0C0));
            QVERIFY(holds(*f.graph(), f.Line7[k]));
        }
        for (int k = 1; k <= 13; ++k) {
            QCOMPARE(where(*f.Line8[k]), (Stroke{float(70 + 50 * k), 504, float(70 + 50 * k), 53}));
            QCOMPARE(f.Line8[k]->borderWidth(), 2);
            QVERIFY(f.Line8[k]->isVisible());
        }
        // The grid lies with the axes, behind every graph and indicator line.
        const int axes = f.graph()->indexOf(f.Line7[0]);
        for (SceneLine *line :
             {f.Line5, f.Line9, f.Line10, f.Line11, f.Line12, f.Line6, f.Line3[1], f.Line4[1]})
            QVERIFY(f.graph()->indexOf(line) < axes);
    }

    void axisLabelsCarryTheirCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label13 minutes") << "Label13" << QPointF(155, 510)
                                         << "10        20        30        40        50        60";
        QTest::newRow("Label14 unit") << "Label14" << QPointF(687, 512) << "(分)";
        QTest::newRow("Label15 origin") << "Label15" << QPointF(35, 510) << "Ｏ";
        QTest::newRow("Label16(0) 800 with its sign place")
            << "Label16(0)" << QPointF(10, 391) << " 800";
        QTest::newRow("Label16(1) 1600") << "Label16(1)" << QPointF(0, 291) << " 1600";
        QTest::newRow("Label16(2) 2400") << "Label16(2)" << QPointF(0, 191) << " 2400";
        QTest::newRow("Label16(3) 3200") << "Label16(3)" << QPointF(0, 91) << " 3200";
        QTest::newRow("Label17 unit") << "Label17" << QPointF(30, 50) << "(m)";
    }

    void axisLabelsCarryTheirCaptions() {
        QFETCH(QString, name);
        QFETCH(QPointF, place);
        QFETCH(QString, caption);
        Form1 &f = form();
        const std::map<QString, SceneLabel *> labels = {
            {"Label13", f.Label13},       {"Label14", f.Label14},
            {"Label15", f.Label15},       {"Label16(0)", f.Label16[0]},
            {"Label16(1)", f.Label16[1]}, {"Label16(2)", f.Label16[2]},
            {"Label16(3)", f.Label16[3]}, {"Label17", f.Label17}};
        const SceneLabel *label = labels.at(name);
        QCOMPARE(QPointF(label->left(), label->top()), place);
        QCOMPARE(label->caption(), caption);
        QVERIFY(holds(*f.graph(), label));
    }

    void timeAxisNumbersStandCentredUnderTheirGridLines() {
        // The unit and origin labels stand close by; leave only the numbers to measure.
        form().Label14->setVisible(false);
        form().Label15->setVisible(false);
        const TestKit::Rendering picture = TestKit::render(form());
        for (int k = 1; k <= 6; ++k) {
            const int grid = 70 + 100 * k;
            int left = 10000, right = -1;
            for (int x = grid - 45; x <= grid + 45; ++x)
                for (int y = 512; y < 538; ++y)
                    if (graphPixel(picture, x, y).lightness() < 100) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            QVERIFY2(right >= 0, qPrintable(QStringLiteral("no number under x %1").arg(grid)));
            const double centre = (left + right) / 2.0;
            QVERIFY2(std::abs(centre - grid) <= 2.0,
                     qPrintable(QStringLiteral("%1 minutes centred at %2, grid at %3")
                                    .arg(10 * k)
                                    .arg(centre)
                                    .arg(grid)));
        }
    }

    void initialScreenStandsAtStartUp() {
        Form1 &f = form();
        QCOMPARE(f.Text1->text(), QStringLiteral("0.0"));
        QCOMPARE(f.Text2->text(), QStringLiteral("0.0"));
        QCOMPARE(f.Text3->text(), QStringLiteral("000"));
        QCOMPARE(f.NextFlag, std::int16_t(1));
        QCOMPARE(f.PenColor, std::int16_t(12));
        QCOMPARE(f.Shape1[0]->top(), 600.0f);
        QCOMPARE(f.Shape1[1]->top(), 600.0f);
        QCOMPARE(f.Shape1[0]->left(), 144.0f);
        QCOMPARE(f.Shape1[1]->left(), 200.0f);
        QVERIFY(!f.Shape3->isVisible());
        QVERIFY(!f.Command6->isEnabled());
        QCOMPARE(f.Line12->borderWidth(), 3);
        verifyIdlePlaces();
    }

    void focusStartsOnQuitAndTabFollowsTheDesignedOrder() {
        Form1 &f = form();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.end));
        const std::vector<QWidget *> expected = {
            f.Text1, f.Combo1, f.Command3, f.Check1, f.Check2, f.Check3, f.Check4, f.Check5,
            f.Check6, f.Command1, f.Command2, f.Command4, f.Command5, f.graph(), f.Option1[0],
            f.Text3, f.Text2, f.Command7, f.Check7[0], f.Check7[1],
            // The side panel's button comes after the lesson's own last stop.
            lesson->sidePanel().button(), f.end};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            // The editable combo box takes the focus in its field.
            if (focus && focus->parentWidget() == f.Combo1)
                focus = f.Combo1;
            QCOMPARE(focus, next);
        }
    }

    void initialScreenResetsEverythingButTheValueTexts() {
        Form1 &f = form();
        for (SceneLine *line : {f.Line3[0], f.Line4[0], f.Line3[1], f.Line4[1], f.Line5, f.Line6,
                                f.Line9, f.Line10, f.Line11, f.Line12})
            place(*line, {1, 2, 3, 4});
        f.Line12->setBorderWidth(5);
        f.Shape1[0]->setTop(300);
        f.Shape1[1]->setTop(250.4f);
        f.Text1->setText(" 12.3");
        f.Text2->setText(" 12.3");
        f.Text2->setLeft(200);
        f.Text2->setTop(510);
        f.Text3->setText(" 80");
        f.Text3->setTop(488.1f);
        f.NextFlag = 0;
        f.PenColor = 9;
        f.Command6->setEnabled(true);
        f.Shape3->setVisible(true);
        f.Option1[6]->setChecked(true);
        f.StepCounter = 432;

        QTest::mouseClick(f.Command3, Qt::LeftButton);

        QCOMPARE(f.Text1->text(), QStringLiteral("0.0"));
        QCOMPARE(f.Text2->text(), QStringLiteral(" 12.3"));
        QCOMPARE(f.Text3->text(), QStringLiteral(" 80"));
        QCOMPARE(f.Shape1[0]->top(), 600.0f);
        QCOMPARE(f.Shape1[1]->top(), 600.0f);
        QCOMPARE(f.Line12->borderWidth(), 3);
        QCOMPARE(f.Line9->borderWidth(), 5);
        QCOMPARE(f.NextFlag, std::int16_t(1));
        QCOMPARE(f.PenColor, std::int16_t(12));
        QVERIFY(f.Option1[0]->isChecked());
        QVERIFY(!f.Option1[6]->isChecked());
        QVERIFY(!f.Command6->isEnabled());
        QVERIFY(!f.Shape3->isVisible());
        QCOMPARE(f.StepCounter, std::int16_t(432));
        verifyIdlePlaces();
    }

    void clearingASwitchParksItsObjects_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<int>>("parked"); // indices into the idle-line table below
        QTest::addColumn<int>("textBox");       // 2, 3 or 0 for none
        QTest::newRow("position: all four position lines")
            << "Check1" << QList<int>{0, 1, 2, 3} << 0;
        QTest::newRow("gap: the gap line") << "Check2" << QList<int>{4} << 0;
        QTest::newRow("time: the time line") << "Check3" << QList<int>{5} << 0;
        QTest::newRow("time value: Text2 with 0.0") << "Check4" << QList<int>{} << 2;
        QTest::newRow("gap value: Text3 with 000") << "Check6" << QList<int>{} << 3;
        QTest::newRow("graph has no handler: nothing moves") << "Check5" << QList<int>{} << 0;
    }

    void clearingASwitchParksItsObjects() {
        QFETCH(QString, box);
        QFETCH(QList<int>, parked);
        QFETCH(int, textBox);
        Form1 &f = form();
        const std::map<QString, QCheckBox *> boxes = {{"Check1", f.Check1}, {"Check2", f.Check2},
                                                      {"Check3", f.Check3}, {"Check4", f.Check4},
                                                      {"Check5", f.Check5}, {"Check6", f.Check6}};
        QCheckBox *check = boxes.at(box);
        const auto lines = idleLines();
        const Stroke away{10, 20, 30, 40};
        auto scatter = [&] {
            for (const auto &[line, idle] : lines)
                place(*line, away);
            for (TextBox *t : {f.Text2, f.Text3}) {
                t->setLeft(100.5f);
                t->setTop(300.25f);
                t->setText(" 7");
            }
        };

        // Ticking moves nothing.
        check->setChecked(false);
        scatter();
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(check->isChecked());
        for (const auto &[line, idle] : lines)
            QCOMPARE(where(*line), away);
        QCOMPARE(f.Text2->left(), 100.5f);

        // Clearing parks exactly the switch's own objects.
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!check->isChecked());
        for (int k = 0; k < int(lines.size()); ++k)
            QCOMPARE(where(*lines[k].first), parked.contains(k) ? lines[k].second : away);
        QCOMPARE(QPointF(f.Text2->left(), f.Text2->top()),
                 textBox == 2 ? QPointF(568, 8) : QPointF(100.5, 300.25));
        QCOMPARE(f.Text2->text(), textBox == 2 ? QStringLiteral("0.0") : QStringLiteral(" 7"));
        QCOMPARE(QPointF(f.Text3->left(), f.Text3->top()),
                 textBox == 3 ? QPointF(648, 15) : QPointF(100.5, 300.25));
        QCOMPARE(f.Text3->text(), textBox == 3 ? QStringLiteral("000") : QStringLiteral(" 7"));
    }

    void theTeacherSeesTheInitialScreen_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("inGraph");
        QTest::addColumn<QColor>("colour");
        auto w = [](const char *name, int x, int y, unsigned c) {
            QTest::newRow(name) << QPoint(x, y) << false << hex(c);
        };
        auto g = [](const char *name, int x, int y, unsigned c) {
            QTest::newRow(name) << QPoint(x, y) << true << hex(c);
        };
        w("window back colour", 20, 660, 0xC0FFC0);
        w("window back colour right of the graph", 1015, 400, 0xC0FFC0);
        w("road strip", 150, 400, 0xE0E0E0);
        w("start line in front of the road", 145, 600, 0xFF0000);
        w("start line beyond the road", 253, 600, 0xFF0000);
        w("P's marker fill", 169, 620, 0xFFFF00);
        w("Q's marker fill", 225, 620, 0xFFC0C0);
        w("P's marker outline at its left", 153, 616, 0x808000);
        w("title label", 10, 10, 0x008000);
        w("P's name tag", 137, 666, 0xFFFF00);
        w("Q's name tag", 201, 666, 0xFF8080);
        w("P's map position line at rest", 444, 88, 0x808000);
        w("Q's map position line at rest", 478, 88, 0xFF8000);
        w("face of the quit button", 933, 13, 0xC0C0FF);
        w("face of the initial-screen button", 20, 68, 0x80FF80);
        w("face of the graph button", 20, 172, 0xC0FFFF);
        w("face of the P button", 28, 308, 0xFFFF80);
        w("face of the P and Q button", 20, 364, 0xFFC0C0);
        w("face of next", 68, 588, 0xFFC080);
        g("graph area white", 700, 560, 0xFFFFFF);
        g("time axis", 300, 504, 0xC0C0C0);
        g("distance axis", 70, 280, 0xC0C0C0);
        g("horizontal grid line", 300, 454, 0xC0C0C0);
        g("vertical grid line", 120, 300, 0xC0C0C0);
        g("last vertical grid line", 720, 300, 0xC0C0C0);
        g("P's first graph line at rest", 436, 16, 0x000000);
        g("Q's graph line at rest", 468, 16, 0xFF0000);
        g("P's rest graph line at rest", 500, 16, 0x000000);
        g("P's second graph line at rest", 532, 16, 0x000000);
        g("P's graph position line at rest", 436, 32, 0x808000);
        g("Q's graph position line at rest", 468, 32, 0xFF8000);
        g("gap line at rest", 500, 32, 0x0000FF);
        g("time line at rest", 532, 32, 0x00C000);
    }

    void theTeacherSeesTheInitialScreen() {
        QFETCH(QPoint, at);
        QFETCH(bool, inGraph);
        QFETCH(QColor, colour);
        const TestKit::Rendering picture = TestKit::render(form());
        const QColor seen =
            inGraph ? graphPixel(picture, at.x(), at.y()) : windowPixel(picture, at.x(), at.y());
        QCOMPARE(seen.name(), colour.name());
    }

    void theLakePictureFillsItsBox() {
        const SceneImage &image = *form().Image1;
        QVERIFY(!image.picture().isNull());
        QCOMPARE(image.box(), QRect(120, 108, 152, 93));
        const TestKit::Rendering picture = TestKit::render(form());
        int blue = 0;
        for (int y = 110; y < 199; y += 4)
            for (int x = 122; x < 270; x += 4) {
                const QColor c = windowPixel(picture, x, y);
                if (c.blue() > c.red() + 30)
                    ++blue;
            }
        QVERIFY2(blue > 20, "no water in the lake picture");
    }

    void stackingOrderShowsOnScreen() {
        Form1 &f = form();
        // P's position line passes in front of Q's marker.
        place(*f.Line3[0], {134, 620, 280, 620});
        // A windowed control covers a line under it.
        place(*f.Line6, {572, 0, 572, 100});
        // P's graph line lies in front of Q's, and the gap line in front of both.
        place(*f.Line10, {100, 200, 300, 200});
        place(*f.Line12, {100, 200, 300, 200});
        place(*f.Line5, {200, 150, 200, 250});
        const TestKit::Rendering picture = TestKit::render(f);
        QCOMPARE(windowPixel(picture, 225, 620).name(), hex(0x808000).name());
        QCOMPARE(graphPixel(picture, 572, 20).name(), hex(0xFFFFFF).name());
        QCOMPARE(graphPixel(picture, 150, 200).name(), hex(0x000000).name());
        QCOMPARE(graphPixel(picture, 200, 200).name(), hex(0x0000FF).name());
        QCOMPARE(graphPixel(picture, 150, 202).name(), hex(0xFF0000).name());
    }

    void theGraphAreaClipsItsChildren() {
        Form1 &f = form();
        place(*f.Line6, {400, 400, 900, 400});
        f.Text2->setLeft(700);
        const TestKit::Rendering picture = TestKit::render(f);
        QCOMPARE(windowPixel(picture, 1015, 498).name(), hex(0xC0FFC0).name());
        QCOMPARE(windowPixel(picture, 1015, 115).name(), hex(0xC0FFC0).name());
    }

    void theWindowGetsItsIconInEverySizeOnceShown() {
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        // Read after the first frame, it must still come, whole.
        QTRY_COMPARE(QApplication::windowIcon().availableSizes().size(), 6);
        QCOMPARE(form().windowIcon().availableSizes().size(), 6);
        QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(256, 256)));
    }

    void quitButtonQuits() {
        QTest::mouseClick(form().end, Qt::LeftButton);
        QCOMPARE(quits, 1);
        form().close();
        QCOMPARE(quits, 2);
    }

private:
    std::vector<std::pair<SceneLine *, Stroke>> idleLines() {
        Form1 &f = form();
        return {{f.Line3[0], {432, 88, 456, 88}}, {f.Line4[0], {468, 88, 488, 88}},
                {f.Line3[1], {425, 32, 448, 32}}, {f.Line4[1], {456, 32, 480, 32}},
                {f.Line5, {488, 32, 512, 32}},    {f.Line6, {520, 32, 544, 32}},
                {f.Line9, {425, 16, 448, 16}},    {f.Line10, {456, 16, 480, 16}},
                {f.Line11, {488, 16, 512, 16}},   {f.Line12, {520, 16, 544, 16}}};
    }

    void verifyIdlePlaces() {
        for (const auto &[line, idle] : idleLines())
            QCOMPARE(where(*line), idle);
        QCOMPARE(QPointF(form().Text2->left(), form().Text2->top()), QPointF(568, 8));
        QCOMPARE(QPointF(form().Text3->left(), form().Text3->top()), QPointF(648, 15));
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
