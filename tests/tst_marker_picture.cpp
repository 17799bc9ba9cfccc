#include "Canvas.h"
#include "LessonScale.h"
#include "SceneShape.h"

#include <QPainter>
#include <QtTest>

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

QString firstDifference(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first differing pixel at (%1, %2)").arg(x).arg(y);
    return {};
}

} // namespace

// A marker drawn from the picture it keeps of itself must show what drawing the circle shows,
// wherever it moves and whatever scale it is painted at, after pictures of other places and
// scales have been kept.
class TestMarkerPicture : public QObject {
    Q_OBJECT

private slots:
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
            const QString difference = firstDifference(painted, expected);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("at scale %1, Top %2: %3")
                                                          .arg(moment.factor)
                                                          .arg(moment.top)
                                                          .arg(difference)));
        }
    }
};

QTEST_MAIN(TestMarkerPicture)
#include "tst_marker_picture.moc"
