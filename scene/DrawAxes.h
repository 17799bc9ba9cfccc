#pragma once

class Form1;

// Builds the frame of the distance-time graph once at start-up: the axes, the grey grid every
// 50 px (5 minutes, 400 m), and the numbers and units of both axes. The origin, 0 minutes and
// 0 m, lies at graph-area point (70, 504).
void DrawAxes(Form1 &form);
