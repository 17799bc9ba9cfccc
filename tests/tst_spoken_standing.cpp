#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "ScriptedLesson.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(FaceButton *Form1::*)
Q_DECLARE_METATYPE(std::function<void(Form1 &)>)

namespace {

// What a screen reader focused on the graph area would find there, noted at every pass of event
// processing whenever it has changed, and checked against "次" and the gap value box at each
// pause where a run waits.
struct Listening : ScriptedLesson {
    Listening() {
        seam.whenever([] { return true; }, [this] { note(); });
    }

    void note() {
        const QString now = form().graph()->accessibleDescription();
        if (heard.isEmpty() || heard.back() != now)
            heard << now;
    }

    void pressNextAtEveryPause(std::function<void()> before = {}) {
        ScriptedLesson::pressNextAtEveryPause([this, before] {
            const QString said = form().graph()->accessibleDescription();
            if (form().Command6->accessibleDescription() != said)
                mismatches
                    << QStringLiteral("次 says %1").arg(form().Command6->accessibleDescription());
            // Both walkers: the gap in the sentence is the number the gap value box shows.
            if (said.contains(QStringLiteral("差")) &&
                !said.endsWith(QStringLiteral("差 %1 m").arg(form().Text3->text().trimmed())))
                mismatches
                    << QStringLiteral("%1 beside the gap box's %2").arg(said, form().Text3->text());
            if (before)
                before();
        });
    }

    QStringList heard;
    QStringList mismatches;
};

const QStringList bothAtEveryWait = {
    "5.0分：Ｐさん 400 m、Ｑさん 320 m、差 80 m",
    "10.0分：Ｐさん 800 m、Ｑさん 640 m、差 160 m",
    "15.0分：Ｐさん 1200 m、Ｑさん 960 m、差 240 m",
    "20.0分：Ｐさん 1600 m、Ｑさん 1280 m、差 320 m",
    "25.0分：Ｐさん 1600 m、Ｑさん 1600 m、差 0 m",
    "30.0分：Ｐさん 1920 m、Ｑさん 1920 m、差 0 m",
    "35.0分：Ｐさん 2240 m、Ｑさん 2240 m、差 0 m",
    "40.0分：Ｐさん 2560 m、Ｑさん 2560 m、差 0 m",
    "45.0分：Ｐさん 2880 m、Ｑさん 2880 m、差 0 m",
    "50.0分：Ｐさん 3200 m、Ｑさん 3200 m、差 0 m",
};

const QStringList pAloneAtEveryWait = {
    "5.0分：Ｐさん 400 m",   "10.0分：Ｐさん 800 m",  "15.0分：Ｐさん 1200 m",
    "20.0分：Ｐさん 1600 m", "25.0分：Ｐさん 1600 m", "30.0分：Ｐさん 1920 m",
    "35.0分：Ｐさん 2240 m", "40.0分：Ｐさん 2560 m", "45.0分：Ｐさん 2880 m",
    "50.0分：Ｐさん 3200 m",
};

QStringList silenceThen(const QStringList &sentences) {
    return QStringList{QString()} + sentences;
}

} // namespace

class TestSpokenStanding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void eachRunSpeaksWhereItWaitsAndWhereItEnds_data() {
        QTest::addColumn<FaceButton * Form1::*>("button");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("both walkers by hand: every wait, not the pause at 0.0, and the end")
            << &Form1::Command5 << "0" << silenceThen(bothAtEveryWait);
        QTest::newRow("P alone by hand: P's distance only")
            << &Form1::Command4 << "0" << silenceThen(pAloneAtEveryWait);
        QTest::newRow("both walkers automatically: nothing until the end")
            << &Form1::Command2 << "1" << silenceThen({bothAtEveryWait.back()});
        QTest::newRow("P alone automatically: nothing until the end")
            << &Form1::Command1 << "1" << silenceThen({pAloneAtEveryWait.back()});
    }

    void eachRunSpeaksWhereItWaitsAndWhereItEnds() {
        QFETCH(FaceButton * Form1::*, button);
        QFETCH(QString, speed);
        QFETCH(QStringList, heard);
        Listening room;
        room.setSpeed(speed);
        room.form().Check6->setChecked(true);
        room.pressNextAtEveryPause();
        room.press(room.form().*button);
        room.note();
        QCOMPARE(room.heard, heard);
        QCOMPARE(room.mismatches, QStringList());
        QCOMPARE(room.form().Command6->accessibleDescription(), heard.back());
    }

    void aPauseThatPassesAtOnceSaysNothing() {
        // Two presses of "次" between the waits at 5.0 and 10.0 let the pause at 10.0 pass.
        Listening room;
        // A speed above 0 serves events at every step, where the presses come.
        room.setSpeed(QStringLiteral("1"));
        room.pressNextAtEveryPause();
        room.atStep(520, [&room] {
            room.form().Command6->click();
            room.form().Command6->click();
        });
        room.press(room.form().Command5);
        room.note();
        QStringList expected = silenceThen(bothAtEveryWait);
        expected.removeAt(2);
        QCOMPARE(room.heard, expected);
    }

    void aResetEmptiesTheSentence_data() {
        QTest::addColumn<std::function<void(Form1 &)>>("reset");
        QTest::newRow("初期画面") << std::function<void(Form1 &)>(
            [](Form1 &form) { form.Command3->click(); });
        QTest::newRow("a right-click in the graph area")
            << std::function<void(Form1 &)>([](Form1 &form) {
                   QTest::mouseClick(form.graph(), Qt::RightButton, {}, QPoint(300, 300));
               });
    }

    void aResetEmptiesTheSentence() {
        QFETCH(std::function<void(Form1 &)>, reset);
        Listening room;
        room.setSpeed(QStringLiteral("0"));
        // While the run waits at 10.0, the screen is reset: the wait ends, "次" is disabled,
        // and the run goes on to its next wait at 15.0.
        room.pressNextAtEveryPause([&room, reset] {
            if (room.form().StepCounter == 500) {
                reset(room.form());
                room.note();
            }
        });
        room.press(room.form().Command5);
        room.note();
        QStringList expected = silenceThen(bothAtEveryWait);
        expected.insert(3, QString());
        QCOMPARE(room.heard, expected);
    }
};

QTEST_MAIN(TestSpokenStanding)
#include "tst_spoken_standing.moc"
