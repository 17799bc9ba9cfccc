#include "CoarseRegion.h"

#include <QtTest>

#include <cmath>

namespace {

qint64 pixels(const QRegion &region) {
    qint64 sum = 0;
    for (const QRect &part : region)
        sum += qint64(part.width()) * part.height();
    return sum;
}

// A line's band as a staircase: `rows` rows of `height` px, each `shift` px right of the one
// above, `width` px wide.
QRegion staircase(int rows, int height, int shift, int width) {
    QRegion band;
    for (int k = 0; k < rows; ++k)
        band += QRect(10 + k * shift, 10 + k * height, width, height);
    return band;
}

} // namespace

// A repaint's region made of fewer rectangles: all of it, and little more.
class TestCoarseRegion : public QObject {
    Q_OBJECT

private slots:
    void coversTheRegionWithinTheSlack_data() {
        QTest::addColumn<QRegion>("region");
        QTest::addColumn<double>("slack");
        QTest::addColumn<int>("atMostRects");
        QTest::newRow("nothing") << QRegion() << 2.0 << 0;
        QTest::newRow("one rectangle") << QRegion(5, 5, 40, 3) << 2.0 << 1;
        QTest::newRow("a steep staircase joins in pairs and more")
            << staircase(100, 4, 1, 6) << 2.0 << 20;
        QTest::newRow("a shallow staircase barely joins") << staircase(40, 1, 30, 8) << 1.25 << 40;
        QTest::newRow("no slack keeps a staircase as it is") << staircase(40, 2, 1, 6) << 1.0 << 40;
        QTest::newRow("an upright line beside a staircase")
            << (staircase(60, 3, 2, 7) | QRegion(200, 0, 3, 300)) << 2.0 << 60;
        QTest::newRow("two blocks far apart stay apart")
            << (QRegion(0, 0, 10, 10) | QRegion(500, 10, 10, 10)) << 2.0 << 2;
    }
    void coversTheRegionWithinTheSlack() {
        QFETCH(QRegion, region);
        QFETCH(double, slack);
        QFETCH(int, atMostRects);
        const QRegion coarse = coarseRegion(region, slack);
        QCOMPARE(region.subtracted(coarse), QRegion());
        QVERIFY2(
            double(pixels(coarse)) <= slack * double(pixels(region)),
            qPrintable(QStringLiteral("%1 px for %2").arg(pixels(coarse)).arg(pixels(region))));
        QVERIFY2(coarse.rectCount() <= atMostRects,
                 qPrintable(QString::number(coarse.rectCount())));
    }
};

QTEST_GUILESS_MAIN(TestCoarseRegion)
#include "tst_coarse_region.moc"
