// Paints the lesson's pictures and writes them as PNG files.
//
//   make_assets [output-directory]
//
// Everything is drawn from fixed shapes, so running it again gives the same files.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include <cstdio>

namespace {

// ---------------------------------------------------------------------------
// The lake at the top end of the road (120 x 71).

void paintSky(QPainter &p, const QRectF &r) {
    QLinearGradient g(0, 0, 0, 34);
    g.setColorAt(0.0, QColor(0xf4, 0xf9, 0xfd));
    g.setColorAt(1.0, QColor(0xff, 0xff, 0xff));
    p.fillRect(r, g);

    // A couple of soft clouds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe6, 0xef, 0xf7));
    p.drawEllipse(QRectF(14, 7, 16, 5));
    p.drawEllipse(QRectF(19, 4.5, 9, 5));
    p.drawEllipse(QRectF(86, 10, 14, 4));
    p.drawEllipse(QRectF(90, 8, 7, 4));
}

void paintMountains(QPainter &p) {
    p.setPen(Qt::NoPen);

    // Distant peaks, hazy blue.
    QPainterPath distant;
    distant.moveTo(30, 34);
    distant.cubicTo(36, 20, 42, 10, 50, 8);
    distant.cubicTo(56, 7, 58, 12, 62, 14);
    distant.lineTo(62, 34);
    distant.closeSubpath();
    distant.moveTo(80, 34);
    distant.cubicTo(86, 18, 92, 12, 100, 11);
    distant.cubicTo(108, 10, 114, 16, 120, 15);
    distant.lineTo(120, 34);
    distant.closeSubpath();
    p.setBrush(QColor(0xbc, 0xd9, 0xd6));
    p.drawPath(distant);

    // Far range: pale, blue-green.
    QPainterPath far;
    far.moveTo(0, 34);
    far.lineTo(0, 24);
    far.cubicTo(8, 20, 14, 14, 24, 12);
    far.cubicTo(32, 11, 38, 19, 46, 21);
    far.cubicTo(54, 22, 60, 13, 70, 9);
    far.cubicTo(78, 7, 86, 15, 94, 18);
    far.cubicTo(104, 21, 112, 17, 120, 19);
    far.lineTo(120, 34);
    far.closeSubpath();
    QLinearGradient gf(0, 8, 0, 34);
    gf.setColorAt(0.0, QColor(0x8f, 0xc4, 0x9a));
    gf.setColorAt(1.0, QColor(0x6d, 0xae, 0x80));
    p.setBrush(gf);
    p.drawPath(far);

    // Near range: deeper green hills down to the water.
    QPainterPath nearHills;
    nearHills.moveTo(0, 38);
    nearHills.lineTo(0, 26);
    nearHills.cubicTo(6, 24, 12, 21, 20, 22);
    nearHills.cubicTo(28, 23, 34, 29, 42, 30);
    nearHills.cubicTo(50, 31, 54, 28, 60, 28);
    nearHills.cubicTo(68, 28, 74, 32, 82, 29);
    nearHills.cubicTo(90, 26, 96, 22, 104, 23);
    nearHills.cubicTo(110, 24, 115, 27, 120, 27);
    nearHills.lineTo(120, 38);
    nearHills.closeSubpath();
    QLinearGradient gn(0, 21, 0, 38);
    gn.setColorAt(0.0, QColor(0x5c, 0xa8, 0x4e));
    gn.setColorAt(1.0, QColor(0x3f, 0x8a, 0x3c));
    p.setBrush(gn);
    p.drawPath(nearHills);

    // Round trees along the far shore.
    const QColor tree(0x35, 0x7a, 0x35);
    p.setBrush(tree);
    const double trees[][3] = {{6, 33, 3.0},     {11, 34, 2.5},    {16, 33.5, 2.8}, {96, 33, 2.6},
                               {101, 32.5, 3.0}, {107, 33.5, 2.5}, {113, 33, 2.8}};
    for (const auto &t : trees)
        p.drawEllipse(QPointF(t[0], t[1]), t[2], t[2] * 1.15);
}

void paintWater(QPainter &p) {
    // Far shore at the foot of the hills; the near shore is a sandy bay at the bottom.
    QPainterPath water;
    water.moveTo(0, 36);
    water.cubicTo(30, 35, 90, 35, 120, 36);
    water.lineTo(120, 71);
    water.lineTo(0, 71);
    water.closeSubpath();

    QLinearGradient g(0, 35, 0, 66);
    g.setColorAt(0.0, QColor(0x4f, 0x93, 0xcc));
    g.setColorAt(0.45, QColor(0x86, 0xbf, 0xe6));
    g.setColorAt(1.0, QColor(0xc4, 0xe6, 0xf7));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(water);

    // Soft reflection of the hills just below the far shore.
    QLinearGradient shade(0, 35, 0, 42);
    shade.setColorAt(0.0, QColor(0x2f, 0x6e, 0x5a, 110));
    shade.setColorAt(1.0, QColor(0x2f, 0x6e, 0x5a, 0));
    p.fillRect(QRectF(0, 35, 120, 7), shade);

    // Ripples.
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.9, Qt::SolidLine, Qt::RoundCap));
    const double ripples[][3] = {{18, 44, 12}, {58, 42.5, 10}, {92, 48, 14},
                                 {34, 51, 9},  {60, 55, 12},   {100, 57, 8}};
    for (const auto &r : ripples)
        p.drawLine(QPointF(r[0], r[1]), QPointF(r[0] + r[2], r[1]));

    // A little sailing boat.
    p.setPen(Qt::NoPen);
    QPainterPath hull;
    hull.moveTo(76, 45.5);
    hull.lineTo(85, 45.5);
    hull.lineTo(83.5, 47.3);
    hull.lineTo(77.5, 47.3);
    hull.closeSubpath();
    p.setBrush(QColor(0xc8, 0x4b, 0x3c));
    p.drawPath(hull);
    QPainterPath sail;
    sail.moveTo(80.6, 38.5);
    sail.lineTo(80.6, 45);
    sail.lineTo(76.8, 45);
    sail.closeSubpath();
    sail.moveTo(81.4, 39.8);
    sail.lineTo(84.2, 45);
    sail.lineTo(81.4, 45);
    sail.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(sail);
}

