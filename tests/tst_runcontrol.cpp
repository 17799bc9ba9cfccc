#include "FaceButton.h"
#include "Form1.h"
#include "Lesson.h"
#include "Runs.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "ScriptedLesson.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QComboBox>
#include <QtTest>

#include <memory>

namespace {

using Steps = QList<int>;

// Presses "次" whenever a manual run blocks at a pause, noting the step it waits after.
struct Classroom : ScriptedLesson {
    void pressNextAtEveryPause(Steps &waits) {
        ScriptedLesson::pressNextAtEveryPause([this, &waits] { waits << form().StepCounter; });
    }
};

const Steps everyPause{550, 500, 450, 400, 350, 300, 250, 200, 150};

} // namespace

class TestRunControl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void displaySpeedIsReadAtEveryStep_data() {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("a listed speed waits that long") << "20" << 20;
        QTest::newRow("zero waits not at all") << "0" << 0;
        QTest::newRow("an empty box waits not at all") << "" << 0;
        QTest::newRow("letters wait not at all") << "abc" << 0;
        QTest::newRow("a negative speed waits not at all") << "-7" << 0;
        QTest::newRow("a half rounds down to the even 2") << "2.5" << 2;
        QTest::newRow("a half rounds up to the even 4") << "3.5" << 4;
        QTest::newRow("a blank between digits is ignored") << "1 0" << 10;
        QTest::newRow("an exponent counts") << "1e1" << 10;
        QTest::newRow("a speed beyond the 32-bit range saturates") << "9e999" << 2147483647;
    }

    // Every step waits exactly what the box asks, on the run's own clock, in one pass.
    void displaySpeedIsReadAtEveryStep() {
        QFETCH(QString, speed);
        QFETCH(int, waitMs);
        Classroom room;
        room.setSpeed(speed);
        room.press(room.form().Command1);
        const std::uint32_t elapsed = room.seam.now();
        if (waitMs == 0) {
            QCOMPARE(room.seam.passes(), 0);
            QCOMPARE(elapsed, 0u);
            return;
        }
        QCOMPARE(room.seam.sleepLimits(), std::vector<int>(501, waitMs));
        QCOMPARE(elapsed, std::uint32_t(501u * std::uint32_t(waitMs)));
    }

    void automaticRunAtSpeedZeroServesNoEvent_data() {
        QTest::addColumn<FaceButton * Form1::*>("button");
        QTest::newRow("P alone") << &Form1::Command1;
        QTest::newRow("P and Q") << &Form1::Command2;
    }

    void automaticRunAtSpeedZeroServesNoEvent() {
        QFETCH(FaceButton * Form1::*, button);
        Classroom room;
        room.setSpeed("0");
        (room.form().*button)->click();
        // It has ended within the press: nothing was left for the event loop.
        QCOMPARE(room.lesson.runs().running(), 0);
        QCOMPARE(room.seam.passes(), 0);
        QCOMPARE(room.form().StepCounter, std::int16_t(99));
        QCOMPARE(room.form().Text1->text(), QStringLiteral(" 50.0"));
        QVERIFY(!room.form().Command6->isEnabled());
    }

    void automaticRunWaitsEveryStep() {
        Classroom room;
        room.setSpeed("20");
        QList<int> stepsSeen;
        room.seam.whenever([] { return true; },
                           [&] {
                               if (stepsSeen.isEmpty() ||
                                   stepsSeen.back() != room.form().StepCounter)
                                   stepsSeen << room.form().StepCounter;
                           });
        // A new speed counts from the next step's delay.
        room.seam.when([&] { return room.form().StepCounter == 300; }, [&] { room.setSpeed("5"); });
        const std::uint32_t start = room.seam.now();
        room.press(room.form().Command1);
        QCOMPARE(stepsSeen.size(), 501);
        QCOMPARE(stepsSeen.front(), 600);
        QCOMPARE(stepsSeen.back(), 100);
        const std::uint32_t elapsed = room.seam.now() - start;
        const std::uint32_t asked = 301 * 20 + 200 * 5;
        QVERIFY2(elapsed >= asked && elapsed <= asked + 501 * 2,
                 qPrintable(QString::number(elapsed)));
        QVERIFY(!room.form().Command6->isEnabled());
    }

    void manualRunStopsAtEveryFiveMinutes_data() {
        QTest::addColumn<FaceButton * Form1::*>("button");
        QTest::addColumn<QString>("speed");
        QTest::newRow("P alone at speed 20") << &Form1::Command4 << "20";
        QTest::newRow("P and Q at speed 20") << &Form1::Command5 << "20";
        QTest::newRow("P alone at speed 0 still pauses") << &Form1::Command4 << "0";
    }

    void manualRunStopsAtEveryFiveMinutes() {
        QFETCH(FaceButton * Form1::*, button);
        QFETCH(QString, speed);
        Classroom room;
        room.setSpeed(speed);
        Steps waits;
        QStringList shown;
        room.seam.whenever([&] { return room.blockingPass(); },
                           [&] { shown << room.form().Text1->text(); });
        room.pressNextAtEveryPause(waits);
        // The pause at 0.0 takes one pass of only what is pending, since NextFlag is still set.
        room.seam.when([&] { return room.form().StepCounter == 599; },
                       [&] { QVERIFY(room.form().Command6->isEnabled()); });
        room.press(room.form().*button);
        QCOMPARE(waits, everyPause);
        QCOMPARE(shown, (QStringList{" 5.0", " 10.0", " 15.0", " 20.0", " 25.0", " 30.0", " 35.0",
                                     " 40.0", " 45.0"}));
        QVERIFY(!room.form().Command6->isEnabled());
        QCOMPARE(room.form().StepCounter, std::int16_t(99));
        QCOMPARE(room.form().NextFlag, std::int16_t(0));
        if (speed == "0") {
            // Only the pauses serve events: one pending-only pass at 0.0, and at every later
            // pause a pending-only pass then one that blocks until "次".
            QCOMPARE(room.seam.passes(), 1 + 2 * 9);
            const std::vector<int> &limits = room.seam.sleepLimits();
            QCOMPARE(std::vector<int>(limits.begin(), limits.begin() + 3),
                     (std::vector<int>{0, 0, -1}));
        }
    }

    void pressesOfNextBetweenPausesCountAsOne_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<Steps>("waits");
        QTest::newRow("one press lets the pause at 10.0 pass") << 1 << Steps{550, 450, 400};
        QTest::newRow("two presses still let only the pause at 10.0 pass")
            << 2 << Steps{550, 450, 400};
    }

    void pressesOfNextBetweenPausesCountAsOne() {
        QFETCH(int, presses);
        QFETCH(Steps, waits);
        Classroom room;
        Steps seen;
        room.pressNextAtEveryPause(seen);
        room.seam.when([&] { return room.form().StepCounter == 530; },
                       [&] {
                           for (int k = 0; k < presses; ++k)
                               room.form().Command6->click();
                       });
        room.press(room.form().Command4);
        QCOMPARE(seen.mid(0, 3), waits);
    }

    void initialScreenAtAPauseLetsTheRunGoOn() {
        Classroom room;
        Form1 &f = room.form();
        Steps waits;
        room.seam.when([&] { return room.blockingPass() && f.StepCounter == 500; },
                       [&] {
                           f.Command3->click();
                           QCOMPARE(f.Text1->text(), QStringLiteral("0.0"));
                           QCOMPARE(f.Shape1[0]->top(), 600.0f);
                           QVERIFY(!f.Command6->isEnabled());
                       });
        room.seam.when([&] { return f.StepCounter == 499; },
                       [&] {
                           QCOMPARE(f.Text1->text(), QStringLiteral(" 10.1"));
                           QCOMPARE(f.Shape1[0]->top(), 499.0f);
                           QVERIFY(!f.Command6->isEnabled());
                       });
        room.pressNextAtEveryPause(waits);
        room.press(f.Command4);
        // The reset ended the pause at 10.0; "次" came back with the pause at 15.0.
        QCOMPARE(waits, (Steps{550, 450, 400, 350, 300, 250, 200, 150}));
    }

    void runStartedInsideAManualRunEndsItsPhase_data() {
        QTest::addColumn<FaceButton * Form1::*>("nested");
        QTest::addColumn<int>("atStep");
        QTest::addColumn<bool>("atPause");
        QTest::addColumn<Steps>("waits");
        QTest::newRow("automatic P during a delay in the first walk: 20.0 passes at once")
            << &Form1::Command1 << 520 << false << Steps{550, 350, 300, 250, 200, 150};
        QTest::newRow("automatic P at the pause of 5.0: 20.0 waits")
            << &Form1::Command1 << 550 << true << Steps{400, 350, 300, 250, 200, 150};
        QTest::newRow("automatic P and Q during a delay in the rest")
            << &Form1::Command2 << 380 << false << Steps{550, 500, 450, 400, 300, 250, 200, 150};
        QTest::newRow("the instant graph at the pause of 10.0")
            << &Form1::Command7 << 500 << true << Steps{550, 400, 350, 300, 250, 200, 150};
    }

    void runStartedInsideAManualRunEndsItsPhase() {
        QFETCH(FaceButton * Form1::*, nested);
        QFETCH(int, atStep);
        QFETCH(bool, atPause);
        QFETCH(Steps, waits);
        Classroom room;
        Form1 &f = room.form();
        Steps seen;
        Steps shownAfter;
        bool nestedDone = false;
        room.seam.when([&] { return f.StepCounter == atStep && room.blockingPass() == atPause; },
                       [&] {
                           // The nested one plays on top; its return hands the window back.
                           QObject::connect(&room.lesson.runs(), &Runs::returned, &f, [&] {
                               if (nestedDone)
                                   return;
                               QCOMPARE(f.StepCounter, std::int16_t(99));
                               QCOMPARE(room.lesson.runs().running(), 1);
                               nestedDone = true;
                           });
                           (f.*nested)->click();
                       });
        room.seam.whenever([&] { return nestedDone && f.StepCounter != 99; },
                           [&] {
                               if (shownAfter.isEmpty() || shownAfter.back() != f.StepCounter)
                                   shownAfter << f.StepCounter;
                           });
        room.pressNextAtEveryPause(seen);
        room.press(f.Command4);
        QVERIFY(nestedDone);
        QCOMPARE(seen, waits);
        // The interrupted run goes on from the first step of its next phase, if any.
        const int next = atStep > 400 ? 400 : atStep > 350 ? 350 : -1;
        QCOMPARE(shownAfter.value(0, -1), next);
        QVERIFY(!f.Command6->isEnabled());
        QCOMPARE(f.StepCounter, std::int16_t(99));
    }

    // Runs pressed one on top of another, automatic and manual, all unwind to the end.
    void runsNestManyLevelsDeep() {
        Classroom room;
        Form1 &f = room.form();
        const int levels = 150;
        int started = 1;
        room.seam.whenever([&] { return started < levels; },
                           [&] {
                               ++started;
                               (started % 2 ? f.Command1 : f.Command5)->click();
                           });
        room.seam.whenever([&] { return room.blockingPass(); }, [&] { f.Command6->click(); });
        room.press(f.Command2);
        QCOMPARE(started, levels);
        QCOMPARE(room.lesson.runs().deepest(), std::size_t(levels));
        QCOMPARE(f.StepCounter, std::int16_t(99));
        QVERIFY(!f.Command6->isEnabled());
    }
};

QTEST_MAIN(TestRunControl)
#include "tst_runcontrol.moc"
