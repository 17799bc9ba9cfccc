/*
 * Plays whole lesson runs and checks what the window holds at chosen steps, first as text read
 * from the controls, then as rendered pixels. StepCounter goes down from 600 to 100, a tenth of a
 * minute a step: the first walk lasts to 401, the rest from 400 to 351, the second walk from 350
 * on. Each test makes its own Classroom, sets switches, registers callbacks for the steps it cares
 * about and then presses a start button. The press returns once the run is over, so callbacks must
 * be registered before it, and what a middle step showed must be checked or copied inside them.
 * Expected and actual values go through the same text helpers, so they compare as strings.
 */
#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "ScriptedLesson.h"
#include "StepFrame.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

#include <map>
#include <optional>

using TestKit::graphPixel;
using TestKit::hex;
using TestKit::windowPixel;

namespace {

enum class Kind { AutoP, ManualP, AutoPQ, ManualPQ };
// Names the control a data row looks at. Rows are built before the test makes its form, so they
// can't hold a pointer to a control; the test turns the name into one of its own form's controls.
// Line3Map stands for Line3[0].
enum class LineOrBox { Line9, Line10, Line11, Line5, Line3Map, Text2 };

bool withQ(Kind k) {
    return k == Kind::AutoPQ || k == Kind::ManualPQ;
}

// The button belongs to the form. Every Kind returns inside the switch, so the null at the end is
// reached only by a value outside the enum.
FaceButton *buttonOf(Form1 &f, Kind k) {
    switch (k) {
    case Kind::AutoP:
        return f.Command1;
    case Kind::ManualP:
        return f.Command4;
    case Kind::AutoPQ:
        return f.Command2;
    case Kind::ManualPQ:
        return f.Command5;
    }
    return nullptr;
}

// What every control a step writes holds, as text, so one differing entry names itself.
using Picture = std::map<QString, QString>;

QString num(double v) {
    return QString::number(float(v), 'g', 9);
}

QString stroke(double x1, double y1, double x2, double y2) {
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(num(x1), num(y1), num(x2), num(y2));
}

QString strokeOf(const SceneLine &l) {
    const QLineF ends = TestKit::endsOf(l);
    return stroke(ends.x1(), ends.y1(), ends.x2(), ends.y2());
}

// The format has to match the value lambda in expectedAfter character for character, as the two
// texts are compared directly.
QString box(const TextBox &b) {
    return QStringLiteral("\"%1\" at (%2, %3)").arg(b.text(), num(b.left()), num(b.top()));
}

// Reads the controls as they are at the moment of the call, so it has to run inside a step
// callback to catch a middle step. The keys must be the same as those in expectedAfter, which is
// what comparePictures looks them up by.
Picture capture(Form1 &f) {
    return {
        {"Shape1(0).Top", num(f.Shape1[0]->top())},
        {"Shape1(1).Top", num(f.Shape1[1]->top())},
        {"Text1", f.Text1->text()},
        {"Line9", strokeOf(*f.Line9)},
        {"Line11", strokeOf(*f.Line11)},
        {"Line12", strokeOf(*f.Line12)},
        {"Line12 width", QString::number(f.Line12->borderWidth())},
        {"Line10", strokeOf(*f.Line10)},
        {"Line3(0)", strokeOf(*f.Line3[0])},
        {"Line3(1)", strokeOf(*f.Line3[1])},
        {"Line4(0)", strokeOf(*f.Line4[0])},
        {"Line4(1)", strokeOf(*f.Line4[1])},
        {"Line6", strokeOf(*f.Line6)},
        {"Line5", strokeOf(*f.Line5)},
        {"Text2", box(*f.Text2)},
        {"Text3", box(*f.Text3)},
    };
}

// The whole window after step i of a run with every switch ticked: each control the step's
// frame holds shows the frame's value (the frame itself is checked step by step in the journey
// model's tests), and every other control shows what the phases before left, or stays idle.
Picture expectedAfter(Kind kind, int i) {
    const bool both = withQ(kind);
    const JourneyPhase phase = phaseOf(i);
    // All six are on to match tickEverySwitch in the test; with a switch off, the frame would lack
    // values that the window is expected to show.
    const IndicatorSwitches everySwitch{true, true, true, true, true, true};
    // Only the walkers go into the frame, not how the run is paced, so an automatic and a manual
    // run of the same walkers must give the same picture.
    const StepFrame f = stepFrame(both ? Walkers::PQ : Walkers::P, phase, i, everySwitch);
    auto line = [](const std::optional<LineEnds> &e) {
        return e ? stroke(e->x1, e->y1, e->x2, e->y2) : QStringLiteral("(absent)");
    };
    // An empty optional becomes "(absent)", a text no control reads as, so a value the frame lacks
    // shows up as a mismatch.
    auto value = [](const std::optional<ValueBox> &b) {
        return b ? QStringLiteral("\"%1\" at (%2, %3)")
                       .arg(QString::fromStdString(b->text), num(b->left), num(b->top))
                 : QStringLiteral("(absent)");
    };
    // The fixed ends are either idle places or the last point of a finished phase. In steps, x is
    // 670 - i and P's y on the graph is its top less 96: step 401 leaves Line9 at (269, 305), and
    // step 351 leaves Line11 at (319, 304). With P alone, Q's marker stays at 600.
    return {
        {"Shape1(0).Top", num(f.pTop)},
        {"Shape1(1).Top", num(both ? *f.qTop : 600)},
        {"Text1", QString::fromStdString(f.time)},
        {"Line3(0)", line(f.mapPositionP)},
        {"Line3(1)", line(f.graphPositionP)},
        {"Line6", line(f.timeLine)},
        {"Text2", value(f.timeValue)},
        // P's lines: finished by the phases before, idle until their own phase.
        {"Line9", phase == FirstWalk ? line(f.graphP) : stroke(70, 505, 269, 305)},
        {"Line11", phase == FirstWalk ? stroke(488, 16, 512, 16)
                   : phase == Rest    ? line(f.graphP)
                                      : stroke(270, 304, 319, 304)},
        {"Line12", phase == SecondWalk ? line(f.graphP) : stroke(520, 16, 544, 16)},
        {"Line12 width", !both && phase == SecondWalk ? "5" : "3"},
        // Q's lines and the gap stay idle in a run of P alone.
        {"Line10", both ? line(f.graphQ) : stroke(456, 16, 480, 16)},
        {"Line4(0)", both ? line(f.mapPositionQ) : stroke(468, 88, 488, 88)},
        {"Line4(1)", both ? line(f.graphPositionQ) : stroke(456, 32, 480, 32)},
        {"Line5", both ? line(f.gapLine) : stroke(488, 32, 512, 32)},
        {"Text3", both ? value(f.gapValue) : QStringLiteral("\"000\" at (648, 15)")},
    };
}

// Walks the expected entries only, so a key found just in the actual picture goes unnoticed.
// QVERIFY2 returns from this helper at the first difference, which is then the one reported.
void comparePictures(const Picture &actual, const Picture &expected) {
    for (const auto &[name, value] : expected) {
        const QString got = actual.count(name) ? actual.at(name) : QStringLiteral("(missing)");
        QVERIFY2(got == value,
                 qPrintable(QStringLiteral("%1 is %2, expected %3").arg(name, got, value)));
    }
}

// "次" at every pause, so the manual runs go through as the automatic ones do.
struct Classroom : ScriptedLesson {
    Classroom() { pressNextAtEveryPause(); }
};

} // namespace

