#include "HeapTrimmer.h"

#include <QtTest>

#include <fstream>
#include <string>
#include <vector>

namespace {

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

} // namespace

class TestHeapPages : public QObject {
    Q_OBJECT

private slots:
    // Blocks freed below one still in use stay in the heap; the trim hands their pages back.
    void freedPagesGoBackToTheSystem() {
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
    }
};

QTEST_MAIN(TestHeapPages)
#include "tst_heap_pages.moc"
