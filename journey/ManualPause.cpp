#include "ManualPause.h"

#include "EventSeam.h"
#include "FaceButton.h"
#include "Form1.h"
#include "NumberText.h"

#include <cmath>

bool PauseDue(std::string_view label, JourneyPhase phase) {
    const double v = ReadNumber(label);
    if (v / 5 != std::floor(v / 5))
        return false;
    return !(phase == SecondWalk && v == 50);
}

void ManualPause(Form1 &form, EventSeam &seam, std::string_view label, JourneyPhase phase,
                 const RunStop::Run *run) {
    if (!PauseDue(label, phase))
        return;
    form.Command6->setEnabled(true);
    // Only what is pending first: NextFlag may be set already. Then sleep on the event queue
    // until something happens, instead of spinning while the teacher talks.
    int sleepLimit = 0;
    do {
        seam.processEvents(sleepLimit);
        sleepLimit = -1;
        if (run && run->stopped())
            return;
    } while (form.NextFlag == 0);
    form.NextFlag = 0;
}
