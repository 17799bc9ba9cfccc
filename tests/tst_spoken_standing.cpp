#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "JourneyModel.h"
#include "Runs.h"
#include "ScriptedLesson.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(FaceButton *Form1::*)
Q_DECLARE_METATYPE(std::function<void(Form1 &)>)

namespace {

// What the graph area shows a screen reader, and what the focused control tells it ("次:
// 5.0分：…"), noted at every pass of event processing whenever it has changed, and the sentence
// checked against the gap value box at each pause where a run waits.
struct Listening : ScriptedLesson {
    Listening() {
        seam.whenever([] { return true; }, [this] { note(); });
    }

    void note() {
        const QString now = form().graph()->accessibleDescription();
        if (heard.isEmpty() || heard.back() != now)
            heard << now;
        const QWidget *focus = form().focusWidget();
        if (focus && !focus->accessibleDescription().isEmpty()) {
            const QString said = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(focus))
                                     ->text(QAccessible::Name) +
                                 ": " + focus->accessibleDescription();
            if (told.isEmpty() || told.back() != said)
                told << said;
        }
    }

    void pressNextAtEveryPause(std::function<void()> before = {}) {
        ScriptedLesson::pressNextAtEveryPause([this, before] {
            const QString said = form().graph()->accessibleDescription();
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
    QStringList told;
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
    }

    void eachRunIsToldOnTheFocusedControl_data() {
        QTest::addColumn<FaceButton * Form1::*>("button");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QStringList>("told");
        const auto on = [](const QString &control, const QStringList &sentences) {
            QStringList said;
            for (const QString &sentence : sentences)
                said << control + ": " + sentence;
            return said;
        };
        const QString pByHand = QStringLiteral("Ｐさん（手動）");
        const QString bothByHand = QStringLiteral("Ｐさん・Ｑさん（手動）");
        // "次" greys at the end of a manual run and the focus goes on to the graph area, which
        // tells the end.
        QTest::newRow("both walkers by hand: named, then every wait on 次, then the end")
            << &Form1::Command5 << "0"
            << on(bothByHand, {"Ｐさん・Ｑさんの手動表示"}) + on("次", bothAtEveryWait.mid(0, 9)) +
                   on("グラフ画面", {bothAtEveryWait.back() + "。おわり"});
        QTest::newRow("P alone by hand")
            << &Form1::Command4 << "0"
            << on(pByHand, {"Ｐさんの手動表示"}) + on("次", pAloneAtEveryWait.mid(0, 9)) +
                   on("グラフ画面", {pAloneAtEveryWait.back() + "。おわり"});
        QTest::newRow("both walkers automatically: named, then quiet until the end")
            << &Form1::Command2 << "1"
            << on("Ｐさん・Ｑさん（自動）",
                  {"Ｐさん・Ｑさんの自動表示", bothAtEveryWait.back() + "。おわり"});
        QTest::newRow("P alone automatically")
            << &Form1::Command1 << "1"
            << on("Ｐさん（自動）", {"Ｐさんの自動表示", pAloneAtEveryWait.back() + "。おわり"});
    }

    void eachRunIsToldOnTheFocusedControl() {
        QFETCH(FaceButton * Form1::*, button);
        QFETCH(QString, speed);
        QFETCH(QStringList, told);
        Listening room;
        room.setSpeed(speed);
        (room.form().*button)->setFocus();
        QWidget *focusAtFirstWait = nullptr;
        room.pressNextAtEveryPause([&room, &focusAtFirstWait] {
            if (!focusAtFirstWait)
                focusAtFirstWait = room.form().focusWidget();
            // The last press ends the run while "次" still has the focus.
            if (room.form().StepCounter == SecondWalk.last)
                room.note();
        });
        room.press(room.form().*button);
        room.note();
        if (focusAtFirstWait)
            QCOMPARE(focusAtFirstWait, room.form().Command6);
        QCOMPARE(room.told, told);
    }

    void theFocusStaysWhereThePupilPutIt() {
        // Moved away from the run's button before its first wait, the focus is left there.
        Listening room;
        room.setSpeed(QStringLiteral("1"));
        room.form().Command5->setFocus();
        room.atStep(590, [&room] { room.form().Check1->setFocus(); });
        room.pressNextAtEveryPause();
        room.press(room.form().Command5);
        QCOMPARE(room.form().focusWidget(), room.form().Check1);
        QVERIFY(room.told.contains(QStringLiteral("位置: ") + bothAtEveryWait.front()));
    }

    void escSaysItStoppedThenWhereThingsStandOnce_data() {
        QTest::addColumn<int>("levels");
        QTest::newRow("one run") << 1;
        QTest::newRow("three runs nested: told once for all") << 3;
    }

    void escSaysItStoppedThenWhereThingsStandOnce() {
        QFETCH(int, levels);
        Listening room;
        room.setSpeed(QStringLiteral("0"));
        room.form().Command5->setFocus();
        int waits = 0;
        room.pressNextAtEveryPause([&room, &waits, levels] {
            if (++waits < levels) {
                // Each nested run is pressed from its button, and pauses at its own first wait.
                room.form().Command5->setFocus();
                room.form().Command5->click();
            } else if (waits == levels) {
                room.told.clear();
                room.lesson.runs().stopAll();
            }
        });
        room.press(room.form().Command5);
        room.note();
        QCOMPARE(room.told,
                 QStringList{QStringLiteral("グラフ画面: 止めました。") + bothAtEveryWait.front()});
    }

    void theInstantGraphTellsWhatItDrew_data() {
        QTest::addColumn<bool>("p");
        QTest::addColumn<bool>("q");
        QTest::addColumn<QString>("said");
        QTest::newRow("both") << true << true
                              << "グラフ表示：Ｐさん 50.0分で3200 m、Ｑさん 50.0分で3200 m";
        QTest::newRow("P alone") << true << false << "グラフ表示：Ｐさん 50.0分で3200 m";
        QTest::newRow("Q alone") << false << true << "グラフ表示：Ｑさん 50.0分で3200 m";
        QTest::newRow("neither") << false << false << "グラフ表示：なし";
    }

    void theInstantGraphTellsWhatItDrew() {
        QFETCH(bool, p);
        QFETCH(bool, q);
        QFETCH(QString, said);
        Listening room;
        room.form().Check7[0]->setChecked(p);
        room.form().Check7[1]->setChecked(q);
        room.form().Command7->setFocus();
        room.form().Command7->click();
        room.note();
        QCOMPARE(room.form().graph()->accessibleDescription(), said);
        QCOMPARE(room.told, QStringList{QStringLiteral("グラフ表示: ") + said});
        // 初期画面 says so where the focus is, and empties the graph area.
        room.form().Command3->setFocus();
        room.form().Command3->click();
        room.note();
        QCOMPARE(room.told.back(), QStringLiteral("初期画面: 初期画面"));
        QCOMPARE(room.form().graph()->accessibleDescription(), QString());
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
        QTest::addColumn<QString>("end");
        QTest::newRow("初期画面") << std::function<void(Form1 &)>([](Form1 &form) {
            form.Command3->click();
        }) << bothAtEveryWait.back();
        // The click gives the graph area the focus, so the end is told there.
        QTest::newRow("a right-click in the graph area")
            << std::function<void(Form1 &)>([](Form1 &form) {
                   QTest::mouseClick(form.graph(), Qt::RightButton, {}, QPoint(300, 300));
               })
            << bothAtEveryWait.back() + "。おわり";
    }

    void aResetEmptiesTheSentence() {
        QFETCH(std::function<void(Form1 &)>, reset);
        QFETCH(QString, end);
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
        expected.back() = end;
        QCOMPARE(room.heard, expected);
    }
};

QTEST_MAIN(TestSpokenStanding)
#include "tst_spoken_standing.moc"
