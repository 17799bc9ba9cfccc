#include "PenPalette.h"

#include <array>

namespace {
constexpr std::array<QRgb, 16> palette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};
} // namespace

QColor paletteColor(int index) {
    return QColor::fromRgb(palette[static_cast<unsigned>(index) % palette.size()]);
}
