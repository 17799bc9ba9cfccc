#include "FaceButton.h"
#include "Form1.h"
#include "HeapTrimmer.h"
#include "Lesson.h"
#include "ScriptedLesson.h"

#include <QComboBox>
#include <QtTest>

#include <vector>

namespace {

// The window on a scripted clock at speed "0", "次" pressed at every pause, and a trimmer
// that counts instead of trimming and waits no time once the window is quiet.
struct Classroom : ScriptedLesson {
    Classroom()
        : trimmer(
              lesson.runs(), [this] { ++trims; }, 0) {
        setSpeed(QStringLiteral("0"));
        pressNextAtEveryPause([this] { trimsSeenInRun.push_back(trims); });
    }

    int trims = 0;
    HeapTrimmer trimmer;
    std::vector<int> trimsSeenInRun;
};

using Button = FaceButton *Form1::*;

} // namespace

Q_DECLARE_METATYPE(Button)

class TestMemory : public QObject {
    Q_OBJECT

private slots:
    void trimsOnceAfterEachKindOfRun_data() {
        QTest::addColumn<Button>("pressed");
        QTest::addColumn<int>("trims");
        QTest::newRow("自動 P") << &Form1::Command1 << 1;
        QTest::newRow("自動 P+Q") << &Form1::Command2 << 1;
        QTest::newRow("手動 P") << &Form1::Command4 << 1;
        QTest::newRow("手動 P+Q") << &Form1::Command5 << 1;
        QTest::newRow("グラフ表示") << &Form1::Command7 << 1;
        QTest::newRow("初期画面") << &Form1::Command3 << 0;
    }
    void trimsOnceAfterEachKindOfRun() {
        QFETCH(Button, pressed);
        QFETCH(int, trims);
        Classroom room;
        room.press(room.form().*pressed);
        // Nothing while the run itself served events, and the trim waits for the run to return.
        QVERIFY(std::all_of(room.trimsSeenInRun.begin(), room.trimsSeenInRun.end(),
                            [](int seen) { return seen == 0; }));
        QCOMPARE(room.trims, 0);
        if (trims > 0)
            QTRY_COMPARE(room.trims, trims);
        QTest::qWait(20);
        QCOMPARE(room.trims, trims);
    }

    // Runs back to back that serve no events between them are one busy spell: one trim once
    // it is over.
    void runsBackToBackTrimOnce() {
        Classroom room;
        room.press(room.form().Command1);
        room.press(room.form().Command2);
        room.form().Command7->click();
        QTRY_COMPARE(room.trims, 1);
        QTest::qWait(20);
        QCOMPARE(room.trims, 1);
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
