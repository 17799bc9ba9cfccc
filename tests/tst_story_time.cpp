#include "FaceButton.h"
#include "Form1.h"
#include "Lesson.h"
#include "Runs.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "ScriptedLesson.h"
#include "SidePanelControl.h"
#include "StoryTime.h"
#include "TableOfValues.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QCheckBox>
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
};

QTEST_MAIN(StoryTimeTest)
#include "tst_story_time.moc"
