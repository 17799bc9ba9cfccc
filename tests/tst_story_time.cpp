#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "Runs.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "ScriptedLesson.h"
#include "SidePanel.h"
#include "SidePanelControl.h"
#include "StandingSentence.h"
#include "StoryTime.h"
#include "SystemInput.h"
#include "TableOfValues.h"
#include "TestKit.h"
#include "TextBox.h"
#include "TimeControls.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

// Every value a run or a move leaves on the window, as text, so a differing entry names itself.
using Picture = std::map<QString, QString>;

QString num(double v) {
    return QString::number(float(v), 'g', 9);
}

QString strokeOf(const SceneLine &l) {
    const QLineF e = TestKit::endsOf(l);
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(num(e.x1()), num(e.y1()), num(e.x2()), num(e.y2()));
}

QString box(const TextBox &b) {
    return QStringLiteral("\"%1\" at (%2, %3)").arg(b.text(), num(b.left()), num(b.top()));
}

Picture capture(Lesson &lesson) {
    Form1 &f = lesson.form();
    Picture picture{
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
    const TableOfValues &table = lesson.sidePanel().table();
    for (int row = 0; row < TableOfValues::rowCount; ++row)
        for (int column = 0; column < TableOfValues::columnCount; ++column)
            picture[QStringLiteral("table %1,%2").arg(row).arg(column)] =
                QString::fromStdString(table.text(row, column));
    picture["table highlighted"] = QString::number(table.highlighted().value_or(-1));
    return picture;
}

QString differences(const Picture &actual, const Picture &expected) {
    QStringList out;
    for (const auto &[name, value] : expected)
        if (actual.at(name) != value)
            out << QStringLiteral("%1 is %2, expected %3").arg(name, actual.at(name), value);
    return out.join(QStringLiteral("; "));
}

// The five-minute marks as steps, and a step as minutes.
int stepAt(double minutes) {
    return 600 - int(std::lround(minutes * 10));
}

// A lesson shown and active on the scripted clock, so the window's keys reach it, recording
// what every step writes.
struct KeyedLesson : ScriptedLesson {
    KeyedLesson() {
        form().show();
        QApplication::setActiveWindow(&form());
        tickEverySwitch();
        QObject::connect(&form(), &Form1::stepShown, &form(), [this](Walkers, int step) {
            steps.push_back({step, capture(lesson)});
        });
    }
    void key(Qt::Key key) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &form(), key);
    }
    QString shown() { return form().Text1->text().trimmed(); }

    std::vector<std::pair<int, Picture>> steps;
};

// What a fresh manual run writes at each step, "次" pressed at every pause.
std::vector<std::pair<int, Picture>> freshManualRun(bool both) {
    KeyedLesson fresh;
    fresh.pressNextAtEveryPause();
    fresh.press(both ? fresh.form().Command5 : fresh.form().Command4);
    return fresh.steps;
}

} // namespace

class StoryTimeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void everyMomentLooksAsARunLeavesIt_data() {
        QTest::addColumn<bool>("both");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("P alone with every switch ticked") << false << true;
        QTest::newRow("P and Q with every switch ticked") << true << true;
        QTest::newRow("P alone with no switch ticked") << false << false;
        QTest::newRow("P and Q with no switch ticked") << true << false;
    }

    void everyMomentLooksAsARunLeavesIt() {
        QFETCH(bool, both);
        QFETCH(bool, ticked);
        ScriptedLesson room;
        Form1 &f = room.form();
        if (ticked)
            room.tickEverySwitch();
        // What each step of a fresh run leaves, recorded as the run goes.
        std::map<int, Picture> afterStep;
        QObject::connect(&f, &Form1::stepShown, &f,
                         [&](Walkers, int step) { afterStep[step] = capture(room.lesson); });
        room.press(both ? f.Command2 : f.Command1);
        QCOMPARE(afterStep.size(), std::size_t{501});

        // Every moment, from every kind of moment before it: shuffled, so a move is seen to
        // clear what the moment before it left.
        std::vector<int> steps;
        for (int step = 600; step >= 100; --step)
            steps.push_back(step);
        std::shuffle(steps.begin(), steps.end(), std::mt19937(28));
        StoryTime &time = room.lesson.storyTime();
        for (int step : steps) {
            time.show(step);
            const QString wrong = differences(capture(room.lesson), afterStep.at(step));
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(QStringLiteral("step %1: %2").arg(step).arg(wrong)));
        }
    }

    void aMovedPauseGoesOnAsARunThatReachedItsMark_data() {
        QTest::addColumn<bool>("both");
        QTest::addColumn<int>("pauseAt");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("goOn"); // the key that presses "次" then
        QTest::addColumn<QString>("shownAfterMove");
        QTest::addColumn<int>("nextPause");
        QTest::newRow("from 15 back twice to 5, on to the pause at 10")
            << true << stepAt(15) << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp} << 0 << "5.0"
            << stepAt(10);
        QTest::newRow("from 30 back three times into the first walk, P alone")
            << false << stepAt(30) << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp}
            << 0 << "15.0" << stepAt(20);
        QTest::newRow("from 15 forward twice to 25, the remote's forward button goes on")
            << true << stepAt(15) << QList<int>{Qt::Key_Right, Qt::Key_Right}
            << int(Qt::Key_PageDown) << "25.0" << stepAt(30);
        QTest::newRow("from 20 back with ← and forward with → to the same mark")
            << true << stepAt(20) << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Right} << 0
            << "15.0" << stepAt(20);
        QTest::newRow("from 10 to the start with Home")
            << false << stepAt(10) << QList<int>{Qt::Key_Home} << 0 << "0.0" << stepAt(5);
    }

    void aMovedPauseGoesOnAsARunThatReachedItsMark() {
        QFETCH(bool, both);
        QFETCH(int, pauseAt);
        QFETCH(QList<int>, keys);
        QFETCH(int, goOn);
        QFETCH(QString, shownAfterMove);
        QFETCH(int, nextPause);
        const auto fresh = freshManualRun(both);

        KeyedLesson room;
        Form1 &f = room.form();
        std::vector<int> pauses;
        std::size_t movedAfter = 0;
        int mark = 0;
        room.seam.whenever([&] { return room.blockingPass() && f.Command6->isEnabled(); },
                           [&] {
                               pauses.push_back(f.StepCounter);
                               if (f.StepCounter == pauseAt && movedAfter == 0) {
                                   for (int key : keys)
                                       room.key(Qt::Key(key));
                                   QCOMPARE(room.shown(), shownAfterMove);
                                   mark = f.StepCounter;
                                   movedAfter = room.steps.size();
                                   if (goOn) {
                                       room.key(Qt::Key(goOn));
                                       return;
                                   }
                               }
                               f.Command6->click();
                           });
        f.setFocus();
        room.press(both ? f.Command5 : f.Command4);
        QVERIFY(movedAfter > 0);
        QCOMPARE(mark, 600 - int(std::lround(shownAfterMove.toDouble() * 10)));
        // The pause after the move is the next mark's.
        const auto after = std::find(pauses.begin(), pauses.end(), pauseAt);
        QVERIFY(after != pauses.end() && after + 1 != pauses.end());
        QCOMPARE(*(after + 1), nextPause);
        // Step for step, what the moved run writes is what a fresh run writes from the mark.
        const auto from = std::find_if(fresh.begin(), fresh.end(),
                                       [mark](const auto &s) { return s.first == mark - 1; });
        QCOMPARE(room.steps.size() - movedAfter, std::size_t(fresh.end() - from));
        for (std::size_t k = movedAfter; k < room.steps.size(); ++k) {
            const auto &[step, picture] = room.steps[k];
            const auto &[freshStep, freshPicture] = *(from + (k - movedAfter));
            QCOMPARE(step, freshStep);
            const QString wrong = differences(picture, freshPicture);
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(QStringLiteral("step %1: %2").arg(step).arg(wrong)));
        }
        QVERIFY(!f.Command6->isEnabled());
    }

    void keysDoNothingWhileARunStepsAndMoveAfterEsc() {
        KeyedLesson room;
        Form1 &f = room.form();
        f.setFocus();
        room.atStep(stepAt(10), [&] {
            for (Qt::Key key : {Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Home,
                                Qt::Key_End, Qt::Key_PageDown})
                room.key(key);
            QCOMPARE(room.shown(), QStringLiteral("10.0"));
            room.key(Qt::Key_Escape);
        });
        room.press(f.Command2);
        QCOMPARE(room.shown(), QStringLiteral("10.0"));
        room.key(Qt::Key_Left);
        QCOMPARE(room.shown(), QStringLiteral("5.0"));
        room.key(Qt::Key_PageDown);
        QCOMPARE(room.shown(), QStringLiteral("10.0"));
        room.key(Qt::Key_End);
        QCOMPARE(room.shown(), QStringLiteral("50.0"));
        room.key(Qt::Key_Right);
        QCOMPARE(room.shown(), QStringLiteral("50.0"));
        room.key(Qt::Key_Home);
        QCOMPARE(room.shown(), QStringLiteral("0.0"));
        room.key(Qt::Key_Left);
        QCOMPARE(room.shown(), QStringLiteral("0.0"));
    }

    void keysQueuedDuringARunAtZeroActAfterIt() {
        KeyedLesson room;
        Form1 &f = room.form();
        room.setSpeed(QStringLiteral("0"));
        f.setFocus();
        // Queued as the window system queues them, before the run that serves no event.
        SystemInput::key(&f, Qt::Key_Left);
        room.press(f.Command1);
        QCoreApplication::processEvents();
        QCOMPARE(room.shown(), QStringLiteral("45.0"));
    }

    void nothingMovesBeforeAnythingIsShownNorAfterTheInitialScreen() {
        KeyedLesson room;
        Form1 &f = room.form();
        f.setFocus();
        room.key(Qt::Key_End);
        QCOMPARE(room.shown(), QStringLiteral("0.0"));
        QVERIFY(room.steps.empty());
        room.press(f.Command1);
        room.press(f.Command3);
        room.key(Qt::Key_Left);
        room.key(Qt::Key_End);
        QCOMPARE(room.shown(), QStringLiteral("0.0"));
        QCOMPARE(f.Line9->x2(), f.Line9->x1() + 23); // still idle
    }

    void theInstantGraphOfQAloneShowsQAlone() {
        KeyedLesson room;
        Form1 &f = room.form();
        f.setFocus();
        f.Check7[0]->setChecked(false);
        f.Check7[1]->setChecked(true);
        room.press(f.Command7);
        room.key(Qt::Key_Home);
        room.key(Qt::Key_Right);
        QCOMPARE(room.shown(), QStringLiteral("5.0"));
        QCOMPARE(f.Shape1[0]->top(), 600);
        QCOMPARE(f.Shape1[1]->top(), float(QTop(550)));
        QCOMPARE(TestKit::endsOf(*f.Line10).x2(), double(GraphX(550)));
        // P's lines and the gap stay idle.
        QCOMPARE(f.Line9->x2(), f.Line9->x1() + 23);
        QCOMPARE(box(*f.Text3), QStringLiteral("\"000\" at (648, 15)"));
    }

    void textFieldsAndPenChoicesKeepTheirArrows() {
        KeyedLesson room;
        Form1 &f = room.form();
        room.press(f.Command2);
        f.Text2->setFocus();
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Right})
            room.key(key);
        f.Option1[3]->setFocus();
        room.key(Qt::Key_Left);
        room.key(Qt::Key_Home);
        QCOMPARE(room.shown(), QStringLiteral("50.0"));
        // PageUp moves from anywhere.
        room.key(Qt::Key_PageUp);
        QCOMPARE(room.shown(), QStringLiteral("45.0"));
    }

    void thePanelsButtonsAndSliderMoveForAFingerAndTellTheMoment() {
        KeyedLesson room;
        Form1 &f = room.form();
        room.lesson.sidePanel().setOpen(true);
        TimeControls &time = *room.lesson.sidePanel().panel()->time;
        room.press(f.Command2);
        QCOMPARE(time.slider->value(), 500);
        f.Command2->setFocus();
        time.back->click();
        QCOMPARE(room.shown(), QStringLiteral("45.0"));
        QCOMPARE(time.slider->value(), 450);
        QCOMPARE(QApplication::focusWidget(), f.Command2);
        const QString sentence = QString::fromStdString(standingSentenceAt(stepAt(45), true));
        QCOMPARE(f.graph()->accessibleDescription(), sentence);
        // Heard where the focus is.
        QCOMPARE(f.Command2->accessibleDescription(), sentence);
        QCOMPARE(time.back->accessibleDescription(), sentence);
        time.slider->setValue(123);
        QCOMPARE(room.shown(), QStringLiteral("12.3"));
        time.forward->click();
        QCOMPARE(room.shown(), QStringLiteral("15.0"));
        // The slider keeps its own arrows.
        time.slider->setFocus();
        room.key(Qt::Key_Left);
        QCOMPARE(room.shown(), QStringLiteral("14.9"));
        room.key(Qt::Key_PageUp);
        QCOMPARE(room.shown(), QStringLiteral("10.0"));
        // A reset puts it back at the start, where it moves nothing.
        room.press(f.Command3);
        QCOMPARE(time.slider->value(), 0);
        time.slider->setValue(200);
        QCOMPARE(room.shown(), QStringLiteral("0.0"));
        QCOMPARE(time.slider->value(), 0);
    }
};

QTEST_MAIN(StoryTimeTest)
#include "tst_story_time.moc"
