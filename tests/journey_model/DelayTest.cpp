#include "Delay.h"
#include "EventSeam.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A clock that moves only when events are served: by the sleep limit, or 1 ms for a pass that
// does not sleep.
class CountingSeam : public EventSeam {
public:
    explicit CountingSeam(std::uint32_t start) : clock(start) {}
    std::uint32_t tickCount() override { return clock; }
    void processEvents(int sleepLimitMs) override {
        limits.push_back(sleepLimitMs);
        clock += static_cast<std::uint32_t>(sleepLimitMs > 0 ? sleepLimitMs : 1);
    }
    void beep() override {}

    std::uint32_t clock;
    std::vector<int> limits;
};

// A wait that ends early or late across a wrap shows in the fake clock's reading.
TEST(DelayTest, WaitsItsCountAndNoLonger) {
    const struct {
        const char *what;
        std::uint32_t start;
        int ms;
    } rows[] = {
        {"from a fresh clock", 0, 20},
        {"across the wrap of the 32-bit count", 0xFFFFFFF0u, 50},
        {"across the sign bit of the count", 0x7FFFFFF8u, 50},
        {"ending exactly at the wrap", 0xFFFFFFECu, 20},
        {"one millisecond", 5, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        CountingSeam seam(row.start);
        Delay(seam, row.ms);
        const std::uint32_t elapsed = seam.clock - row.start;
        EXPECT_GE(elapsed, std::uint32_t(row.ms));
        EXPECT_LE(elapsed, std::uint32_t(row.ms) + 1);
        // It sleeps the remaining time instead of polling.
        ASSERT_FALSE(seam.limits.empty());
        EXPECT_LE(seam.limits.size(), 2u);
        EXPECT_EQ(seam.limits.front(), row.ms);
    }
}

TEST(DelayTest, ADelayOfNothingServesNoEvent) {
    for (const int ms : {0, -5, int(0x80000000u)}) {
        CountingSeam seam(0);
        Delay(seam, ms);
        EXPECT_TRUE(seam.limits.empty()) << ms;
    }
}

} // namespace
