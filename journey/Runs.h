#pragma once

class EventSeam;
class Form1;

// The animated runs of the journey, automatic and manual, of P alone and of both walkers, and the
// instant graph; all share the form's step counter and wait through the event seam.
class Runs {
public:
    Runs(Form1 &form, EventSeam &seam);

private:
    Form1 &form_;
    EventSeam &seam_;
};
