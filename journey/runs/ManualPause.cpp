#include "ManualPause.h"

#include "EventSeam.h"
#include "FaceButton.h"
#include "Form1.h"
#include "PauseRule.h"

void ManualPause(Form1 &form, EventSeam &seam, int i, JourneyPhase phase, const RunStop::Run *run) {
    if (!pauseDue(i, phase))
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
