#include "DisplayScheme.h"

namespace {

QColor rgb(unsigned value) {
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// The pen's palette indices: red, yellow, blue, green and purple.
constexpr int red = 12, yellow = 14, blue = 9, green = 10, purple = 13;

DisplayScheme standard() {
    DisplayScheme s{};
    s.kind = DisplayScheme::Kind::Standard;
    s.name = QStringLiteral("標準");
    s.graphP = rgb(0x000000);
    s.graphQ = rgb(0xFF0000);
    s.positionP = rgb(0x808000);
    s.positionQ = rgb(0xFF8000);
    s.gap = rgb(0x0000FF);
    s.time = rgb(0x00C000);
    s.penInks = {{{red, rgb(0xFF0000)},
                  {yellow, rgb(0xFFFF00)},
                  {blue, rgb(0x0000FF)},
                  {green, rgb(0x00FF00)},
                  {purple, rgb(0xFF00FF)}}};
    return s;
}

// Chosen by measure, near the colour-universal-design set where its own colours allow: after
// simulating protan, deutan and tritan vision (and with none), every two lines that can show
// together lie at least 28 apart in CIELAB, and so do the pen's inks among themselves, against
// every line and against the white graph; every line is at least 3.5:1 against white.
// docs/scheme-figures prints the figures. P's graph stays black; Q's lines are dashed besides.
DisplayScheme colourSafe() {
    DisplayScheme s = standard();
    s.kind = DisplayScheme::Kind::ColourSafe;
    s.name = QStringLiteral("色覚に配慮");
    s.graphQ = rgb(0xDF568D);
    s.positionP = rgb(0x523A06);
    s.positionQ = rgb(0x7C03FF);
    s.gap = rgb(0x5C65E6);
    s.time = rgb(0x174D3F);
    s.qDashes = {3, 1.5};
    s.penInks = {{{red, rgb(0xFF3E11)},
                  {yellow, rgb(0xFDCF00)},
                  {blue, rgb(0x7FBBFF)},
                  {green, rgb(0x00FF86)},
                  {purple, rgb(0x82017E)}}};
    return s;
}

DisplayScheme board() {
    DisplayScheme s = colourSafe();
    s.kind = DisplayScheme::Kind::Board;
    s.name = QStringLiteral("ボード用");
    s.lineWidening = 1.5;
    s.smallCaptionPixels = 14;
    s.speedBoxPixels = 14;
    s.widePenRows = true;
    return s;
}

} // namespace

const DisplayScheme &DisplayScheme::of(Kind kind) {
    static const DisplayScheme schemes[] = {standard(), colourSafe(), board()};
    return schemes[static_cast<int>(kind)];
}

DisplayScheme::Kind DisplayScheme::next(Kind kind) {
    return kinds[(static_cast<std::size_t>(kind) + 1) % kinds.size()];
}

QColor DisplayScheme::ink(int paletteIndex, QColor designed) const {
    for (const PenInk &pen : penInks)
        if (pen.paletteIndex == paletteIndex)
            return pen.color;
    return designed;
}
