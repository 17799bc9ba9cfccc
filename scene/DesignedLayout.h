#pragma once

#include "LessonScale.h"

#include <QRect>
#include <QSize>

class QFont;
class QWidget;

// The designed place and font of each control of a scaled window, kept beside the control so
// that any scale can lay it out again from the same numbers.
namespace DesignedLayout {

// Takes the current geometry and explicit font of every control in `host`, its frames and its
// picture boxes as their designed ones (the window is built at the designed size).
void record(QWidget *host);

// Lays out every recorded control of `host` and scales its font.
void apply(QWidget *host, const LessonScale &scale);

// A control's designed box in its parent's designed coordinates; its geometry if none is kept.
QRect geometry(const QWidget *widget);
// Moves a control in designed units and places it at its window's scale.
void setGeometry(QWidget *widget, const QRect &designed);

// Gives a control another designed font and shows it at its window's scale.
void setFont(QWidget *widget, const QFont &designed);

// How much wider and taller a control shows than designed.
QSizeF stretch(const QWidget *widget);

// A designed font at a scale: its pixel size scaled and rounded to a whole pixel.
QFont scaled(const QFont &font, double factor);

} // namespace DesignedLayout
