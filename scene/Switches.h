#pragma once

class Form1;

// The indicator switches. Clearing one parks what it shows; ticking one changes nothing at once,
// since a run shows the objects of a ticked switch from its next step.
void Check1Click(Form1 &form); // position lines
void Check2Click(Form1 &form); // gap line
void Check3Click(Form1 &form); // time line
void Check4Click(Form1 &form); // time value, text back to "0.0"
void Check6Click(Form1 &form); // gap value, text back to "000"
