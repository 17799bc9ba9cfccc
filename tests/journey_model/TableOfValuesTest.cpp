#include "TableOfValues.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The story's rules, written out on their own: P walks 80 m a minute for 20 minutes, rests for
// 5, then walks 64 m a minute; Q walks 64 m a minute all the way.
long long storyP(int minutes) {
    if (minutes <= 20)
        return 80LL * minutes;
    if (minutes <= 25)
        return 1600;
    return 1600 + 64LL * (minutes - 25);
}

long long storyQ(int minutes) {
    return 64LL * minutes;
}

std::string row(const TableOfValues &table, int r) {
    std::string cells;
    for (int c = 0; c < TableOfValues::columnCount; ++c)
        cells += (c ? "|" : "") + table.text(r, c);
    return cells;
}

// Shows every step of a run from its start down to `last`, as a run's display does.
void walkTo(TableOfValues &table, Walkers walkers, int last, int from = 600) {
    for (int i = from; i >= last; --i)
        table.stepShown(walkers, i);
}

} // namespace

TEST(TableOfValuesTest, EveryRowHoldsTheStorysDistancesAndTheirGap) {
    const long long expectedP[] = {0, 400, 800, 1200, 1600, 1600, 1920, 2240, 2560, 2880, 3200};
    for (int r = 0; r < TableOfValues::rowCount; ++r) {
        const int minutes = 5 * r;
        const TableOfValues::Values values = TableOfValues::valuesOf(r);
        EXPECT_EQ(values.minutes, minutes);
        EXPECT_EQ(values.p, storyP(minutes)) << minutes << " minutes";
        EXPECT_EQ(values.p, expectedP[r]) << minutes << " minutes";
        EXPECT_EQ(values.q, storyQ(minutes)) << minutes << " minutes";
        EXPECT_EQ(values.gap, std::llabs(storyP(minutes) - storyQ(minutes))) << minutes;
    }
}

TEST(TableOfValuesTest, OnlyTheStepsOfTheFiveMinuteMarksHaveARow) {
    int marks = 0;
    for (int i = 650; i >= 50; --i) {
        if (const auto r = TableOfValues::rowOf(i)) {
            ++marks;
            EXPECT_EQ(TableOfValues::stepOf(*r), i);
            EXPECT_EQ((600 - i) % 50, 0) << "step " << i;
        }
    }
    EXPECT_EQ(marks, TableOfValues::rowCount);
}

TEST(TableOfValuesTest, ARunFillsTheRowsItHasPassedAndHighlightsTheLast) {
    TableOfValues table;
    EXPECT_EQ(row(table, 3), "15|||");
    walkTo(table, Walkers::PQ, 451);
    EXPECT_EQ(row(table, 2), "10|800|640|160");
    EXPECT_EQ(row(table, 3), "15|||") << "the run has not reached 15 minutes";
    EXPECT_EQ(table.highlighted(), 2);
    table.stepShown(Walkers::PQ, 450);
    EXPECT_EQ(row(table, 3), "15|1200|960|240");
    EXPECT_EQ(table.highlighted(), 3);
}

TEST(TableOfValuesTest, PAloneLeavesQAndTheGapEmpty) {
    TableOfValues table;
    walkTo(table, Walkers::P, 100);
    EXPECT_EQ(row(table, 6), "30|1920||");
    EXPECT_EQ(table.highlighted(), 10);
}

TEST(TableOfValuesTest, AResetEmptiesEverythingAndRowsFillAgainOnlyFromFurtherMarks) {
    TableOfValues table;
    table.setPredicting(true);
    walkTo(table, Walkers::PQ, 475);
    table.nextPressed();
    table.clear();
    for (int r = 0; r < TableOfValues::rowCount; ++r)
        EXPECT_EQ(row(table, r), std::to_string(5 * r) + "|||") << "row " << r;
    EXPECT_FALSE(table.highlighted());
    // A nested run ended the first walk; the interrupted run goes on from the rest.
    walkTo(table, Walkers::PQ, 375, 400);
    EXPECT_EQ(row(table, 3), "15|||");
    EXPECT_EQ(row(table, 4), "20|1600|1280|320");
}

