#pragma once

// What assistive technology is told each of the lesson's own kinds of widget is, where Qt's
// guess from the base class would mislead it: the window is a window (so a screen reader
// follows the focus in it), the graph box is a grouping, not a window of its own, and so are the
// frames of the run buttons; the graph canvas is a canvas, and a combo box is spoken by its own
// name, with its value and the unit the property below gives it; a line edit answers every query
// of its text (LineEditAccessible.h says where Qt's own does not). Installing again does nothing;
// it must happen before the first accessible interface of these widgets is asked for.
void installAccessibleRoles();

// The dynamic property that gives a combo box's unit ("ミリ秒"), spoken after its value.
inline constexpr char accessibleUnitProperty[] = "lessonAccessibleUnit";
