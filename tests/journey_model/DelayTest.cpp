#include "Delay.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A wait that ends early or late across a wrap shows in what is left of it.
TEST(DelayTest, LastsItsCountFromItsOwnStartAndNoLonger) {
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
        {"the longest count there is", 0x80000000u, 2147483647},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const Delay delay(row.start, row.ms);
        EXPECT_TRUE(delay.waits());
        EXPECT_EQ(delay.remaining(row.start), row.ms);
        EXPECT_EQ(delay.remaining(row.start + std::uint32_t(row.ms) - 1), 1);
        EXPECT_EQ(delay.remaining(row.start + std::uint32_t(row.ms)), 0);
        // A run nested on top of it may take far longer than the wait.
        EXPECT_EQ(delay.remaining(row.start + std::uint32_t(row.ms) + 3'600'000), 0);
    }
}

TEST(DelayTest, ADelayOfNothingIsNoWait) {
    for (const int ms : {0, -5, int(0x80000000u)}) {
        const Delay delay(1000, ms);
        EXPECT_FALSE(delay.waits()) << ms;
        EXPECT_EQ(delay.remaining(1000), 0) << ms;
    }
}

} // namespace
