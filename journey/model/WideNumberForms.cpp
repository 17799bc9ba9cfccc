#include "WideNumberForms.h"

#include <cstdint>

namespace {

// The ASCII form of a code point of the folded set, or 0 for every other one.
char asciiFormOf(std::uint32_t codePoint) {
    if (codePoint >= 0xFF10 && codePoint <= 0xFF19)
        return static_cast<char>('0' + (codePoint - 0xFF10));
    switch (codePoint) {
    case 0xFF0B:
        return '+';
    case 0xFF0D:
        return '-';
    case 0xFF0E:
        return '.';
    case 0xFF45:
        return 'e';
    case 0xFF25:
        return 'E';
    case 0xFF44:
        return 'd';
    case 0xFF24:
        return 'D';
    case 0x3000:
        return ' ';
    default:
        return 0;
    }
}

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::string asciiNumberForms(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t k = 0;
    while (k < text.size()) {
        // Every folded character takes three bytes in UTF-8 (1110xxxx 10xxxxxx 10xxxxxx).
        const auto lead = static_cast<unsigned char>(text[k]);
        if ((lead & 0xF0) == 0xE0 && k + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[k + 1]);
            const auto third = static_cast<unsigned char>(text[k + 2]);
            if (continuation(second) && continuation(third)) {
                const std::uint32_t codePoint = (std::uint32_t(lead & 0x0F) << 12) |
                                                (std::uint32_t(second & 0x3F) << 6) |
                                                std::uint32_t(third & 0x3F);
                if (const char ascii = asciiFormOf(codePoint)) {
                    out += ascii;
                    k += 3;
                    continue;
                }
            }
        }
        out += text[k];
        ++k;
    }
    return out;
}
