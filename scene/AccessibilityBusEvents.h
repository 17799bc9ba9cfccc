#pragma once

// What the lesson tells the Linux accessibility bus (AT-SPI), where Qt 6.4's own events would
// leave a screen reader (Orca) silent or lead it astray:
// - a changed description goes out with its text; Qt puts the object itself where the text
//   belongs, and the screen reader then has nothing to speak;
// - the text that a run writes into a value box at every step is not announced while the box
//   does not have the focus: the boxes of the graph area lie inside the focused graph canvas,
//   and a screen reader would take their changes for the focus moving there, then miss what
//   the graph area says at the next pause (and a step's flood of them crowds out the rest).
// Every other event goes out as Qt sends it. Without the bus nothing changes.
void shapeAccessibilityBusEvents();
