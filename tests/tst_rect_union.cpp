#include "RectUnion.h"

#include <QRandomGenerator>
#include <QtTest>

#include <vector>

Q_DECLARE_METATYPE(std::vector<QRect>)

namespace {

// The region Qt builds when the rectangles are added one by one: what the union must equal.
QRegion addedOneByOne(const std::vector<QRect> &rects) {
    QRegion region;
    for (const QRect &rect : rects)
        region += rect;
    return region;
}

// Rectangles of a step's kind: small ones along a line and a few wide bands, some overlapping.
std::vector<QRect> scattered(quint32 seed, int count) {
    QRandomGenerator random(seed);
    std::vector<QRect> rects;
    for (int k = 0; k < count; ++k)
        rects.emplace_back(random.bounded(-20, 1900), random.bounded(-20, 1060),
                           random.bounded(1, 300), random.bounded(1, 40));
    return rects;
}

} // namespace

class TestRectUnion : public QObject {
    Q_OBJECT

private slots:
    void equalsTheRegionAddedOneByOne_data() {
        QTest::addColumn<std::vector<QRect>>("rects");
        QTest::newRow("none") << std::vector<QRect>{};
        QTest::newRow("only empty ones") << std::vector<QRect>{QRect(), QRect(5, 5, 0, 3)};
        QTest::newRow("one") << std::vector<QRect>{QRect(3, 4, 5, 6)};
        QTest::newRow("empty ones among others")
            << std::vector<QRect>{QRect(), QRect(0, 0, 4, 4), QRect(9, 9, 0, 0), QRect(2, 2, 4, 4)};
        QTest::newRow("one inside another")
            << std::vector<QRect>{QRect(0, 0, 100, 100), QRect(10, 10, 5, 5)};
        QTest::newRow("touching edges merge")
            << std::vector<QRect>{QRect(0, 0, 10, 10), QRect(10, 0, 10, 10), QRect(0, 10, 20, 5)};
        QTest::newRow("an odd number, the last left over")
            << std::vector<QRect>{QRect(0, 0, 3, 3), QRect(5, 0, 3, 3), QRect(10, 0, 3, 3)};
        QTest::newRow("the same one twice")
            << std::vector<QRect>{QRect(1, 1, 7, 7), QRect(1, 1, 7, 7)};
        QTest::newRow("a hundred scattered") << scattered(1, 100);
        QTest::newRow("a thousand scattered") << scattered(2, 1000);
    }

    void equalsTheRegionAddedOneByOne() {
        QFETCH(std::vector<QRect>, rects);
        const QRegion expected = addedOneByOne(rects);
        const QRegion united = rectUnion(rects);
        QCOMPARE(united, expected);
        // The same rectangles, not only the same pixels: a repaint walks them one by one.
        QCOMPARE(std::vector<QRect>(united.begin(), united.end()),
                 std::vector<QRect>(expected.begin(), expected.end()));
        // The same rectangles in regions of two or three, as objects ask for them.
        std::vector<QRegion> regions;
        for (std::size_t k = 0; k < rects.size(); k += 1 + k % 3)
            regions.push_back(addedOneByOne(std::vector<QRect>(
                rects.begin() + std::ptrdiff_t(k),
                rects.begin() + std::ptrdiff_t(std::min(rects.size(), k + 1 + k % 3)))));
        QCOMPARE(regionUnion(regions), expected);
    }
};

QTEST_GUILESS_MAIN(TestRectUnion)
#include "tst_rect_union.moc"
