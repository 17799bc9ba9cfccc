#pragma once

class Form1;
class SceneLine;
class TextBox;

// Where each graph line, indicator line and value box rests while it shows nothing: short
// horizontal strokes beside the switches, in two rows. This is the one definition of those places.
namespace IdlePlaces {

struct Stroke {
    float x1, x2, y;
};

struct Box {
    float left, top;
};

inline constexpr Stroke mapPositionP{432, 456, 88};   // Line3[0], window
inline constexpr Stroke mapPositionQ{468, 488, 88};   // Line4[0], window
inline constexpr Stroke graphPositionP{425, 448, 32}; // Line3[1], graph area
inline constexpr Stroke graphPositionQ{456, 480, 32}; // Line4[1]
inline constexpr Stroke gapLine{488, 512, 32};        // Line5
inline constexpr Stroke timeLine{520, 544, 32};       // Line6
inline constexpr Stroke graphP1{425, 448, 16};        // Line9
inline constexpr Stroke graphQ{456, 480, 16};         // Line10
inline constexpr Stroke graphP2{488, 512, 16};        // Line11
inline constexpr Stroke graphP3{520, 544, 16};        // Line12
inline constexpr Box timeValue{568, 8};               // Text2
inline constexpr Box gapValue{648, 15};               // Text3

// Sets the end points in the order X1, X2, Y1, Y2.
void park(SceneLine &line, const Stroke &place);
// Sets Top, then Left.
void park(TextBox &box, const Box &place);

// The position lines, in the order Line3[0], Line4[0], Line3[1], Line4[1].
void parkPositionLines(Form1 &form);

} // namespace IdlePlaces
