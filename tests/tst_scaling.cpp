#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "ShownLessonTest.h"
#include "TestKit.h"

#include <QtTest>

#include <memory>

namespace {

constexpr int ratio = 2;

using TestKit::hex;

struct Run {
    int first = -1; // device pixel where the colour begins, -1 if it is not there
    int length = 0;
};

// The run of `colour` through device pixel `at`, along a row (`horizontal`) or a column.
Run runThrough(const QImage &picture, QPoint at, bool horizontal, QColor colour) {
    auto pixel = [&](int k) {
        return horizontal ? picture.pixelColor(k, at.y()) : picture.pixelColor(at.x(), k);
    };
    const int start = horizontal ? at.x() : at.y();
    const int end = horizontal ? picture.width() : picture.height();
    if (pixel(start) != colour)
        return {};
    int first = start, last = start;
    while (first > 0 && pixel(first - 1) == colour)
        --first;
    while (last + 1 < end && pixel(last + 1) == colour)
        ++last;
    return {first, last - first + 1};
}

} // namespace

// Renders the window at twice the resolution, as on a high-resolution laptop or at 200 % scaling.
class TestScaling : public ShownLessonTest {
    Q_OBJECT

private slots:
    void layoutStaysLogical() {
        QCOMPARE(form().devicePixelRatioF(), qreal(ratio));
        QCOMPARE(form().size(), QSize(1024, 687));
        const TestKit::Rendering picture = TestKit::render(form());
        QCOMPARE(picture.size(), QSize(1024 * ratio, 687 * ratio));
        // The graph area's inner origin is still window (282, 98).
        QCOMPARE(form().graph()->mapTo(&form(), QPoint(0, 0)), QPoint(282, 98));
    }

    void linesKeepTheirWidthInDevicePixels_data() {
        QTest::addColumn<bool>("inGraph"); // graph-area pixels, else window pixels
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("across");
        QTest::addColumn<QColor>("line");
        QTest::addColumn<QColor>("beside");
        QTest::addColumn<int>("logicalLeft"); // along the row or column, in the same pixels
        QTest::addColumn<int>("logicalWidth");
        // Line2 is dashed: a point on one of its dashes.
        QTest::newRow("the dashed road centre line is 1 px on the road")
            << false << QPoint(192, 201) << true << hex(0x000000) << hex(0xE0E0E0) << 192 << 1;
        QTest::newRow("a vertical grid line is 2 px on the white graph")
            << true << QPoint(220, 280) << true << hex(0xC0C0C0) << hex(0xFFFFFF) << 219 << 2;
        QTest::newRow("the distance axis is 4 px")
            << true << QPoint(70, 280) << true << hex(0xC0C0C0) << hex(0xFFFFFF) << 68 << 4;
        QTest::newRow("the time axis is 4 px")
            << true << QPoint(245, 504) << false << hex(0xC0C0C0) << hex(0xFFFFFF) << 502 << 4;
        QTest::newRow("a horizontal grid line is 2 px")
            << true << QPoint(245, 454) << false << hex(0xC0C0C0) << hex(0xFFFFFF) << 453 << 2;
    }

    void linesKeepTheirWidthInDevicePixels() {
        QFETCH(bool, inGraph);
        QFETCH(QPoint, at);
        QFETCH(bool, across);
        QFETCH(QColor, line);
        QFETCH(QColor, beside);
        QFETCH(int, logicalLeft);
        QFETCH(int, logicalWidth);
        const QPoint origin = inGraph ? TestKit::graphOrigin(form()) : QPoint(0, 0);
        logicalLeft += across ? origin.x() : origin.y();
        const TestKit::Rendering picture = TestKit::render(form());
        const QPoint device = (at + origin) * ratio;
        const Run run = runThrough(picture, device, across, line);
        QVERIFY2(run.first >= 0, "the line is not there");
        QCOMPARE(run.length, logicalWidth * ratio);
        // Where it stands: on its logical pixels, odd widths included.
        QCOMPARE(run.first, logicalLeft * ratio);
        // Sharp edges: the very next device pixels on both sides are the background.
        const QPoint step = across ? QPoint(1, 0) : QPoint(0, 1);
        const QPoint before =
            across ? QPoint(run.first, device.y()) : QPoint(device.x(), run.first);
        const QPoint after = before + step * run.length;
        QCOMPARE(picture.pixelColor(before - step), beside);
        QCOMPARE(picture.pixelColor(after), beside);
    }

    void textIsDrawnAtDeviceResolution() {
        // Label6, white on green: edges of its glyphs fall inside logical pixels, which an
        // enlarged low-resolution picture could not show.
        const TestKit::Rendering picture = TestKit::render(form());
        int edgesWithinAPixel = 0;
        for (int y = 8 * ratio; y < 43 * ratio; ++y) {
            for (int x = 8 * ratio; x < 264 * ratio; x += ratio) {
                const int a = qGray(picture.pixel(x, y)), b = qGray(picture.pixel(x + 1, y));
                if (std::abs(a - b) > 96)
                    ++edgesWithinAPixel;
            }
        }
        QVERIFY2(edgesWithinAPixel > 50, qPrintable(QString::number(edgesWithinAPixel)));
    }

    void penWritesAtDeviceResolution() {
        // A 2-px stroke centred half-way down a logical pixel: at device resolution it covers
        // four whole device rows; on an enlarged low-resolution surface only two would be full.
        GraphCanvas *graph = form().graph();
        graph->setDrawWidth(2);
        graph->drawSurfaceLine(QPointF(400, 300.5), QPointF(500, 300.5), hex(0xFF0000));
        const TestKit::Rendering picture = TestKit::render(form());
        const QPoint origin = TestKit::graphOrigin(form());
        const QPoint device = (origin + QPoint(450, 300)) * ratio;
        const Run run = runThrough(picture, device + QPoint(0, 1), false, hex(0xFF0000));
        QCOMPARE(run.length, 2 * ratio);
        QCOMPARE(run.first, (origin.y() + 300) * ratio - 1);
        QCOMPARE(picture.pixelColor(device.x(), run.first - 1), hex(0xFFFFFF));
        QCOMPARE(picture.pixelColor(device.x(), run.first + run.length), hex(0xFFFFFF));
    }
};

int main(int argc, char *argv[]) {
    // Before the application exists, so every screen it sees has this scale.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
    QApplication app(argc, argv);
    TestScaling test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
