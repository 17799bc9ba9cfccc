#pragma once

class Form1;

// Shows the window's display scheme (Form1::scheme()): the colours, widths and dashes of the
// graph, position, gap and time lines, and the size of the small captions with the pen rows'
// spacing that goes with it. What a run or the initial screen set (places, designed widths,
// the pen's choice) stays as it is.
void showScheme(Form1 &form);
