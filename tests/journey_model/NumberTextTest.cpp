#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// v rounded to 15 significant digits, by the C library's own conversions (in the "C" locale of
// a test), which are not the code under test. Near the largest double the rounding goes past
// it, and that is infinity.
double RoundedTo15Digits(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", v);
    return std::strtod(text, nullptr);
}

// The bits of a double and back, without std::bit_cast, which the browser's C++ library lacks.
std::uint64_t BitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
double FromBits(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

TEST(FormatNumberTest, Table) {
    const struct {
        double v;
        const char *text;
    } cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {12.3, " 12.3"},
        {800, " 800"},
        {3200, " 3200"},
        {-7, "-7"},
        {50, " 50"},
        {318, " 318"},
        {0.1 + 0.2, " .3"},
        {1 / 3.0, " .333333333333333"},
        {2 / 3.0, " .666666666666667"},
        {-1 / 3.0, "-.333333333333333"},
        {1e-5, " .00001"},
        {1e-15, " .000000000000001"},
        {123456789012345, " 123456789012345"},
        {999999999999999.9, " 1E+15"},
        {1e15, " 1E+15"},
        {1e20, " 1E+20"},
        {-1.5e300, "-1.5E+300"},
        {1e-16, " 1E-16"},
        {1.25e-20, " 1.25E-20"},
        {5e-324, " 4.94065645841247E-324"},
        // Shortest forms longer than 15 digits, rounded to 15.
        {9.999999999999998, " 10"},
        {0.1234567890123456, " .123456789012346"},
        {123.4567890123455, " 123.456789012345"},
        {2.2250738585072014e-308, " 2.2250738585072E-308"},
        // Below the normal doubles a short shortest form is not the value to 15 digits.
        {1e-310, " 9.99999999999997E-311"},
        {4.9407e-320, " 4.94065645841247E-320"},
        {std::numeric_limits<double>::quiet_NaN(), " NaN"},
        {-std::numeric_limits<double>::quiet_NaN(), " NaN"},
        {Inf, " Inf"},
        {-Inf, "-Inf"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(formatNumber(c.v), c.text);
    }
}

TEST(ReadNumberTest, Table) {
    const struct {
        std::string text;
        double v;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"x12", 0},
        {".", 0},
        {"-", 0},
        {"+", 0},
        {"--5", 0},
        {"+-5", 0},
        {".e5", 0},
        {" 1 0", 10},
        {"1\n0", 10},
        {"2.5", 2.5},
        {"3.5", 3.5},
        {"-7", -7},
        {"+5", 5},
        {"\t-\n3", -3},
        {" .5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"20", 20},
        {"20ms", 20},
        {"1.2.3", 1.2},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"1D2", 100},
        {"1d2", 100},
        {"1d-2", 0.01},
        {"1 e - 2", 0.01},
        {"1e0005", 1e5},
        {"1e5.5", 1e5},
        {"1e", 1},
        {"1e+", 1},
        {"2.5E+", 2.5},
        {"2.5Ex", 2.5},
        {"0012.50", 12.5},
        {"9e999", Inf},
        {"-1e999", -Inf},
        {"1e99999999999999999999", Inf},
        {"1e-99999999999999999999", 0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"\xef\xbc\x92\xef\xbc\x90", 0}, // full-width "20"
        {"\xff"
         "5",
         0},
        {"5\xff", 5},
        {std::string("1\0"
                     "2",
                     3),
         1},
        {"\r5", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(readNumber(c.text), c.v) << '"' << c.text << '"';
    }
}

TEST(ReadNumberTest, ZeroKeepsItsSign) {
    EXPECT_TRUE(std::signbit(readNumber("-0")));
    EXPECT_TRUE(std::signbit(readNumber("-1e-999")));
    EXPECT_FALSE(std::signbit(readNumber("1e-999")));
}

TEST(ReadNumberTest, LongTexts) {
    const struct {
        const char *what;
        std::string text;
        double v;
    } cases[] = {
        {"10 000 digits, 1E308 with a long zero fraction",
         "1" + std::string(308, '0') + "." + std::string(10000 - 310, '0'), 1e308},
        {"10 000 digits too large", "1" + std::string(9999, '0'), Inf},
        {"1 and 400 zeros", "1" + std::string(400, '0'), Inf},
        {"a 1 after 100 000 zeros", "0." + std::string(100000, '0') + "1", 0},
        {"100 000 blanks", std::string(100000, ' '), 0},
        {"a number after 100 000 blanks", std::string(100000, ' ') + "7", 7},
        {"an exponent after 100 000 blanks", "2E" + std::string(100000, ' ') + "3", 2000},
        // 2^53 + 1 lies halfway between two doubles: only a digit far down decides the side.
        {"halfway, nothing after", "9007199254740993." + std::string(10000, '0'),
         9007199254740992.0},
        {"halfway, a 1 far after", "9007199254740993." + std::string(10000, '0') + "1",
         9007199254740994.0},
        {"halfway as 2000 integer digits, a 1 after",
         "9007199254740993" + std::string(2000, '0') + "1e-2001", 9007199254740994.0},
        {"1000 zeros taken back by the exponent", "1" + std::string(1000, '0') + "e-1001", 0.1},
        {"1000 zeros, a far smaller exponent", "1" + std::string(1000, '0') + "e-100999", 0},
        {"too large, with a fraction", "1" + std::string(400, '0') + ".5", Inf},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(readNumber(c.text), c.v) << c.what;
    }
}

// The exact decimal text of the point halfway between `lower` and the next double up; a long
// double holds that point exactly, and the C library writes all of its digits.
std::string HalfwayText(double lower) {
    const long double halfway = (static_cast<long double>(lower) + std::nextafter(lower, Inf)) / 2;
    char text[1200];
    const int length = std::snprintf(text, sizeof text, "%.1100Le", halfway);
    return std::string(text, static_cast<std::size_t>(length));
}

// Halfway points among the subnormals take some 750 significant digits to write; each one must
// be told from a text that only differs far beyond that.
TEST(ReadNumberTest, HalfwayPointsNeedAllTheirDigits) {
    static_assert(std::numeric_limits<long double>::digits > 64 - 1,
                  "the halfway points are written through a long double wider than double");
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double lowers[] = {2 * tiny, 3 * tiny, 1.0, 1.0 + 0x1p-52};
    for (double lower : lowers) {
        const double upper = std::nextafter(lower, Inf);
        const double even = BitsOf(lower) % 2 == 0 ? lower : upper;
        const std::string halfway = HalfwayText(lower);
        std::string justAbove = halfway;
        justAbove.insert(justAbove.find('e'), "1");
        EXPECT_EQ(readNumber(halfway), even) << halfway;
        EXPECT_EQ(readNumber(justAbove), upper) << justAbove;
    }
}

TEST(NumberTextTest, ReadingWhatWasWrittenGivesTheValueTo15Digits) {
    const double table[] = {0.1,
                            0.5,
                            1 / 3.0,
                            12.3,
                            800,
                            -7,
                            3200.0001,
                            1e-15,
                            1e-16,
                            1e15,
                            1e20,
                            1e300,
                            -1e-300,
                            5e-324,
                            2.5e-300,
                            std::numeric_limits<double>::max(),
                            999999999999999.9};
    for (double v : table) {
        EXPECT_EQ(readNumber(formatNumber(v)), RoundedTo15Digits(v)) << formatNumber(v);
    }

    std::mt19937_64 random(20240611);
    for (int k = 0; k < 4000; ++k) {
        const std::uint64_t bits = random();
        double v;
        if (k % 2 == 0) {
            v = FromBits(bits);
            if (!std::isfinite(v)) {
                continue;
            }
        } else {
            // Everyday magnitudes, where the fixed form is used.
            const double unit = static_cast<double>(bits >> 11) / 9007199254740992.0;
            const int decade = static_cast<int>(bits % 41) - 20;
            v = (bits & 1024 ? -unit : unit) * std::pow(10.0, decade);
        }
        EXPECT_EQ(readNumber(formatNumber(v)), RoundedTo15Digits(v)) << formatNumber(v);
    }
}

TEST(DelayCountTest, Table) {
    const struct {
        double v;
        std::int32_t count;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999999999999996, 2},
        {20, 20},
        {1e300, Int32Max},
        {-1e300, Int32Min},
        {Inf, Int32Max},
        {-Inf, Int32Min},
        {2147483647.4, Int32Max},
        {2147483646.5, 2147483646},
        {2147483648.0, Int32Max},
        {-2147483648.4, Int32Min},
        {-2147483647.5, Int32Min},
        {-2147483649.0, Int32Min},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(delayCount(c.v), c.count) << "v = " << c.v;
    }
}

} // namespace
