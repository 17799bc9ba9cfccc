// Reading a number from any text: never a fault, always a value, blanks never matter, and
// writing a number then reading it back gives the number to 15 significant digits; folding the
// full-width forms of a number is safe on any bytes.
#include "NumberText.h"
#include "WideNumberForms.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char *what, const std::string &text, double got, double wanted) {
    std::fprintf(stderr, "%s\n  text: \"%s\"\n  read: %.17g\n  want: %.17g\n", what, text.c_str(),
                 got, wanted);
    std::abort();
}

bool Same(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// The value v rounded to 15 significant digits, the C library's way: printf rounds exactly
// and strtod reads back to the nearest double.
double RoundedTo15Digits(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", v);
    return std::strtod(text, nullptr);
}

void CheckAnyText(std::string_view bytes) {
    const std::string text(bytes);
    const double value = readNumber(bytes);
    if (std::isnan(value))
        Fail("a text read as NaN", text, value, 0);

    std::string compact;
    for (const char c : bytes) {
        if (c != ' ' && c != '\t' && c != '\n')
            compact += c;
    }
    const double compactValue = readNumber(compact);
    if (!Same(value, compactValue))
        Fail("blanks changed the value read", text, value, compactValue);

    // The full-width forms fold to ASCII once and for all, never into a longer text.
    const std::string folded = asciiNumberForms(bytes);
    if (folded.size() > bytes.size())
        Fail("folding the full-width forms lengthened the text", text, 0, 0);
    if (asciiNumberForms(folded) != folded)
        Fail("folding twice changed the text again", text, 0, 0);
    if (std::isnan(readNumber(folded)))
        Fail("a folded text read as NaN", text, 0, 0);
}

void CheckRoundTrip(double v) {
    if (!std::isfinite(v))
        return;
    const std::string text = formatNumber(v);
    const double back = readNumber(text);
    const double wanted = RoundedTo15Digits(v);
    // -0 is written " 0" and comes back as +0.
    if (back != wanted)
        Fail("writing then reading lost the 15-digit value", text, back, wanted);
    if (std::isfinite(back) && formatNumber(back) != text)
        Fail("the text read back writes differently", text, back, wanted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    CheckAnyText(std::string_view(reinterpret_cast<const char *>(data), size));
    if (size >= sizeof(double)) {
        double v;
        std::memcpy(&v, data, sizeof v);
        CheckRoundTrip(v);
    }
    return 0;
}
