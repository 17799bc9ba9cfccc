#include "ColourVision.h"

#include <gtest/gtest.h>

using namespace ColourVision;

namespace {

constexpr Srgb white{255, 255, 255}, black{0, 0, 0};

struct LabCase {
    Srgb colour;
    Lab lab;
};

// Published CIELAB (D65) values of the sRGB primaries, secondaries and a mid grey.
constexpr LabCase labCases[] = {
    {{255, 0, 0}, {53.2408, 80.0925, 67.2032}},     {{0, 255, 0}, {87.7347, -86.1827, 83.1793}},
    {{0, 0, 255}, {32.2970, 79.1875, -107.8602}},   {{255, 255, 0}, {97.1393, -21.5537, 94.4780}},
    {{0, 255, 255}, {91.1132, -48.0875, -14.1312}}, {{255, 0, 255}, {60.3199, 98.2343, -60.8249}},
    {{128, 128, 128}, {53.5850, 0.0, 0.0}},         {{255, 255, 255}, {100.0, 0.0, 0.0}},
};

} // namespace

TEST(ColourVision, LinearLightOfKnownLevels) {
    EXPECT_DOUBLE_EQ(linearFromSrgb(black).r, 0.0);
    EXPECT_DOUBLE_EQ(linearFromSrgb(white).g, 1.0);
    // Below the knee the curve is a straight line, above it the 2.4 power.
    EXPECT_NEAR(linearFromSrgb({10, 0, 0}).r, 10 / 255.0 / 12.92, 1e-12);
    EXPECT_NEAR(linearFromSrgb({0, 128, 0}).g, 0.2158605, 1e-6);
    EXPECT_NEAR(linearFromSrgb({0, 0, 188}).b, 0.5028865, 1e-6);
}

TEST(ColourVision, EveryLevelComesBackFromLinearLight) {
    for (int v = 0; v < 256; ++v) {
        const auto c = static_cast<std::uint8_t>(v);
        const Srgb colour{c, static_cast<std::uint8_t>(255 - c), c};
        EXPECT_EQ(srgbFromLinear(linearFromSrgb(colour)), colour) << v;
    }
}

TEST(ColourVision, LabOfKnownColours) {
    for (const LabCase &c : labCases) {
        const Lab lab = labFromSrgb(c.colour);
        EXPECT_NEAR(lab.L, c.lab.L, 0.01) << int(c.colour.r) << "," << int(c.colour.g);
        EXPECT_NEAR(lab.a, c.lab.a, 0.01) << int(c.colour.r) << "," << int(c.colour.g);
        EXPECT_NEAR(lab.b, c.lab.b, 0.01) << int(c.colour.r) << "," << int(c.colour.g);
    }
}

TEST(ColourVision, DeltaE76IsTheDistanceInLab) {
    EXPECT_DOUBLE_EQ(deltaE76(Lab{50, 10, -10}, Lab{53, 14, -10}), 5.0);
    // Black against white is the whole lightness scale.
    EXPECT_NEAR(deltaE76(Vision::Typical, black, white), 100.0, 1e-4);
}

TEST(ColourVision, ContrastRatioOfKnownPairs) {
    EXPECT_NEAR(contrastRatio(black, white), 21.0, 1e-4);
    EXPECT_NEAR(contrastRatio(white, white), 1.0, 1e-12);
    // #767676 is the lightest grey that meets 4.5:1 on white; the order does not matter.
    EXPECT_NEAR(contrastRatio({0x76, 0x76, 0x76}, white), 4.54, 0.01);
    EXPECT_NEAR(contrastRatio(white, {0x76, 0x76, 0x76}), 4.54, 0.01);
    // The earlier time line, green #00C000, against the white graph.
    EXPECT_NEAR(contrastRatio({0, 192, 0}, white), 2.46, 0.01);
}

// Each matrix acts on a column of linear light: pure red becomes its first column. A matrix
// taken by rows instead would give (0.152, 1.053, -0.205) for protan, and the test sees it.
TEST(ColourVision, PureRedBecomesTheMatricesFirstColumn) {
    struct Case {
        Vision vision;
        Linear seen;
    };
    const Case cases[] = {{Vision::Protan, {0.152286, 0.114503, 0}},
                          {Vision::Deutan, {0.367322, 0.280085, 0}},
                          {Vision::Tritan, {1, 0, 0.004733}}};
    for (const Case &c : cases) {
        const Linear seen = simulate(c.vision, Linear{1, 0, 0});
        EXPECT_NEAR(seen.r, c.seen.r, 1e-9) << nameOf(c.vision);
        EXPECT_NEAR(seen.g, c.seen.g, 1e-9) << nameOf(c.vision);
        EXPECT_NEAR(seen.b, c.seen.b, 1e-9) << nameOf(c.vision);
    }
}

TEST(ColourVision, GreysLookTheSameToEveryVision) {
    for (Vision vision : visions)
        for (std::uint8_t v :
             {std::uint8_t(0), std::uint8_t(90), std::uint8_t(200), std::uint8_t(255)})
            EXPECT_LT(
                deltaE76(labFromSrgb({v, v, v}), labFromSrgb(simulate(vision, Srgb{v, v, v}))), 0.5)
                << nameOf(vision) << " " << int(v);
}

// What the simulation is for: red against green nearly vanishes for protan and deutan vision and
// stays for tritan; blue against green-yellow nearly vanishes for tritan vision only.
TEST(ColourVision, ConfusionPairsOfEachVision) {
    const Srgb red{255, 0, 0}, olive{0x80, 0x80, 0x00}, orange{0xFF, 0x80, 0x00}, green{0, 0xC0, 0};
    EXPECT_GT(deltaE76(Vision::Typical, olive, orange), 40);
    EXPECT_LT(deltaE76(Vision::Protan, olive, orange), 20);
    EXPECT_LT(deltaE76(Vision::Deutan, orange, green), 20);
    EXPECT_GT(deltaE76(Vision::Tritan, red, green), 60);
    const Srgb blue{0x00, 0x80, 0xFF}, mint{0x00, 0xC0, 0x90};
    EXPECT_GT(deltaE76(Vision::Protan, blue, mint), deltaE76(Vision::Tritan, blue, mint));
}
