#include "NumberText.h"

#include <fast_float/fast_float.h>
// {fmt} is used header-only, so every build of this file, whatever the target, has the same code.
#define FMT_HEADER_ONLY
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int significantDigits = 15;
// A double's shortest form never needs more than 17.
constexpr int shortestDigitsLimit = 17;

// Exponents from -15 to 14 fit the fixed form within 15 significant digits.
constexpr int fixedLowestExponent = -15;
constexpr int fixedHighestExponent = significantDigits - 1;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isExponentLetter(char c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Reads the text from a position on, stepping over blanks, so the parser sees only the rest.
class BlankSkipper {
public:
    explicit BlankSkipper(std::string_view text) : text_(text) {}

    // The next character that is not a blank, or '\0' at the end (a real NUL ends a number
    // just the same, so the two need not be told apart).
    char peek() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) {
            ++pos_;
        }
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void advance() { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Correct rounding to double never needs more than 767 significant decimal digits; past those
// only whether any later digit is nonzero matters, and one extra "1" stands for that.
constexpr std::size_t keptDigitsLimit = 800;

// Past these the value is infinite or zero whatever the kept digits are.
constexpr std::int64_t exponentClamp = 99'999;

// Exponent digits stop accumulating here, well before int64 overflow; no text in memory can
// bring the value back from such a scale.
constexpr std::int64_t exponentSaturation = 100'000'000'000'000'000;

} // namespace

std::string formatNumber(double v) {
    if (std::isnan(v)) {
        return " NaN";
    }
    if (std::isinf(v)) {
        return v > 0 ? " Inf" : "-Inf";
    }
    if (v == 0) {
        return " 0";
    }

    char digits[shortestDigitsLimit];
    int digitCount = 0;
    int exponent = 0;
    // The shortest digits that read back as v, which {fmt} finds quickly: with 15 or fewer,
    // they are v rounded to 15 digits as well, since 15-digit decimals lie more than a double's
    // step apart and the shortest lies within half a step of v. Not so below the normal
    // doubles, whose steps are far wider than v's 15th digit.
    if (std::fabs(v) >= std::numeric_limits<double>::min()) {
        const auto shortest = fmt::detail::dragonbox::to_decimal(std::fabs(v));
        digitCount = static_cast<int>(
            std::to_chars(digits, digits + sizeof digits, shortest.significand).ptr - digits);
        exponent = shortest.exponent + digitCount - 1;
    }
    if (digitCount == 0 || digitCount > significantDigits) {
        // "d.dddddddddddddde+XX" gives the 15 rounded digits and the decimal exponent. {fmt}
        // rounds exactly and alike on every target, whatever the C library's locale says.
        char sci[32];
        const char *sciEnd =
            fmt::format_to_n(sci, sizeof sci, "{:.{}e}", std::fabs(v), significantDigits - 1).out;
        const char *e = sci;
        while (*e != 'e') {
            ++e;
        }
        std::from_chars(e + 2, sciEnd, exponent);
        if (e[1] == '-') {
            exponent = -exponent;
        }
        digitCount = 0;
        digits[digitCount++] = sci[0];
        for (const char *p = sci + 2; p < e; ++p) {
            digits[digitCount++] = *p;
        }
    }
    while (digitCount > 1 && digits[digitCount - 1] == '0') {
        --digitCount;
    }

    std::string text(1, v < 0 ? '-' : ' ');
    if (exponent < fixedLowestExponent || exponent > fixedHighestExponent) {
        text += digits[0];
        if (digitCount > 1) {
            text += '.';
            text.append(digits + 1, digitCount - 1);
        }
        text += 'E';
        text += exponent < 0 ? '-' : '+';
        // Only exponents of magnitude 15 and more get here: always at least two digits.
        char expText[8];
        text.append(expText,
                    std::to_chars(expText, expText + sizeof expText, std::abs(exponent)).ptr);
    } else if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        if (digitCount <= integerDigits) {
            text.append(digits, digitCount);
            text.append(integerDigits - digitCount, '0');
        } else {
            text.append(digits, integerDigits);
            text += '.';
            text.append(digits + integerDigits, digitCount - integerDigits);
        }
    } else {
        text += '.';
        text.append(-exponent - 1, '0');
        text.append(digits, digitCount);
    }
    return text;
}

double readNumber(std::string_view text) noexcept {
    // The number is rebuilt compactly as "[-]DIGITSe[-]EXP" (significant digits as an integer)
    // for fast_float, which takes neither "+", "D", blanks nor unbounded lengths, and rounds
    // correctly alike on every target.
    char buffer[keptDigitsLimit + 32];
    std::size_t length = 0;
    BlankSkipper in(text);

    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.advance();
    }
    if (negative) {
        buffer[length++] = '-';
    }

    bool sawDigit = false;
    bool sawPoint = false;
    std::size_t kept = 0;
    std::int64_t fractionDigits = 0;
    std::int64_t droppedDigits = 0;
    bool droppedNonzero = false;
    for (;;) {
        const char c = in.peek();
        if (isDigit(c)) {
            sawDigit = true;
            if (sawPoint) {
                ++fractionDigits;
            }
            if (kept == 0 && c == '0') {
                // A leading zero adds nothing.
            } else if (kept < keptDigitsLimit) {
                buffer[length++] = c;
                ++kept;
            } else {
                ++droppedDigits;
                droppedNonzero = droppedNonzero || c != '0';
            }
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        in.advance();
    }
    if (!sawDigit) {
        return 0.0;
    }
    if (kept == 0) {
        return negative ? -0.0 : 0.0;
    }

    std::int64_t exponent = 0;
    if (isExponentLetter(in.peek())) {
        in.advance();
        bool exponentNegative = false;
        if (in.peek() == '+' || in.peek() == '-') {
            exponentNegative = in.peek() == '-';
            in.advance();
        }
        // Without digits the letter is not part of the number and the exponent stays 0.
        while (isDigit(in.peek())) {
            if (exponent < exponentSaturation) {
                exponent = exponent * 10 + (in.peek() - '0');
            }
            in.advance();
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    // The value is now KEPT * 10^exponent, give or take the dropped digits.
    exponent += droppedDigits - fractionDigits;
    if (droppedNonzero) {
        buffer[length++] = '1';
        --exponent;
    }
    if (exponent > exponentClamp) {
        exponent = exponentClamp;
    } else if (exponent < -exponentClamp) {
        exponent = -exponentClamp;
    }
    buffer[length++] = 'e';
    length = static_cast<std::size_t>(
        std::to_chars(buffer + length, buffer + sizeof buffer, exponent).ptr - buffer);

    // Out of range it gives the signed infinity or the signed zero.
    double value = 0;
    fast_float::from_chars(buffer, buffer + length, value);
    return value;
}

std::int32_t delayCount(double v) noexcept {
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    if (std::isnan(v)) {
        return 0;
    }
    // Round half to even by hand so the result does not hang on the current rounding mode.
    double rounded = std::floor(v);
    const double above = v - rounded; // exact for every finite double
    if (above > 0.5 || (above == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    if (!(rounded < highest)) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (!(rounded > lowest)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(rounded);
}
