#pragma once

#include "EventSeam.h"

#include <cstdint>
#include <functional>
#include <vector>

// An event seam for tests: a fake 32-bit millisecond clock, an event loop served pass by pass,
// and scripted things that happen at chosen passes, so a test can press "次" at a chosen pause
// or start a nested run at a chosen step without sleeping.
//
// Each pass first lets Qt deliver what is posted (paints, queued clicks and keys) without
// waiting, then runs the scripted actions whose moment has come, then moves the clock on: to
// the wake-up the runs asked for before the pass when there is one, by `passCost` ms otherwise,
// and calls the wake-up once it is due. A run started in a pass thus waits its first delay in
// the next one, where the next scripted action finds it. A pass that waits for an event (no wake-up
// asked for) with nothing due runs the next action scripted by pass number, as the real queue would
// wake on the next event; with nothing left to wake it, or after `passLimit` passes, it aborts the
// test instead of hanging.
class ScriptedSeam : public EventSeam {
public:
    explicit ScriptedSeam(std::uint32_t startTick = 0);

    std::uint32_t tickCount() override;
    void wakeAfter(int ms) override;
    // Counts the beeps instead of sounding them.
    void beep() override { ++beeps_; }

    // Serves passes until `done` holds (tested before each pass).
    void serveUntil(const std::function<bool()> &done);
    // One pass of the event loop; one that waits for an event is no hang once `done` holds.
    void servePass(const std::function<bool()> &done = {});

    // Runs `action` in the pass with this number (the first pass is 1).
    void atPass(int pass, std::function<void()> action);
    // Runs `action` once, in the first pass in which `condition` holds.
    void when(std::function<bool()> condition, std::function<void()> action);
    // Runs `action` in every pass in which `condition` holds.
    void whenever(std::function<bool()> condition, std::function<void()> action);

    std::uint32_t now() const { return clock_; }
    // Moves the clock on, as time passing between events does (a finger held still).
    void advance(std::uint32_t ms) { clock_ += ms; }
    int passes() const { return passes_; }
    int beeps() const { return beeps_; }
    // What each pass so far waited for, in order: the milliseconds to the wake-up asked for
    // (0: only what is pending), or -1 when it waited for an event.
    const std::vector<int> &sleepLimits() const { return limits_; }
    // Whether a wake-up by time is asked for.
    bool wakeUpAsked() const { return timed_; }

    int passCost = 1;
    int passLimit = 1'000'000;

private:
    struct Action {
        int pass;                        // 0: keyed by condition
        std::function<bool()> condition; // empty: keyed by pass
        std::function<void()> run;
        bool repeat;
        bool done = false;
    };
    bool runDue();
    bool runNextByPass();

    std::uint32_t clock_;
    bool timed_ = false;
    std::uint32_t due_ = 0;
    int requests_ = 0;
    int passes_ = 0;
    int beeps_ = 0;
    std::vector<int> limits_;
    std::vector<Action> actions_;
};
