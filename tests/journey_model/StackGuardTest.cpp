#include "StackGuard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uintptr_t Low = 0x10'0000;
constexpr std::uintptr_t High = Low + 0x10'0000; // a 1 MiB stack
constexpr std::size_t Reserve = 0x1'0000;        // 64 KiB

StackGuard guardOfTheTestStack() {
    return StackGuard(ThreadStack{Low, High}, Reserve);
}

TEST(StackGuardTest, LevelsNestUntilTheNextOneAndTheReserveNoLongerFit) {
    StackGuard guard = guardOfTheTestStack();
    // The first level starts 8 KiB down; each level nested in it costs 12 KiB.
    std::vector<StackGuard::Level> levels;
    std::uintptr_t here = High - 0x2000;
    while (auto level = guard.enter(here)) {
        levels.push_back(std::move(*level));
        here -= 0x3000;
    }
    EXPECT_EQ(guard.levelCost(), 0x3000u);
    // The refused press came where less than one level and the reserve were left.
    EXPECT_LT(here - Low, guard.levelCost() + Reserve);
    EXPECT_GE(here + 0x3000 - Low, guard.levelCost() + Reserve);
    EXPECT_EQ(guard.depth(), levels.size());
    EXPECT_EQ(guard.deepest(), levels.size());
    levels.clear();
    EXPECT_EQ(guard.depth(), 0u);
    EXPECT_GT(guard.deepest(), 70u);
}

TEST(StackGuardTest, TheLargestLevelMeasuredCounts) {
    // One level of 32 KiB (a deeper way in), then levels of 4 KiB: the presses are refused
    // where a 32 KiB level and the reserve no longer fit, though a 4 KiB one would.
    StackGuard guard = guardOfTheTestStack();
    std::vector<StackGuard::Level> levels;
    levels.push_back(*guard.enter(High - 0x1000));
    levels.push_back(*guard.enter(High - 0x9000));
    std::uintptr_t here = High - 0xA000;
    while (auto level = guard.enter(here)) {
        levels.push_back(std::move(*level));
        here -= 0x1000;
    }
    EXPECT_EQ(guard.levelCost(), 0x8000u);
    EXPECT_LT(here - Low, 0x8000 + Reserve);
    EXPECT_GE(here + 0x1000 - Low, 0x8000 + Reserve);
}

TEST(StackGuardTest, BeforeAnyNestingAllTheStackAboveStandsForTheLevel) {
    StackGuard guard = guardOfTheTestStack();
    // Past the middle of the stack, what lies above would not fit again below.
    EXPECT_FALSE(guard.enter(Low + 0x7'0000));
    EXPECT_TRUE(guard.enter(Low + 0x9'0000));
}

TEST(StackGuardTest, AnAddressOffTheStackIsRefused) {
    StackGuard guard = guardOfTheTestStack();
    EXPECT_FALSE(guard.enter(High + 0x100));
    EXPECT_FALSE(guard.enter(Low - 0x100));
}

TEST(StackGuardTest, AThreadWhoseStackIsNotKnownNestsAsBefore) {
    StackGuard guard(ThreadStack{}, Reserve);
    {
        auto level = guard.enter(0x1234);
        EXPECT_TRUE(level);
        EXPECT_EQ(guard.depth(), 1u);
    }
    EXPECT_EQ(guard.depth(), 0u);
}

TEST(StackGuardTest, TheRunningThreadsStackHoldsTheCaller) {
    const ThreadStack stack = ThreadStack::current();
    ASSERT_TRUE(stack.known());
    const std::uintptr_t here = LESSON_STACK_POINTER();
    EXPECT_GT(here, stack.low);
    EXPECT_LT(here, stack.high);
    // Far more than any sanitizer's frames need, and not more than the address space gives.
    EXPECT_GE(stack.size(), std::size_t{256} << 10);
}

} // namespace
