#include "ApplyStepFrame.h"
#include "Form1.h"
#include "JourneyModel.h"
#include "ShownLessonTest.h"
#include "TestKit.h"

#include <QCheckBox>
#include <QPainter>
#include <QtTest>

namespace {

// The window painted into a 32-bit image at the screen's ratio; through a painter clipped to
// the whole image, the rows are never copied straight.
QImage rendered(Form1 &form, bool clipped) {
    QImage picture(form.size() * form.devicePixelRatioF(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(form.devicePixelRatioF());
    picture.fill(Qt::black);
    if (!clipped) {
        form.render(&picture);
        return picture;
    }
    QPainter painter(&picture);
    painter.setClipRect(form.rect());
    form.render(&painter);
    return picture;
}

} // namespace

// A canvas copies its static layer's rows straight into a 32-bit raster image where it can, and
// draws it with drawImage elsewhere (here, under a painter's clip): the two must give the same
// pixels, at the designed size and at a scale, with the objects in front painted over either.
class TestLayerCopy : public ShownLessonTest {
    Q_OBJECT

private slots:
    void copiedRowsShowWhatDrawingTheLayerShows_data() {
        QTest::addColumn<QSize>("client");
        QTest::newRow("designed size") << QSize(1024, 687);
        QTest::newRow("twice the designed size") << QSize(2048, 1374);
    }

    void copiedRowsShowWhatDrawingTheLayerShows() {
        QFETCH(QSize, client);
        form().resize(client);
        for (QCheckBox *box : form().indicatorSwitches())
            box->setChecked(true);
        applyStepFrame(form(), stepFrame(Walkers::PQ, Rest, 380, switchesOf(form())));
        QCoreApplication::processEvents();
        const QImage copied = rendered(form(), false);
        const QImage drawn = rendered(form(), true);
        const QString difference = TestKit::firstDifference(copied, drawn);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(TestLayerCopy)
#include "tst_layer_copy.moc"
