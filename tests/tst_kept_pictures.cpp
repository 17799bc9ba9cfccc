#include "Canvas.h"
#include "DesignedLayout.h"
#include "Form1.h"
#include "Lesson.h"
#include "LessonScale.h"
#include "PictureBox.h"
#include "SceneShape.h"
#include "TestKit.h"

#include <QPainter>
#include <QtTest>
#include <qdrawutil.h>

#include <cmath>
#include <optional>

namespace {

const QColor back(0x00, 0x80, 0x00);

struct Marker {
    std::optional<QColor> outline;
    std::optional<QColor> fill;
};

// The circle as Qt draws it, straight on to a picture of the whole canvas: the largest circle
// centred in the box, its 1-px outline inside it, without antialiasing.
QImage drawnByQt(QSize size, qreal ratio, const LessonScale &scale, const Marker &marker,
                 QRectF box) {
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(back);
    QPainter painter(&picture);
    painter.translate(scale.origin);
    painter.scale(scale.factor, scale.factor);
    painter.setPen(marker.outline ? QPen(*marker.outline, 1) : QPen(Qt::NoPen));
    painter.setBrush(marker.fill ? QBrush(*marker.fill) : QBrush(Qt::NoBrush));
    const double r = std::min(box.width(), box.height()) / 2 - (marker.outline ? 0.5 : 0);
    painter.drawEllipse(box.center(), r, r);
    return picture;
}

} // namespace

// What an object copies from a picture it keeps of itself must be what drawing it shows:
// wherever it moves, whatever scale it is painted at and whatever colours it has, after
// pictures of other places, scales and colours have been kept.
class TestKeptPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void aKeptPictureShowsTheCircleAsDrawn_data() {
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<bool>("filled");
        QTest::newRow("outline and fill, as P's and Q's markers") << true << true;
        QTest::newRow("outline alone, as the graph's marker") << true << false;
        QTest::newRow("fill alone") << false << true;
    }

    void aKeptPictureShowsTheCircleAsDrawn() {
        QFETCH(bool, outlined);
        QFETCH(bool, filled);
        const Marker marker{
            outlined ? std::optional<QColor>(QColor(0x80, 0x80, 0x00)) : std::nullopt,
            filled ? std::optional<QColor>(QColor(0xFF, 0xFF, 0x00)) : std::nullopt};
        Canvas canvas(nullptr, back);
        canvas.resize(320, 240);
        SceneShape *shape = canvas.add<SceneShape>(SceneShape::Kind::Circle, 40, 30, 50, 33,
                                                   marker.outline, marker.fill);
        const qreal ratio = canvas.devicePixelRatioF();
        // Each place and scale in turn, some seen before: a picture kept for one must never be
        // shown for another. Fractional Tops stand at the nearest whole pixel.
        struct Moment {
            double factor;
            QPoint origin;
            float top;
        };
        const Moment moments[] = {{1, {}, 30},        {1, {}, 31},        {1, {}, 30},
                                  {2, {}, 30},        {2, {3, 1}, 31.4f}, {1, {}, 31},
                                  {3, {1, 2}, 40.6f}, {1.5, {}, 30},      {2, {}, 33},
                                  {1, {7, 5}, 30},    {2, {}, 30}};
        for (const Moment &moment : moments) {
            const LessonScale scale{moment.factor, moment.origin};
            canvas.setItemScale(scale);
            shape->setTop(moment.top);
            const QImage painted =
                canvas.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage expected = drawnByQt(canvas.size(), ratio, scale, marker,
                                              QRectF(40, std::lround(moment.top), 50, 33));
            const QString difference = TestKit::firstDifference(painted, expected);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("at scale %1, Top %2: %3")
                                                          .arg(moment.factor)
                                                          .arg(moment.top)
                                                          .arg(difference)));
        }
    }

    void theGraphBoxBorderShowsAsDrawnAfterAChangeOfScaleOrColours() {
        const auto lesson = TestKit::shownLesson();
        Form1 &form = lesson->form();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        PictureBox &box = *form.gamen;
        const qreal ratio = box.devicePixelRatioF();
        QPalette darker = box.palette();
        darker.setColor(QPalette::Dark, QColor(0x40, 0x20, 0x60));
        darker.setColor(QPalette::Light, QColor(0xE0, 0xF0, 0xA0));
        const QPalette designed = box.palette();
        struct Moment {
            QSize client;
            const QPalette *colours;
        };
        const Moment moments[] = {{{1024, 687}, &designed},  {{2048, 1374}, &designed},
                                  {{2048, 1374}, &darker},   {{1024, 687}, &darker},
                                  {{1536, 1030}, &designed}, {{1024, 687}, &designed}};
        for (const Moment &moment : moments) {
            form.resize(moment.client);
            box.setPalette(*moment.colours);
            QCoreApplication::processEvents();
            // The box's own painting alone, over a clear picture.
            QImage painted(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            painted.setDevicePixelRatio(ratio);
            painted.fill(Qt::transparent);
            box.render(&painted, QPoint(), QRegion(), {});
            QImage expected(painted.size(), QImage::Format_ARGB32_Premultiplied);
            expected.setDevicePixelRatio(ratio);
            expected.fill(Qt::transparent);
            {
                QPainter painter(&expected);
                const QSizeF stretch = DesignedLayout::stretch(&box);
                painter.scale(stretch.width(), stretch.height());
                qDrawWinPanel(&painter, QRect(QPoint(0, 0), DesignedLayout::geometry(&box).size()),
                              *moment.colours, true);
            }
            const QString difference = TestKit::firstDifference(painted, expected);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("in a client of %1 x %2%3: %4")
                                    .arg(moment.client.width())
                                    .arg(moment.client.height())
                                    .arg(moment.colours == &darker ? ", other colours" : "")
                                    .arg(difference)));
        }
    }
};

QTEST_MAIN(TestKeptPictures)
#include "tst_kept_pictures.moc"
