#pragma once

#include <string>
#include <string_view>

// A UTF-8 text with the full-width forms a Japanese input method types for a number turned into
// their ASCII forms, so the number reads as it looks: the digits ０ to ９, the signs ＋ and －,
// the point ．, the exponent letters ｅ Ｅ ｄ Ｄ, and the ideographic space as a blank. Every
// other character, and any byte that is not well-formed UTF-8, is kept as it stands.
std::string asciiNumberForms(std::string_view text);
