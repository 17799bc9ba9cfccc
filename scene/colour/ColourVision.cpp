#include "ColourVision.h"

#include <algorithm>
#include <cmath>

namespace ColourVision {

namespace {

using Matrix = double[3][3];

// Machado, Oliveira and Fernandes 2009, table of severity 1.0, for linear RGB.
constexpr Matrix protan = {{0.152286, 1.052583, -0.204868},
                           {0.114503, 0.786281, 0.099216},
                           {-0.003882, -0.048116, 1.051998}};
constexpr Matrix deutan = {{0.367322, 0.860646, -0.227968},
                           {0.280085, 0.672501, 0.047413},
                           {-0.011820, 0.042940, 0.968881}};
constexpr Matrix tritan = {{1.255528, -0.076749, -0.178779},
                           {-0.078411, 0.930809, 0.147602},
                           {0.004733, 0.691367, 0.303900}};

// Linear sRGB to CIE XYZ, and the D65 white point in it.
constexpr Matrix toXyz = {{0.4124564, 0.3575761, 0.1804375},
                          {0.2126729, 0.7151522, 0.0721750},
                          {0.0193339, 0.1191920, 0.9503041}};
constexpr double whiteX = 0.95047, whiteY = 1.0, whiteZ = 1.08883;

Linear times(const Matrix &m, Linear c) {
    return {m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b,
            m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
            m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b};
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double linearChannel(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t srgbChannel(double v) {
    const double c = clamp01(v);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(s * 255));
}

double labF(double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

} // namespace

const char *nameOf(Vision vision) {
    switch (vision) {
    case Vision::Typical:
        return "typical";
    case Vision::Protan:
        return "protan";
    case Vision::Deutan:
        return "deutan";
    case Vision::Tritan:
        return "tritan";
    }
    return "";
}

Linear linearFromSrgb(Srgb c) {
    return {linearChannel(c.r), linearChannel(c.g), linearChannel(c.b)};
}

Srgb srgbFromLinear(Linear c) {
    return {srgbChannel(c.r), srgbChannel(c.g), srgbChannel(c.b)};
}

Linear simulate(Vision vision, Linear c) {
    Linear seen = c;
    switch (vision) {
    case Vision::Typical:
        break;
    case Vision::Protan:
        seen = times(protan, c);
        break;
    case Vision::Deutan:
        seen = times(deutan, c);
        break;
    case Vision::Tritan:
        seen = times(tritan, c);
        break;
    }
    return {clamp01(seen.r), clamp01(seen.g), clamp01(seen.b)};
}

Srgb simulate(Vision vision, Srgb c) {
    return srgbFromLinear(simulate(vision, linearFromSrgb(c)));
}

Lab labFromLinear(Linear c) {
    const Linear xyz = times(toXyz, c);
    const double fx = labF(xyz.r / whiteX), fy = labF(xyz.g / whiteY), fz = labF(xyz.b / whiteZ);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Lab labFromSrgb(Srgb c) {
    return labFromLinear(linearFromSrgb(c));
}

double deltaE76(const Lab &a, const Lab &b) {
    return std::hypot(a.L - b.L, a.a - b.a, a.b - b.b);
}

double deltaE76(Vision vision, Srgb a, Srgb b) {
    return deltaE76(labFromLinear(simulate(vision, linearFromSrgb(a))),
                    labFromLinear(simulate(vision, linearFromSrgb(b))));
}

double luminance(Linear c) {
    return 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
}

double contrastRatio(Srgb a, Srgb b) {
    const double la = luminance(linearFromSrgb(a)), lb = luminance(linearFromSrgb(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace ColourVision
