// Prints the figures of each display scheme's colours as Markdown tables: ΔE76 between every two
// lines that can show together, between the pen's inks, and from each ink to every line and to
// the white graph, for typical vision and as protan, deutan and tritan vision see them (Machado
// 2009, severity 1.0), the smallest of each, and each line's contrast against the white graph.
// Usage: scheme-figures

#include "ColourVision.h"
#include "DisplayScheme.h"

#include <QColor>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ColourVision;

Srgb srgb(const QColor &c) {
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

struct Named {
    std::string name;
    Srgb colour;
};

std::vector<Named> linesOf(const DisplayScheme &s) {
    return {{"P graph", srgb(s.graphP)},
            {"Q graph", srgb(s.graphQ)},
            {"P position", srgb(s.positionP)},
            {"Q position", srgb(s.positionQ)},
            {"gap", srgb(s.gap)},
            {"time", srgb(s.time)}};
}

std::vector<Named> inksOf(const DisplayScheme &s) {
    const char *names[] = {"pen red", "pen yellow", "pen blue", "pen green", "pen purple"};
    std::vector<Named> inks;
    for (std::size_t i = 0; i < s.penInks.size(); ++i)
        inks.push_back({names[i], srgb(s.penInks[i].color)});
    return inks;
}

std::string hex(Srgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

// One row per pair, one column per vision; returns the smallest figure of the table.
double pairTable(const std::vector<std::pair<Named, Named>> &pairs) {
    std::printf("| pair | typical | protan | deutan | tritan |\n|---|---|---|---|---|\n");
    double least = std::numeric_limits<double>::infinity();
    for (const auto &[a, b] : pairs) {
        std::printf("| %s %s – %s %s |", a.name.c_str(), hex(a.colour).c_str(), b.name.c_str(),
                    hex(b.colour).c_str());
        for (Vision vision : visions) {
            const double e = deltaE76(vision, a.colour, b.colour);
            least = std::min(least, e);
            std::printf(" %.1f |", e);
        }
        std::printf("\n");
    }
    std::printf("\nsmallest: %.1f\n\n", least);
    return least;
}

} // namespace

int main() {
    for (DisplayScheme::Kind kind : DisplayScheme::kinds) {
        const DisplayScheme &s = DisplayScheme::of(kind);
        std::printf("## %s\n\n### lines\n\n", s.name.toUtf8().constData());
        const std::vector<Named> lines = linesOf(s), inks = inksOf(s);
        std::vector<std::pair<Named, Named>> pairs;
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                pairs.emplace_back(lines[i], lines[j]);
        pairTable(pairs);

        std::printf("### pen\n\n");
        pairs.clear();
        for (std::size_t i = 0; i < inks.size(); ++i)
            for (std::size_t j = i + 1; j < inks.size(); ++j)
                pairs.emplace_back(inks[i], inks[j]);
        for (const Named &ink : inks)
            for (const Named &line : lines)
                pairs.emplace_back(ink, line);
        // Writing must show on the graph at all.
        for (const Named &ink : inks)
            pairs.emplace_back(ink, Named{"white graph", {255, 255, 255}});
        pairTable(pairs);

        std::printf("### contrast against the white graph\n\n| line | ratio |\n|---|---|\n");
        for (const Named &line : lines)
            std::printf("| %s %s | %.2f:1 |\n", line.name.c_str(), hex(line.colour).c_str(),
                        contrastRatio(line.colour, Srgb{255, 255, 255}));
        std::printf("\n");
    }
}