TEST(TableOfValuesTest, TheInstantGraphFillsEveryRowOfTheWalkersItDraws) {
    struct Case {
        const char *what;
        bool p, q;
        const char *row6;
    };
    const Case cases[] = {
        {"both walkers", true, true, "30|1920|1920|0"},
        {"Q alone, as the window opens", false, true, "30||1920|"},
        {"P alone", true, false, "30|1920||"},
        {"neither", false, false, "30|||"},
    };
    for (const Case &c : cases) {
        TableOfValues table;
        walkTo(table, Walkers::PQ, 300);
        table.graphDrawn(c.p, c.q);
        EXPECT_EQ(row(table, 6), c.row6) << c.what;
        EXPECT_FALSE(table.highlighted()) << c.what;
    }
}

TEST(TableOfValuesTest, APredictionAsksForTheNextMarkUntilTheRunShowsIt) {
    struct Case {
        const char *what;
        Walkers walkers;
        int shownLast;
        int askedRow;
        const char *asked;
    };
    const Case cases[] = {
        {"at the pause of 5 minutes, both walkers", Walkers::PQ, 550, 2, "10|？|？|？"},
        {"at the pause of 45 minutes, the last one", Walkers::PQ, 150, 10, "50|？|？|？"},
        {"pressed early, between 10 and 15 minutes", Walkers::PQ, 477, 3, "15|？|？|？"},
        {"P alone at 20 minutes", Walkers::P, 400, 5, "25|？||"},
    };
    for (const Case &c : cases) {
        TableOfValues table;
        table.setPredicting(true);
        walkTo(table, c.walkers, c.shownLast);
        table.nextPressed();
        EXPECT_EQ(row(table, c.askedRow), c.asked) << c.what;
        walkTo(table, c.walkers, TableOfValues::stepOf(c.askedRow) + 1, c.shownLast - 1);
        EXPECT_EQ(row(table, c.askedRow), c.asked) << c.what << ", one step before the mark";
        table.stepShown(c.walkers, TableOfValues::stepOf(c.askedRow));
        EXPECT_EQ(row(table, c.askedRow).find("？"), std::string::npos) << c.what;
        EXPECT_FALSE(table.predictedRow()) << c.what;
    }
}

TEST(TableOfValuesTest, WithoutPredictingOrAfterTheEndNothingIsAsked) {
    TableOfValues off;
    walkTo(off, Walkers::PQ, 550);
    off.nextPressed();
    EXPECT_EQ(row(off, 2), "10|||");

    TableOfValues ended;
    ended.setPredicting(true);
    walkTo(ended, Walkers::PQ, 100);
    ended.nextPressed();
    EXPECT_FALSE(ended.predictedRow());

    TableOfValues turnedOff;
    turnedOff.setPredicting(true);
    walkTo(turnedOff, Walkers::PQ, 550);
    turnedOff.nextPressed();
    turnedOff.setPredicting(false);
    EXPECT_EQ(row(turnedOff, 2), "10|||");
}

TEST(TableOfValuesTest, AStretchIsWalkedOnceAllItsRowsAreFilled) {
    using S = TableOfValues::Stretch;
    TableOfValues table;
    walkTo(table, Walkers::PQ, 401);
    EXPECT_FALSE(table.walked(S::PFirstWalk)) << "at 19.9 minutes";
    table.stepShown(Walkers::PQ, 400);
    EXPECT_TRUE(table.walked(S::PFirstWalk));
    EXPECT_FALSE(table.walked(S::PRest));
    walkTo(table, Walkers::PQ, 101, 399);
    EXPECT_TRUE(table.walked(S::PRest));
    EXPECT_FALSE(table.walked(S::PSecondWalk));
    EXPECT_FALSE(table.walked(S::QWalk));
    table.stepShown(Walkers::PQ, 100);
    EXPECT_TRUE(table.walked(S::PSecondWalk));
    EXPECT_TRUE(table.walked(S::QWalk));

    // After a reset in the second walk, the first stretches are no longer walked.
    table.clear();
    walkTo(table, Walkers::P, 100, 350);
    EXPECT_TRUE(table.walked(S::PSecondWalk));
    EXPECT_FALSE(table.walked(S::PFirstWalk));
    EXPECT_FALSE(table.walked(S::QWalk));
}
