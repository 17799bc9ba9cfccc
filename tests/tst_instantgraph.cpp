#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "ScriptedLesson.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>

using TestKit::graphPixel;

namespace {

using TestKit::endsOf;

// The finished lines and where the unchosen ones rest.
const QLineF firstWalk(70, 505, 269, 305), rest(270, 304, 319, 304), secondWalk(320, 304, 570, 104),
    wholeQ(70, 505, 570, 104);
const QLineF parkedP1(425, 16, 448, 16), parkedP2(488, 16, 512, 16), parkedP3(520, 16, 544, 16),
    parkedQ(456, 16, 480, 16);

QColor colourAlong(const TestKit::Rendering &picture, const QLineF &s, double t) {
    const QPointF at = s.pointAt(t);
    return graphPixel(picture, int(std::lround(at.x())), int(std::lround(at.y())));
}

struct Classroom : ScriptedLesson {
    void choose(bool p, bool q) {
        form().Check7[0]->setChecked(p);
        form().Check7[1]->setChecked(q);
    }
    TestKit::Rendering press() {
        form().Command7->click();
        return TestKit::render(form());
    }
    // What the graph area shows; the tick boxes themselves of course change their look.
    QImage graphArea() {
        QCoreApplication::processEvents();
        return TestKit::render(form()).copy(
            QRect(TestKit::graphOrigin(form()), form().graph()->size()));
    }
};

} // namespace

class TestInstantGraph : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void drawsTheChosenWalkers_data() {
        QTest::addColumn<bool>("p");
        QTest::addColumn<bool>("q");
        QTest::addColumn<int>("secondWidth");
        QTest::newRow("neither: the initial screen") << false << false << 3;
        QTest::newRow("Q only, as at start-up") << false << true << 3;
        QTest::newRow("P only: the second stretch as wide as the rest") << true << false << 5;
        QTest::newRow("both: P's second stretch thinner over Q's") << true << true << 3;
    }

    void drawsTheChosenWalkers() {
        QFETCH(bool, p);
        QFETCH(bool, q);
        QFETCH(int, secondWidth);
        Classroom room;
        Form1 &f = room.form();
        room.choose(p, q);
        const TestKit::Rendering picture = room.press();
        QCOMPARE(endsOf(*f.Line9), p ? firstWalk : parkedP1);
        QCOMPARE(endsOf(*f.Line11), p ? rest : parkedP2);
        QCOMPARE(endsOf(*f.Line12), p ? secondWalk : parkedP3);
        QCOMPARE(endsOf(*f.Line10), q ? wholeQ : parkedQ);
        QCOMPARE(f.Line12->borderWidth(), secondWidth);
        QCOMPARE(f.StepCounter, std::int16_t(99));
        // No marker, time or indicator moves.
        QCOMPARE(f.Shape1[0]->top(), 600.0f);
        QCOMPARE(f.Shape1[1]->top(), 600.0f);
        QCOMPARE(f.Text1->text(), QStringLiteral("0.0"));
        QCOMPARE(room.seam.passes(), 0);

        const QColor black(Qt::black), red(0xFF, 0, 0);
        for (double t : {0.2, 0.5, 0.8}) {
            QCOMPARE(colourAlong(picture, firstWalk, t) == black, p);
            QCOMPARE(colourAlong(picture, rest, t) == black, p);
            // Q's line lies behind P's: look at its first stretch, where P is apart.
            QCOMPARE(colourAlong(picture, {70, 505, 320, 304.5}, t) == red, q);
        }
        if (p) {
            QCOMPARE(colourAlong(picture, secondWalk, 0.5), black);
            // 2 px across the middle: inside a 5-px line, outside a 3-px one.
            QCOMPARE(graphPixel(picture, 445, 206) == black, secondWidth == 5);
            QCOMPARE(graphPixel(picture, 445, 206) == red, q);
        }
    }

    void pressingTwiceGivesTheSamePicture() {
        Classroom room;
        room.choose(true, true);
        const QImage once = room.press();
        QCOMPARE(room.press(), once);
    }

    void tickingAfterThePressChangesNothing() {
        Classroom room;
        Form1 &f = room.form();
        room.press();
        const QImage drawn = room.graphArea();
        f.Check7[0]->click();
        f.Check7[1]->click();
        QCOMPARE(room.graphArea(), drawn);
    }

    void graphSwitchIsNotConsulted() {
        Classroom room;
        room.choose(true, true);
        room.press();
        const QImage withSwitch = room.graphArea();
        room.form().Check5->setChecked(false);
        room.press();
        QCOMPARE(room.graphArea(), withSwitch);
    }

    void penWritingStaysAndThePenIsBackAtRedThin() {
        Classroom room;
        Form1 &f = room.form();
        f.Option1[6]->click();
        f.graph()->drawSurfaceLine(QPointF(500, 300), QPointF(600, 300), QColor(0, 0, 255));
        const TestKit::Rendering picture = room.press();
        QCOMPARE(graphPixel(picture, 550, 300), QColor(0, 0, 255));
        QVERIFY(f.Option1[0]->isChecked());
        QCOMPARE(f.PenColor, std::int16_t(12));
    }

    void pressedInsideAManualRunsWait_data() {
        QTest::addColumn<int>("atStep");
        QTest::addColumn<bool>("atPause");
        QTest::addColumn<int>("nextStep");
        QTest::addColumn<int>("firstWait");
        QTest::newRow("during a delay in the first walk: the rest follows, its pause passes")
            << 520 << false << 400 << 350;
        QTest::newRow("at the pause of 5.0: the pause ends, the rest's pause waits")
            << 550 << true << 400 << 400;
        QTest::newRow("during a delay in the rest: the second walk follows, its pause passes")
            << 380 << false << 350 << 300;
    }

    void pressedInsideAManualRunsWait() {
        QFETCH(int, atStep);
        QFETCH(bool, atPause);
        QFETCH(int, nextStep);
        QFETCH(int, firstWait);
        Classroom room;
        Form1 &f = room.form();
        QList<int> waits, after;
        bool pressed = false;
        room.seam.when(
            [&] {
                return f.StepCounter == atStep && (room.seam.sleepLimits().back() < 0) == atPause;
            },
            [&] {
                f.Command7->click();
                pressed = true;
                // Reset and drawn in one go, the counter past the end.
                QCOMPARE(f.StepCounter, std::int16_t(99));
                QCOMPARE(endsOf(*f.Line10), wholeQ);
                QCOMPARE(f.Shape1[0]->top(), 600.0f);
                QVERIFY(!f.Command6->isEnabled());
            });
        room.seam.whenever(
            [&] { return room.seam.sleepLimits().back() < 0 && f.Command6->isEnabled(); },
            [&] {
                waits << f.StepCounter;
                f.Command6->click();
            });
        room.seam.whenever([&] { return pressed && f.StepCounter != 99; },
                           [&] {
                               if (after.isEmpty() || after.back() != f.StepCounter)
                                   after << f.StepCounter;
                           });
        f.Command4->click();
        room.finish();
        QVERIFY(pressed);
        QCOMPARE(after.value(0), nextStep);
        const auto later =
            std::find_if(waits.begin(), waits.end(), [&](int w) { return w < atStep; });
        QCOMPARE(later == waits.end() ? -1 : *later, firstWait);
        QCOMPARE(f.StepCounter, std::int16_t(99));
        // The run drew the second walk after the instant graph had drawn it all.
        QCOMPARE(endsOf(*f.Line12), secondWalk);
    }
};

QTEST_MAIN(TestInstantGraph)
#include "tst_instantgraph.moc"
