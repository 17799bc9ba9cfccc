#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the lesson writes and reads them. No locale is consulted: "." is always the point.

// A number as text: a sign place (" " when not negative, "-" when negative), then the value
// rounded to 15 significant digits in its shortest form, without a "0" before the point:
// 0.5 -> " .5", -0.25 -> "-.25", 800 -> " 800", -0.0 -> " 0".
// Values that would need more than 15 integer digits, or below 1e-15 in magnitude after the
// rounding, take the exponent form " 1E+20", " 1.5E-16" (at least two exponent digits).
// NaN -> " NaN", infinities -> " Inf" / "-Inf".
std::string formatNumber(double v);

// The number a text begins with. Blanks, tabs and line feeds are ignored wherever they stand;
// then the longest leading part that forms a number is read: an optional sign, digits with at
// most one ".", and an optional exponent (E or D, either case, an optional sign and at least
// one digit; without a digit the number ends before the letter). A text that does not begin
// with a number reads 0. Overflow reads as a signed infinity, underflow as a signed zero.
// Any text at all gives a value; nothing is allocated.
double readNumber(std::string_view text) noexcept;

// A millisecond count from a number: the nearest integer, halfway values to the even one,
// saturated to the int32 range (infinities included); NaN counts 0.
std::int32_t delayCount(double v) noexcept;
