#include "FaceButton.h"
#include "Form1.h"
#include "HeapTrimmer.h"
#include "Lesson.h"
#include "ScriptedSeam.h"

#include <QComboBox>
#include <QtTest>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The window on a scripted clock at speed "0", "次" pressed at every pause, and a trimmer
// that counts instead of trimming and waits no time once the window is quiet.
struct Classroom {
    Classroom()
        : lesson(&seam), trimmer(
                             lesson.runs(), [this] { ++trims; }, 0) {
        lesson.quit = [] {};
        form().Combo1->setCurrentText(QStringLiteral("0"));
        seam.whenever([this] { return seam.sleepLimits().back() < 0; },
                      [this] {
                          trimsSeenInRun.push_back(trims);
                          form().Command6->click();
                      });
    }
    Form1 &form() { return lesson.form(); }

    ScriptedSeam seam;
    Lesson lesson;
    int trims = 0;
    HeapTrimmer trimmer;
    std::vector<int> trimsSeenInRun;
};

using Button = FaceButton *Form1::*;

#if !defined(__SANITIZE_ADDRESS__)
// Resident pages of this process in KiB.
long residentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
    }
    return -1;
}
#endif

} // namespace

Q_DECLARE_METATYPE(Button)

class TestMemory : public QObject {
    Q_OBJECT

private slots:
    // Blocks freed below one still in use stay in the heap; the trim hands their pages back.
    void freedPagesGoBackToTheSystem() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the heap is the sanitizer's");
#elif !defined(__linux__)
        QSKIP("reads the resident size from /proc");
#else
        std::vector<std::vector<char>> blocks;
        for (int k = 0; k < 1024; ++k)
            blocks.emplace_back(8 * 1024, char(k));
        // Too big for any hole the list's own growth left: it comes from the top of the heap.
        std::vector<char> keeper(64 * 1024, 'k');
        const long filled = residentKib();
        blocks.clear();
        HeapTrimmer::returnFreedPages();
        const long trimmed = residentKib();
        QVERIFY2(filled - trimmed > 4 * 1024,
                 qPrintable(QStringLiteral("%1 KiB before, %2 after").arg(filled).arg(trimmed)));
        QCOMPARE(keeper.back(), 'k');
#endif
    }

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
        (room.form().*pressed)->click();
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
        room.form().Command1->click();
        room.form().Command2->click();
        room.form().Command7->click();
        QTRY_COMPARE(room.trims, 1);
        QTest::qWait(20);
        QCOMPARE(room.trims, 1);
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
