#include "SurfaceInk.h"

#include "TestKit.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// Short strokes of every pen width at every height of a board, a few rows apart, so that
// wherever a surface is cut into bands some stroke lies across the cut and some just beside it;
// one long stroke from the top to the bottom through every band.
SurfaceInk boardOfStrokes(QSizeF board) {
    SurfaceInk ink;
    const QColor colours[] = {Qt::red, Qt::blue, QColor(0, 160, 0), Qt::white};
    const int widths[] = {3, 6, 12, 25};
    int k = 0;
    for (double y = 0.5; y < board.height(); y += 2.75, ++k) {
        const double x = 20 + std::fmod(k * 37.0, board.width() - 60);
        const QColor colour = colours[k % 4];
        const int width = widths[(k / 4) % 4];
        ink.add({{x, y}, {x + 12, y + 0.4}, colour, width});
        ink.add({{x + 12, y + 0.4}, {x + 30, y - 0.3}, colour, width});
        ink.endStroke();
    }
    for (int step = 0; step < 40; ++step) {
        const double y = board.height() * step / 40, next = board.height() * (step + 1) / 40;
        ink.add({{300 + 40 * std::sin(step / 3.0), y},
                 {300 + 40 * std::sin((step + 1) / 3.0), next},
                 Qt::magenta,
                 6});
    }
    ink.endStroke();
    // And one stroke still being drawn, the pen down.
    ink.add({{40, 200}, {90, 260}, Qt::black, 3});
    return ink;
}

} // namespace

// A board full of writing drawn again at a new scale is drawn in bands, side by side on the
// processor's cores, each band painting only the strokes that reach into its rows: what it
// gives must be what one painter gives drawing every stroke onto the whole surface.
class TestSurfaceInk : public QObject {
    Q_OBJECT

private slots:
    void bandsShowWhatOnePainterShows_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("ratio");
        QTest::newRow("designed size") << 1.0 << 1.0;
        QTest::newRow("projector") << 1.8750 << 1.0;
        QTest::newRow("3840 wide") << 3.1441 << 1.0;
        QTest::newRow("designed size at ratio 1.5") << 1.0 << 1.5;
        QTest::newRow("3840 wide at ratio 2") << 3.1441 << 2.0;
    }

    void bandsShowWhatOnePainterShows() {
        QFETCH(double, factor);
        QFETCH(double, ratio);
        const QSizeF board(725, 573);
        const SurfaceInk ink = boardOfStrokes(board);
        const QSize pixels(int(std::ceil(board.width() * factor * ratio)),
                           int(std::ceil(board.height() * factor * ratio)));
        QImage banded(pixels, QImage::Format_RGB32);
        banded.setDevicePixelRatio(ratio);
        banded.fill(Qt::white);
        QImage whole(pixels, QImage::Format_RGB32);
        whole.fill(Qt::white);
        ink.paintOnto(banded, factor);
        {
            QPainter painter(&whole);
            ink.paint(painter, factor * ratio);
        }
        banded.setDevicePixelRatio(1);
        const QString difference = TestKit::firstDifference(banded, whole);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(TestSurfaceInk)
#include "tst_surface_ink.moc"