void paintNearShore(QPainter &p) {
    p.setPen(Qt::NoPen);

    // Grassy banks in the bottom corners.
    QPainterPath left;
    left.moveTo(0, 56);
    left.cubicTo(12, 57, 24, 62, 32, 71);
    left.lineTo(0, 71);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(120, 56);
    right.cubicTo(108, 57, 96, 62, 88, 71);
    right.lineTo(120, 71);
    right.closeSubpath();
    QLinearGradient gg(0, 56, 0, 71);
    gg.setColorAt(0.0, QColor(0x79, 0xbf, 0x5e));
    gg.setColorAt(1.0, QColor(0x5d, 0xa6, 0x48));
    p.setBrush(gg);
    p.drawPath(left);
    p.drawPath(right);

    // Sandy beach where the road arrives, with a pale wet edge.
    QPainterPath sand;
    sand.moveTo(26, 71);
    sand.cubicTo(33, 64, 46, 61, 60, 61);
    sand.cubicTo(74, 61, 87, 64, 94, 71);
    sand.closeSubpath();
    p.setBrush(QColor(0xf3, 0xfa, 0xfd));
    p.drawPath(sand.translated(0, -1.2));
    QLinearGradient gs(0, 61, 0, 71);
    gs.setColorAt(0.0, QColor(0xf2, 0xdd, 0xa4));
    gs.setColorAt(1.0, QColor(0xe3, 0xc4, 0x80));
    p.setBrush(gs);
    p.drawPath(sand);

    // Bushes on the banks.
    p.setBrush(QColor(0x4a, 0x96, 0x3e));
    p.drawEllipse(QPointF(7, 63), 4.5, 3.5);
    p.drawEllipse(QPointF(13, 66), 3.5, 2.8);
    p.drawEllipse(QPointF(113, 63), 4.5, 3.5);
    p.drawEllipse(QPointF(107, 66), 3.5, 2.8);
}