// Lets the enum travel through addColumn and QFETCH. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(LineOrBox)

class TestStepDisplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void keyStepsWithEverySwitchTicked_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("step");
        // The steps sit on both sides of each change of phase, where a line is handed over from
        // one control to the next. 349 is taken rather than 350 because it is the first step of
        // the second walk with a fractional position.
        const struct {
            int step;
            const char *what;
        } steps[] = {
            {600, "the first step, both at the start"},
            {401, "the last step of the first walk"},
            {400, "P starts resting"},
            {351, "the last step of the rest"},
            {349, "side by side at 399.2"},
            {100, "at the lake"},
        };
        const struct {
            Kind kind;
            const char *name;
        } kinds[] = {{Kind::AutoP, "automatic P"},
                     {Kind::ManualP, "manual P"},
                     {Kind::AutoPQ, "automatic P and Q"},
                     {Kind::ManualPQ, "manual P and Q"}};
        for (const auto &k : kinds)
            for (const auto &s : steps)
                QTest::addRow("%s, step %d: %s", k.name, s.step, s.what) << k.kind << s.step;
    }

    void keyStepsWithEverySwitchTicked() {
        QFETCH(Kind, kind);
        QFETCH(int, step);
        Classroom room;
        room.tickEverySwitch();
        // Stays empty if the step is never reached, and then the comparison fails with
        // "(missing)".
        Picture seen;
        room.atStep(step, [&] { seen = capture(room.form()); });
        room.press(buttonOf(room.form(), kind));
        comparePictures(seen, expectedAfter(kind, step));
    }

    // The worked figures of the fractional steps, against the single values stored.
    void fractionalPositionsAreStoredAsSingles() {
        Classroom room;
        room.tickEverySwitch();
        Form1 &f = room.form();
        // Q climbs 0.8 a step, so its first step takes it from 600 to 599.2, and its graph line
        // ends 96 higher, at 503.2.
        room.atStep(599, [&] {
            QCOMPARE(f.Shape1[1]->top(), 599.2f);
            QCOMPARE(double(f.Line10->y2()), 503.20001220703125);
            QCOMPARE(f.Text3->top(), 488.1f);
        });
        room.atStep(349, [&] {
            QCOMPARE(double(f.Shape1[0]->top()), 399.20001220703125);
            QCOMPARE(f.Shape1[0]->top(), f.Shape1[1]->top());
            QCOMPARE(double(f.Line12->y2()), 303.20001220703125);
            QCOMPARE(double(f.Line3[0]->y1()), 400.20001220703125);
            QCOMPARE(double(f.Line3[1]->y1()), 302.20001220703125);
        });
        room.press(f.Command2);
    }

    void gapValueOverAWholeRun() {
        Classroom room;
        Form1 &f = room.form();
        f.Check6->setChecked(true);
        std::map<int, QString> shown;
        // The condition holds at every pass, so each step's text is noted under its number; a
        // later pass at the same step overwrites the earlier one.
        room.seam.whenever([] { return true; }, [&] { shown[f.StepCounter] = f.Text3->text(); });
        room.press(f.Command2);
        // Steps 600 to 100 inclusive make 501. This has to come before the loop, because shown[i]
        // would insert an empty entry for a step that was missed.
        QCOMPARE(int(shown.size()), 501);
        for (int i = 600; i >= 100; --i) {
            // Integer arithmetic keeps the expected value exact. Apart, the gap grows by 1.6 a
            // step: k = 199 gives 3184 / 10 = 318. In the rest, adding 9 rounds the part taken
            // away upwards, so the result is cut down to whole metres: k = 249 gives 320 - 3145 /
            // 10 = 6, from 6.4.
            const int k = 600 - i;
            // Whole metres at 8 m a pixel: 16 m a step apart, then 6.4 m a step closer.
            const int metres = i > 400   ? 16 * k / 10
                               : i > 350 ? 320 - (64 * (k - 200) + 9) / 10
                                         : 0;
            QCOMPARE(shown[i], QStringLiteral(" %1").arg(metres));
        }
        QCOMPARE(shown[401], QStringLiteral(" 318"));
        QCOMPARE(shown[400], QStringLiteral(" 320"));
        QCOMPARE(shown[351], QStringLiteral(" 6"));
    }

    void switchChangedDuringARunCountsFromTheNextStep_data() {
        QTest::addColumn<QCheckBox * Form1::*>("toggle");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("changedAt");
        QTest::addColumn<int>("lookAt");
        QTest::addColumn<LineOrBox>("what");
        QTest::addColumn<QString>("shows");
        QTest::newRow("graph on in the rest draws the rest's line whole")
            << &Form1::Check5 << true << 381 << 380 << LineOrBox::Line11
            << stroke(270, 304, 290, 304);
        QTest::newRow("graph on in the rest leaves the first walk's line parked")
            << &Form1::Check5 << true << 381 << 100 << LineOrBox::Line9 << stroke(425, 16, 448, 16);
        // Step 380 is k = 220, so x is 70 + 220 = 290. P rests at 400, giving 304 on the graph; Q
        // is at 600 - 176 = 424, and the line ends 97 above it, at 327.
        QTest::newRow("gap line on in the rest shows the rest's values")
            << &Form1::Check2 << true << 381 << 380 << LineOrBox::Line5
            << stroke(290, 304, 290, (600 - (220 * 4) / 5.0) - 97);
        // The time is 220 / 10 = 22.0, and the box stands 30 left of the time line at x 290.
        QTest::newRow("time value on in the rest follows the time")
            << &Form1::Check4 << true << 381 << 380 << LineOrBox::Text2
            << QStringLiteral("\" 22.0\" at (260, 510)");
        QTest::newRow("position off in the first walk parks it for good")
            << &Form1::Check1 << false << 450 << 300 << LineOrBox::Line3Map
            << stroke(432, 88, 456, 88);
        // The end stays at step 450's values, x = 70 + 150 = 220 and y = 480 - 96 = 384, although
        // the line is read 30 steps later.
        QTest::newRow("graph off keeps the line where it was")
            << &Form1::Check5 << false << 450 << 420 << LineOrBox::Line10
            << stroke(70, 505, 220, (600 - 150 * 4 / 5.0) - 96);
    }

    void switchChangedDuringARunCountsFromTheNextStep() {
        QFETCH(QCheckBox * Form1::*, toggle);
        QFETCH(bool, on);
        QFETCH(int, changedAt);
        QFETCH(int, lookAt);
        QFETCH(LineOrBox, what);
        QFETCH(QString, shows);
        Classroom room;
        Form1 &f = room.form();
        // The order matters: every switch is ticked first, then the one under test is set to the
        // opposite of what the row wants, so that the click during the run brings it to that
        // state.
        room.tickEverySwitch();
        (f.*toggle)->setChecked(!on);
        QString seen;
        room.atStep(changedAt, [&] { (f.*toggle)->click(); });
        room.atStep(lookAt, [&] {
            switch (what) {
            case LineOrBox::Line9:
                seen = strokeOf(*f.Line9);
                break;
            case LineOrBox::Line10:
                seen = strokeOf(*f.Line10);
                break;
            case LineOrBox::Line11:
                seen = strokeOf(*f.Line11);
                break;
            case LineOrBox::Line5:
                seen = strokeOf(*f.Line5);
                break;
            case LineOrBox::Line3Map:
                seen = strokeOf(*f.Line3[0]);
                break;
            case LineOrBox::Text2:
                seen = box(*f.Text2);
                break;
            }
        });
        room.press(f.Command2);
        QCOMPARE(seen, shows);
    }

    // Check5 has no handler: off and on again, the current phase's line is whole at once.
    void graphSwitchOffAndOnRedrawsTheCurrentLine() {
        // No switch is set here, so the test relies on Check5 being ticked in a new form: the
        // first click turns it off and the second turns it on again.
        Classroom room;
        Form1 &f = room.form();
        room.atStep(450, [&] { f.Check5->click(); });
        room.atStep(420, [&] {
            QCOMPARE(strokeOf(*f.Line9), stroke(70, 505, 220, 450 - 96));
            f.Check5->click();
        });
        room.atStep(419, [&] { QCOMPARE(strokeOf(*f.Line9), stroke(70, 505, 251, 419 - 96)); });
        room.press(f.Command1);
        QCOMPARE(strokeOf(*f.Line12), stroke(320, 304, 570, 104));
    }

    void timeValueLiesInFrontOfTheGapValue() {
        Classroom room;
        Form1 &f = room.form();
        room.tickEverySwitch();
        std::optional<TestKit::Rendering> seen;
        room.atStep(600, [&] { seen = TestKit::render(f); });
        room.press(f.Command2);
        QVERIFY(seen);
        const TestKit::Rendering &picture = *seen;
        // At step 600 Text2 (40..105, 510..538) and Text3 (75..124, 489..517) overlap; Text2's
        // top border runs on through the overlap.
        const QColor border = graphPixel(picture, 60, 510);
        // The reference point at x 60 lies left of the gap box, so it shows the time box's border
        // alone. Were it white, the comparisons at 90 and 100, inside the overlap, would prove
        // nothing.
        QVERIFY(border != QColor(Qt::white));
        QCOMPARE(graphPixel(picture, 90, 510), border);
        QCOMPARE(graphPixel(picture, 100, 510), border);
    }

    void finishedRunAsTheTeacherSeesIt_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("automatic P") << Kind::AutoP;
        QTest::newRow("manual P") << Kind::ManualP;
        QTest::newRow("automatic P and Q") << Kind::AutoPQ;
        QTest::newRow("manual P and Q") << Kind::ManualPQ;
    }

    void finishedRunAsTheTeacherSeesIt() {
        QFETCH(Kind, kind);
        Classroom room;
        Form1 &f = room.form();
        room.tickEverySwitch();
        room.press(buttonOf(f, kind));
        const TestKit::Rendering picture = TestKit::render(f);
        const QColor black(Qt::black), red = hex(0xFF0000), olive = hex(0x808000);
        // P's graph: Line9 (70, 505)-(269, 305), Line11 at 304, Line12 (320, 304)-(570, 104).
        QCOMPARE(graphPixel(picture, 145, 430), black);
        QCOMPARE(graphPixel(picture, 295, 304), black);
        // The middle of Line12: x is (320 + 570) / 2 and y is (304 + 104) / 2.
        QCOMPARE(graphPixel(picture, 445, 204), black);
        // Q's line (70, 505)-(570, 104), only when Q walks.
        QCOMPARE(graphPixel(picture, 145, 445) == red, withQ(kind));
        if (withQ(kind)) {
            // P's 3-px stretch runs along the middle of Q's 5-px line: red on both sides.
            QString column;
            // Q's line also passes y 204 at x 445, so this column of 17 pixels is centred on both
            // lines.
            for (int y = 196; y <= 212; ++y) {
                const QColor c = graphPixel(picture, 445, y);
                column += c == black ? 'k' : c == red ? 'r' : '.';
            }
            // Only background may lie outside the red, and no other colour may come between red
            // and black, as it would put a dot inside the stretch.
            QVERIFY2(QRegularExpression("^\\.*r+k+r+\\.*$").match(column).hasMatch(),
                     qPrintable(column));
        } else {
            // Alone, P's second stretch is as wide as the first.
            QCOMPARE(graphPixel(picture, 445, 206), black);
        }
        // The time line at 50 minutes, and P's position line across the map at 201.
        QCOMPARE(graphPixel(picture, 570, 300), hex(0x00C000));
        QCOMPARE(windowPixel(picture, 250, 201), olive);
        // The graph's position line lies 97 above P's final top of 200, the map's 1 below it.
        QCOMPARE(graphPixel(picture, 300, 103), olive);
        // Nothing shows on gamen's border, where the position line crosses into it.
        QCOMPARE(windowPixel(picture, 281, 201), windowPixel(picture, 281, 150));
        QCOMPARE(windowPixel(picture, 280, 201), windowPixel(picture, 280, 150));
        // The markers stand at the lake: P's circle centred at x 169, Q's at 225.
        QCOMPARE(windowPixel(picture, 169, 216), hex(0xFFFF00));
        // The centre is 16 below the marker's top: 216 at the lake, or 616 when Q never left 600.
        QCOMPARE(windowPixel(picture, 225, withQ(kind) ? 216 : 616), hex(0xFFC0C0));
        QCOMPARE(f.Text1->text(), QStringLiteral(" 50.0"));
        QCOMPARE(f.Text2->pos(), QPoint(540, 510));
        // pos() holds whole pixels, so the stored top of 89.5 appears here as 90; the check after
        // it reads the fraction itself. Without Q the box is still at its idle place.
        QCOMPARE(f.Text3->pos(), withQ(kind) ? QPoint(575, 90) : QPoint(648, 15));
        if (withQ(kind))
            QCOMPARE(f.Text3->top(), 89.5f);
    }
};

QTEST_MAIN(TestStepDisplay)
#include "tst_stepdisplay.moc"
