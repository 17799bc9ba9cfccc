#include "ClassroomKeys.h"
#include "FaceButton.h"
#include "Form1.h"
#include "Lesson.h"
#include "Runs.h"
#include "ScriptedLesson.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

#include <functional>

namespace {

// The scripted lesson, shown and active so that keys reach it.
struct Classroom : ScriptedLesson {
    Classroom() {
        form().show();
        QApplication::setActiveWindow(&form());
    }
    // Esc as the keyboard sends it, to the control with the focus.
    void pressEsc() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }
};

// What the window shows, "次" aside: a manual run greys it as it ends, stopped or not.
QImage lookApartFromNext(Form1 &form) {
    QImage picture = TestKit::render(form);
    const QRect next(form.Command6->mapTo(&form, QPoint(0, 0)), form.Command6->size());
    const qreal ratio = picture.devicePixelRatio();
    for (int y = int(next.top() * ratio); y < int((next.bottom() + 1) * ratio); ++y)
        for (int x = int(next.left() * ratio); x < int((next.right() + 1) * ratio); ++x)
            picture.setPixel(x, y, 0);
    return picture;
}

using Scenario = std::function<void(Classroom &, std::function<void()> esc)>;

} // namespace

Q_DECLARE_METATYPE(Scenario)

class TestStopKey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void escEndsEveryRunWhereItStands_data() {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<int>("step");  // where StepCounter stands when Esc comes
        QTest::addColumn<int>("focus"); // 0 終了, 1 the speed box, 2 the time box