QImage makeLake() {
    QImage img(120, 71, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p, img.rect());
    paintMountains(p);
    paintWater(p);
    paintNearShore(p);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------
// The window icon: a little distance-time graph on a white card. Drawn in a
// 256 unit box and scaled, but small sizes get fewer grid lines and relatively
// thicker strokes so they stay readable.

QImage makeIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 256.0;
    p.scale(s, s);

    // Strokes are given in pixels at the final size, then converted to units.
    auto px = [s](double pixels) { return pixels / s; };
    const bool tiny = size <= 24;
    const bool small = size <= 48;

    // Card with a soft outline.
    const QRectF card(8, 8, 240, 240);
    const double radius = tiny ? 40 : 44;
    QLinearGradient cardFill(0, 8, 0, 248);
    cardFill.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    cardFill.setColorAt(1.0, QColor(0xee, 0xf3, 0xf8));
    p.setPen(
        QPen(tiny ? QColor(0x6f, 0x80, 0x91) : QColor(0x8a, 0x9b, 0xad), std::max(px(1.0), 4.0)));
    p.setBrush(cardFill);
    p.drawRoundedRect(card, radius, radius);

    // Plot area.
    const double left = tiny ? 40 : 48, right = tiny ? 226 : 220;
    const double top = tiny ? 40 : 60, bottom = tiny ? 222 : 216;

    // Grid.
    if (size >= 32) {
        const int cells = small ? 4 : 8;
        p.setPen(QPen(QColor(0xc6, 0xd9, 0xec), std::max(px(1.0), 2.0)));
        for (int i = 1; i <= cells; ++i) {
            const double x = left + (right - left) * i / cells;
            const double y = bottom - (bottom - top) * i / cells;
            p.drawLine(QPointF(x, top), QPointF(x, bottom));
            p.drawLine(QPointF(left, y), QPointF(right, y));
        }
    }

    // Tiny lake at the top end, where both walkers arrive.
    if (!tiny) {
        const QPointF c(right - 22, top - 18);
        QPainterPath pond;
        pond.moveTo(c + QPointF(-34, 2));
        pond.cubicTo(c + QPointF(-32, -10), c + QPointF(-10, -13), c + QPointF(4, -11));
        pond.cubicTo(c + QPointF(20, -13), c + QPointF(36, -8), c + QPointF(34, 2));
        pond.cubicTo(c + QPointF(32, 12), c + QPointF(10, 13), c + QPointF(-2, 11));
        pond.cubicTo(c + QPointF(-16, 13), c + QPointF(-36, 12), c + QPointF(-34, 2));
        QLinearGradient water(0, c.y() - 12, 0, c.y() + 12);
        water.setColorAt(0.0, QColor(0x3f, 0x87, 0xcc));
        water.setColorAt(1.0, QColor(0x9d, 0xd2, 0xf3));
        p.setPen(QPen(QColor(0x6f, 0xb8, 0x5c), 5));
        p.setBrush(water);
        p.drawPath(pond);
        if (size >= 64) {
            p.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-18, -2), c + QPointF(-4, -2));
            p.drawLine(c + QPointF(8, 4), c + QPointF(20, 4));
        }
    }

    // Axes.
    const double axisW = std::max(px(1.2), 6.0);
    p.setPen(QPen(QColor(0x44, 0x4c, 0x58), axisW, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left, bottom), QPointF(right + 6, bottom));
    p.drawLine(QPointF(left, bottom), QPointF(left, top - 6));

    // Walker Q: straight and steady, in red.
    const double lineW = std::max(px(tiny ? 2.0 : 1.6), small ? 18.0 : 12.0);
    const QPointF origin(left, bottom);
    const QPointF meet(right - (tiny ? 8 : 22), top);
    p.setPen(QPen(QColor(0xe0, 0x2f, 0x2f), lineW, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(origin, meet);

    // Walker P: quicker, rests halfway, then catches up.
    const double restY = bottom - (bottom - top) * 0.5;
    QPainterPath walk;
    walk.moveTo(origin);
    walk.lineTo(left + (meet.x() - left) * 0.28, restY);
    walk.lineTo(left + (meet.x() - left) * 0.62, restY);
    walk.lineTo(meet);
    p.setPen(QPen(QColor(0x22, 0x26, 0x2e), lineW, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(walk);

    // Where they meet.
    if (!tiny) {
        p.setPen(QPen(Qt::white, px(1.0) > 4.0 ? px(1.0) : 4.0));
        p.setBrush(QColor(0xe0, 0x2f, 0x2f));
        p.drawEllipse(meet, lineW * 1.05, lineW * 1.05);
    }

    p.end();
    return img;
}

bool save(const QImage &img, const QDir &dir, const QString &name) {
    const QString path = dir.filePath(name);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), img.width(), img.height());
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    const QDir dir(args.size() > 1 ? args.at(1) : QStringLiteral("."));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_assets: cannot create %s\n", qPrintable(dir.path()));
        return 1;
    }

    bool ok = save(makeLake(), dir, QStringLiteral("lake.png"));
    ok = save(makeIcon(256), dir, QStringLiteral("icon.png")) && ok;
    for (int size : {16, 32, 48, 64, 128})
        ok = save(makeIcon(size), dir, QStringLiteral("icon-%1.png").arg(size)) && ok;
    return ok ? 0 : 1;
}
