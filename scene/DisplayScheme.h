#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <array>

// How the lesson draws what tells its lines apart, as one value: the colours of the graph,
// position, gap and time lines and of the pen, the dash pattern that sets Q's lines apart from
// P's, how much wider the lines are drawn than their designed widths, and the size of the
// smallest captions. The painters read it; nothing else about the lesson changes with it.
//
// Three schemes exist: 標準, the designed look; 色覚に配慮, colours that stay apart for every
// kind of colour vision (each pair of lines that can show together, the pen's colours among
// themselves and against the graph lines) and dark enough against the white graph; and ボード用,
// the same colours with wider lines and no caption under 14 px, for a board seen from the back
// of a classroom.
struct DisplayScheme {
    enum class Kind { Standard, ColourSafe, Board };
    static constexpr std::array<Kind, 3> kinds{Kind::Standard, Kind::ColourSafe, Kind::Board};

    static const DisplayScheme &of(Kind kind);
    // The scheme after `kind`, the first after the last: what the key steps through.
    static Kind next(Kind kind);

    Kind kind;
    QString name;

    QColor graphP, graphQ;       // Line9, Line11, Line12; Line10
    QColor positionP, positionQ; // Line3, Line4, on the map and in the graph area
    QColor gap, time;            // Line5; Line6
    // Q's graph and position lines: dashes and gaps in multiples of the line's width, as Qt's
    // dash patterns go; empty for a solid line.
    QList<qreal> qDashes;
    // A line is drawn this many times its designed width, rounded up to a whole pixel.
    double lineWidening = 1;

    // The pen's five inks by the index of the palette colour they stand for.
    struct PenInk {
        int paletteIndex;
        QColor color;
    };
    std::array<PenInk, 5> penInks;
    // The ink drawn for palette colour `paletteIndex`: the scheme's own for the pen's five,
    // `designed` (the palette's) for any other.
    QColor ink(int paletteIndex, QColor designed) const;

    // The pixel height of the pen rows' captions and labels and of the side panel table's
    // headings, and of the speed box's field.
    int smallCaptionPixels = 12;
    int speedBoxPixels = 13;
    // Whether the pen rows stand wider apart to hold the larger captions.
    bool widePenRows = false;
};
