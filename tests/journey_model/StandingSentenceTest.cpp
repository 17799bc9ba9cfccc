#include "StandingSentence.h"
#include "JourneyModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Pause {
    const char *what;
    int i;
    bool withQ;
    const char *sentence;
};

// Worked out in the story's own units: P walks 80 m a minute for 20 minutes, rests 5, then
// walks 64 m a minute; Q walks 64 m a minute throughout.
const Pause pauses[] = {
    {"the first manual pause of both walkers", 550, true,
     "5.0分：Ｐさん 400 m、Ｑさん 320 m、差 80 m"},
    {"both walkers at a quarter hour", 450, true, "15.0分：Ｐさん 1200 m、Ｑさん 960 m、差 240 m"},
    {"P starts to rest, the gap at its widest", 400, true,
     "20.0分：Ｐさん 1600 m、Ｑさん 1280 m、差 320 m"},
    {"Q draws level as P walks on", 350, true, "25.0分：Ｐさん 1600 m、Ｑさん 1600 m、差 0 m"},
    {"side by side on the second stretch", 150, true,
     "45.0分：Ｐさん 2880 m、Ｑさん 2880 m、差 0 m"},
    {"both at the lake when the run ends", 100, true,
     "50.0分：Ｐさん 3200 m、Ｑさん 3200 m、差 0 m"},
    {"P alone at the first pause", 550, false, "5.0分：Ｐさん 400 m"},
    {"P alone resting", 375, false, "22.5分：Ｐさん 1600 m"},
    {"P alone on the second stretch", 250, false, "35.0分：Ｐさん 2240 m"},
    {"P alone at the lake", 100, false, "50.0分：Ｐさん 3200 m"},
    {"the initial screen", 600, true, "0.0分：Ｐさん 0 m、Ｑさん 0 m、差 0 m"},
    {"below a minute the time keeps its leading zero", 597, true,
     "0.3分：Ｐさん 24 m、Ｑさん 19 m、差 4 m"},
};

TEST(StandingSentenceTest, PausesAndRunEndsOfBothRunKinds) {
    for (const Pause &pause : pauses)
        EXPECT_EQ(standingSentenceAt(pause.i, pause.withQ), pause.sentence) << pause.what;
}

// Every step of a run, in fifths of a metre so the story's rule is exact: the whole metres of
// each walker and of the gap are taken down, and the gap is taken down from the difference
// (the gap value box's number), not from the two rounded distances.
TEST(StandingSentenceTest, EveryStepGivesTheStorysWholeMetresFromSingleOrDoubleTops) {
    for (int i = FirstWalk.first; i >= SecondWalk.last; --i) {
        const int walked = 600 - i;
        const long long pFifths = i > Rest.first   ? 40LL * walked
                                  : i >= Rest.last ? 8000
                                                   : 8000 + 32LL * (Rest.last - 1 - i);
        const long long qFifths = 32LL * walked;
        for (const bool single : {false, true}) {
            const double p = single ? double{stored(PTop(i))} : PTop(i);
            const double q = single ? double{stored(QTop(i))} : QTop(i);
            EXPECT_EQ(metresFromStart(p), pFifths / 5) << "P at step " << i;
            EXPECT_EQ(metresFromStart(q), qFifths / 5) << "Q at step " << i;
            EXPECT_EQ(metresBetween(p, q), (pFifths - qFifths) / 5) << "gap at step " << i;
        }
    }
}

TEST(StandingSentenceTest, TimeTextLosesOnlyItsSignBlank) {
    EXPECT_EQ(standingSentence(" 15.0", 450, std::nullopt), "15.0分：Ｐさん 1200 m");
    EXPECT_EQ(standingSentence("0.1", 599, std::nullopt), "0.1分：Ｐさん 8 m");
    EXPECT_EQ(standingSentence("", 600, std::nullopt), "分：Ｐさん 0 m");
}

} // namespace
