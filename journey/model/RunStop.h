#pragma once

#include <cstdint>

// The stop of every run in progress at once (the Esc key). Each run holds a Run for as long as
// it goes; its waits end and its steps cease as soon as the run is stopped. A run that starts
// after the stop is not affected by it.
class RunStop {
public:
    class Run {
    public:
        explicit Run(RunStop &stop) : stop_(stop), generation_(stop.generation_) {
            ++stop_.running_;
        }
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;
        ~Run() { --stop_.running_; }

        bool stopped() const { return generation_ != stop_.generation_; }

    private:
        RunStop &stop_;
        std::uint64_t generation_;
    };

    // Stops every run in progress; false, and nothing changes, when none is going.
    bool stopAll() {
        if (running_ == 0)
            return false;
        ++generation_;
        return true;
    }

    // Runs started and not yet returned, the stopped ones among them.
    int running() const { return running_; }

private:
    std::uint64_t generation_ = 0;
    int running_ = 0;
};
