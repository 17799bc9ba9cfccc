#pragma once

#include <cstdint>

// The colour arithmetic behind the display schemes, with no Qt in it: sRGB to linear light and
// back, the Machado, Oliveira and Fernandes (2009) simulation of protan, deutan and tritan
// vision at severity 1.0 (applied in linear light), CIELAB under D65 with the 1976 colour
// difference, and the contrast ratio of two colours as WCAG defines it. The tests and the
// scheme figures tool measure the schemes' colours with it.
namespace ColourVision {

// An 8-bit sRGB colour, as a pixel holds it.
struct Srgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Srgb &, const Srgb &) = default;
};

// Linear light, each channel from 0 to 1.
struct Linear {
    double r = 0, g = 0, b = 0;
};

// CIELAB, D65 white.
struct Lab {
    double L = 0, a = 0, b = 0;
};

enum class Vision { Typical, Protan, Deutan, Tritan };
constexpr Vision visions[] = {Vision::Typical, Vision::Protan, Vision::Deutan, Vision::Tritan};
const char *nameOf(Vision vision);

Linear linearFromSrgb(Srgb colour);
// Rounded to the nearest 8-bit value, each channel clamped to 0..1 first.
Srgb srgbFromLinear(Linear colour);

// What a viewer with `vision` sees of a colour, as the colour a typical viewer would see alike;
// channels clamped to 0..1.
Linear simulate(Vision vision, Linear colour);
// The same for a pixel, as a simulated picture holds it.
Srgb simulate(Vision vision, Srgb colour);

Lab labFromLinear(Linear colour);
Lab labFromSrgb(Srgb colour);
double deltaE76(const Lab &a, const Lab &b);
// ΔE76 between two colours as a viewer with `vision` sees them.
double deltaE76(Vision vision, Srgb a, Srgb b);

// Relative luminance, 0 for black to 1 for white.
double luminance(Linear colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(Srgb a, Srgb b);

} // namespace ColourVision
