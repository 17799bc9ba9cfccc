#pragma once

#include <functional>

class Lesson;
class QAbstractButton;

// The one place where a probe starts a run of the lesson and learns that it is over, through
// the lesson's public behaviour only: the run's button is clicked as the teacher clicks it, and
// the run is over when the lesson's runs say one has returned. Whether the click returns after
// the whole run (a run that waits inside its handler) or at once (a run the event loop resumes
// at its waits), `returned` is called once, as the run returns: possibly still inside the
// click, so it should read its clocks and queue whatever follows.
void pressRun(Lesson &lesson, QAbstractButton &button, std::function<void()> returned);