        QTest::newRow("an automatic run waiting out a mistyped half hour a step")
            << Scenario([](Classroom &room, std::function<void()> esc) {
                   room.setSpeed(QStringLiteral("2000000"));
                   room.seam.atPass(1, esc);
                   room.press(room.form().Command1);
               })
            << 600 << 0;
        QTest::newRow("a manual run of both waiting for 次 at 10.0, Esc from the speed box")
            << Scenario([](Classroom &room, std::function<void()> esc) {
                   room.setSpeed(QStringLiteral("0"));
                   room.seam.whenever(
                       [&room] { return room.blockingPass() && room.form().StepCounter == 550; },
                       [&room] { room.form().Command6->click(); });
                   room.seam.when(
                       [&room] { return room.blockingPass() && room.form().StepCounter == 500; },
                       esc);
                   room.press(room.form().Command5);
               })
            << 500 << 1;
        QTest::newRow("an automatic run nested in a manual run's pause, Esc from the time box")
            << Scenario([](Classroom &room, std::function<void()> esc) {
                   room.setSpeed(QStringLiteral("20"));
                   room.seam.when(
                       [&room] { return room.blockingPass() && room.form().StepCounter == 550; },
                       [&room] { room.form().Command2->click(); });
                   room.atStep(580, esc);
                   room.press(room.form().Command4);
               })
            << 580 << 2;
        QTest::newRow("a manual run nested in an automatic run's delay")
            << Scenario([](Classroom &room, std::function<void()> esc) {
                   room.setSpeed(QStringLiteral("20"));
                   room.atStep(590, [&room] {
                       room.setSpeed(QStringLiteral("0"));
                       room.form().Command5->click();
                   });
                   room.seam.when(
                       [&room] { return room.blockingPass() && room.form().StepCounter == 550; },
                       esc);
                   room.press(room.form().Command1);
               })
            << 550 << 0;
    }

    // The waits end at once, no run shows another step, the screen stays as it stands and "次"
    // is greyed; then the window is idle.
    void escEndsEveryRunWhereItStands() {
        QFETCH(Scenario, scenario);
        QFETCH(int, step);
        QFETCH(int, focus);
        Classroom room;
        QVERIFY(QTest::qWaitForWindowActive(&room.form()));
        QWidget *focused[] = {room.form().end, room.form().Combo1, room.form().Text1};
        focused[focus]->setFocus();

        QImage atEsc;
        int passesAtEsc = -1;
        int runsAtEsc = 0;
        scenario(room, [&] {
            atEsc = lookApartFromNext(room.form());
            runsAtEsc = room.lesson.runs().running();
            room.pressEsc();
            passesAtEsc = room.seam.passes();
        });

        QVERIFY2(passesAtEsc > 0, "Esc was never pressed");
        QVERIFY(runsAtEsc > 0);
        QCOMPARE(room.lesson.runs().running(), 0);
        QCOMPARE(room.seam.passes(), passesAtEsc);
        QCOMPARE(room.form().StepCounter, std::int16_t(step));
        QVERIFY(!room.form().Command6->isEnabled());
        QCOMPARE(lookApartFromNext(room.form()), atEsc);
    }

    void escWithNoRunGoingChangesNothing() {
        Classroom room;
        QVERIFY(QTest::qWaitForWindowActive(&room.form()));
        room.form().Command7->click();
        room.form().Command6->setEnabled(true);
        const QImage before = TestKit::render(room.form());
        const std::int16_t counter = room.form().StepCounter;
        room.pressEsc();
        QVERIFY(!room.lesson.keys().escape());
        QCOMPARE(TestKit::render(room.form()), before);
        QCOMPARE(room.form().StepCounter, counter);
        QCOMPARE(room.seam.passes(), 0);
    }

    // A run started after the press, in the same pass as the Esc or later, plays whole.
    void aRunStartedAfterEscPlaysWhole_data() {
        QTest::addColumn<bool>("samePass");
        QTest::newRow("in the pass of the Esc, inside the stopped run") << true;
        QTest::newRow("once the stopped run has returned") << false;
    }

    void aRunStartedAfterEscPlaysWhole() {
        QFETCH(bool, samePass);
        Classroom room;
        QVERIFY(QTest::qWaitForWindowActive(&room.form()));
        room.setSpeed(QStringLiteral("20"));
        QSet<int> stepsAfter;
        // The steps of the run started after the Esc, beside the stopped one or alone.
        const auto noteStep = [&] {
            if (room.lesson.runs().running() == (samePass ? 2 : 1))
                stepsAfter << room.form().StepCounter;
        };
        room.atStep(500, [&] {
            room.pressEsc();
            if (samePass) {
                room.seam.whenever([] { return true; }, noteStep);
                room.form().Command2->click();
            }
        });
        room.press(room.form().Command1);
        if (!samePass) {
            QCOMPARE(room.form().StepCounter, std::int16_t(500));
            room.seam.whenever([] { return true; }, noteStep);
            room.press(room.form().Command2);
        }
        QCOMPARE(stepsAfter.size(), 501);
        QCOMPARE(room.form().StepCounter, std::int16_t(99));
        QCOMPARE(room.form().Text1->text(), QStringLiteral(" 50.0"));
        QCOMPARE(room.lesson.runs().running(), 0);
    }

    // While the input method composes in the speed box, Esc drops the composition and the
    // run goes on; the next Esc stops it.
    void escWhileComposingOnlyCancelsTheComposition() {
        Classroom room;
        QVERIFY(QTest::qWaitForWindowActive(&room.form()));
        room.setSpeed(QStringLiteral("20"));
        QComboBox *box = room.form().Combo1;
        // Where the field's cursor stands.
        const auto cursorX = [box] {
            return box->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRectF().x();
        };
        qreal plain = 0, composing = 0, cancelled = 0;
        int runsAfterFirstEsc = 0;
        room.atStep(590, [&] {
            box->setFocus();
            plain = cursorX();
            QInputMethodEvent preedit(QStringLiteral("にじゅう"), {});
            QCoreApplication::sendEvent(box, &preedit);
            composing = cursorX();
            room.pressEsc();
            cancelled = cursorX();
            runsAfterFirstEsc = room.lesson.runs().running();
        });
        room.atStep(580, [&] { room.pressEsc(); });
        room.press(room.form().Command1);

        // The cursor stands after the composed text while it is there, and back after "20"
        // (give or take the field's scrolling) once the composition is dropped.
        QVERIFY2(composing > plain + 20,
                 qPrintable(QStringLiteral("%1 %2").arg(plain).arg(composing)));
        QVERIFY2(qAbs(cancelled - plain) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(plain).arg(cancelled)));
        QCOMPARE(runsAfterFirstEsc, 1);
        QCOMPARE(box->currentText(), QStringLiteral("20"));
        QCOMPARE(room.form().StepCounter, std::int16_t(580));
    }
};

QTEST_MAIN(TestStopKey)
#include "tst_stop_key.moc"
