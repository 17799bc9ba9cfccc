#include "WideNumberForms.h"

#include "NumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WideNumberFormsTest, Table) {
    const struct {
        const char *what;
        std::string text;
        std::string ascii;
    } rows[] = {
        {"full-width digits", "０１２３４５６７８９", "0123456789"},
        {"the signs, the point and the exponent letters", "＋－．ｅＥｄＤ", "+-.eEdD"},
        {"the ideographic space is a blank", "１\u3000０", "1 0"},
        {"full-width and ASCII mixed", "2０.５", "20.5"},
        {"other full-width letters stay", "２０ｍｓ", "20ｍｓ"},
        {"the typographic minus stays", "−５", "−5"},
        {"the neighbours of the digits stay", "／：", "／："},
        {"kana stay", "にじゅう", "にじゅう"},
        {"an empty text", "", ""},
        {"a lone lead byte at the end stays", "２\xEF", "2\xEF"},
        {"a sequence cut short stays", "\xEF\xBC", "\xEF\xBC"},
        {"a broken continuation stays", "\xEF\x41\x90", "\xEF\x41\x90"},
        {"a NUL stays", std::string("１\0２", 7),
         std::string("1\0"
                     "2",
                     3)},
    };
    for (const auto &row : rows)
        EXPECT_EQ(asciiNumberForms(row.text), row.ascii) << row.what;
}

// What the speed box reads once the forms are folded.
TEST(WideNumberFormsTest, FoldedTextsReadAsTheirNumbers) {
    EXPECT_EQ(readNumber(asciiNumberForms("２０")), 20);
    EXPECT_EQ(readNumber(asciiNumberForms("－１．５ｅ１")), -15);
    EXPECT_EQ(readNumber(asciiNumberForms("＋２．５Ｄ１")), 25);
    EXPECT_EQ(readNumber(asciiNumberForms("\u3000１\u3000０\u3000")), 10);
}

} // namespace
