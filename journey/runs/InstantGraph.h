#pragma once

class Form1;

// "グラフ表示": from the initial screen, the finished graphs of the walkers ticked under the
// button, walked through the same phases on the shared step counter, with no delay, no event
// served, no marker moved and no indicator shown. P's second stretch is as wide as the first
// two when P is drawn alone.
void instantGraph(Form1 &form);
