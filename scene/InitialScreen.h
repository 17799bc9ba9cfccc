#pragma once

class Form1;

// Brings back the initial screen: both walkers at the school, every graph line, indicator line
// and value box at its idle place, "0.0" in the time box, "次" disabled, the pen back to red.
// It keeps the pen's writing, the value boxes' texts and the switches, and never stops a run.
void InitialScreen(Form1 &form);

// The walk's part of it alone: the walkers at the school, "0.0", and every graph line, indicator
// line and value box at its idle place. It touches nothing else.
void parkTheWalk(Form1 &form);
