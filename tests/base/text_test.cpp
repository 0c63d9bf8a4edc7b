/*
 * Checks the text helpers against tables of inputs and exact results: numbers written and read,
 * lines split into numbered fields, rounding to int, Windows-1252 and UTF-8 conversion, and path
 * splitting. Many cases sit where notation, sign or range changes.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/encoding.h"
#include "base/number_line.h"
#include "base/paths.h"
#include "base/rounding.h"

namespace korvane {
namespace {

TEST(NumberText, GeneralFormatChoosesItsNotationAndDropsZeros) {
    // The digits are significant ones: asking for 0 still gives 2, and asking for 99 gives 18.
    // Notation follows the rounded value, so 9999.7 at 4 digits becomes 10000 and is written 1E4,
    // while 1000 stays plain.
    const std::tuple<double, int, const char*> cases[] = {
        {64, 10, "64"},
        {0.005, 10, "0.005"},
        {0.0001, 10, "0.0001"},
        {0.00001, 10, "1E-5"},
        {-1.5e20, 10, "-1.5E20"},
        {1. / 3, 10, "0.3333333333"},
        {3.14159, 4, "3.142"},
        {5.75, 0, "5.8"},
        {1000, 4, "1000"},
        {10000, 4, "1E4"},
        {9999.7, 4, "1E4"},
        {1200.2, 4, "1200"},
        {-0.0, 15, "0"},
        {0.1 + 0.2, 15, "0.3"},
        {0.1, 99, "0.100000000000000006"},
        {4.94e-324, 3, "4.94E-324"},
        {NAN, 15, "NAN"},
        {-INFINITY, 15, "-INF"},
    };
    for (const auto& [value, digits, text] : cases) EXPECT_EQ(FormatGeneral(value, digits), text);
    EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(FormatFixed(-12.346, 2), "-12.35");
}

TEST(NumberText, ReadsWholeTextsOnly) {
    EXPECT_EQ(ParseNumber("  +1E-8 "), 1e-8);
    EXPECT_EQ(ParseNumber("-.5"), -0.5);
    // Out of range is no failure here: overflow gives an infinity and underflow zero.
    EXPECT_EQ(ParseNumber("-1e999"), -INFINITY);
    EXPECT_EQ(ParseNumber("1e-999"), 0);
    EXPECT_TRUE(std::isnan(ParseNumber("NAN").value()));
    for (const char* text : {"", "1,5", "12abc", "+-1", "1e", "0x10"})
        EXPECT_FALSE(ParseNumber(text)) << text;
    EXPECT_EQ(ParseInteger(" -128"), -128);
    for (const char* text : {"", "1.5", "99999999999"}) EXPECT_FALSE(ParseInteger(text)) << text;
}

TEST(NumberText, LinesSplitAtBlanksTabsAndCommas) {
    // A blank ends a field as a comma does, so in "1 ,2" the comma closes an empty second field,
    // read as 0. Blanks before a number are skipped, but one after the last number opens another
    // empty field.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"1 2,3\t4", {1, 2, 3, 4}},
        {"  1,  2", {1, 2}},
        {"1,,2", {1, 0, 2}},
        {"1 ,2", {1, 0, 2}},
        {"1 2 ", {1, 2, 0}},
        {"   ", {0}},
        {"007 12345678901 +3 4e1 1e999", {7, 12345678901, 3, 40, INFINITY}},
    };
    for (const auto& [line, expected] : cases) {
        const NumberLine numbers = ParseNumberLine(line);
        std::vector<double> read;
        for (int field = 1; numbers.Has(field); ++field) read.push_back(numbers[field]);
        EXPECT_EQ(read, expected) << line;
    }
    // A field that does not exist reads as -9999, unlike an empty one between commas.
    EXPECT_EQ(ParseNumberLine("")[1], -9999);
    EXPECT_FALSE(ParseNumberLine("1 x 3").Has(2));
    EXPECT_FALSE(ParseNumberLine("1 2x 3").Has(2));
    EXPECT_EQ(ParseNumberLine(std::string(1000, ',')).count(), 256);
}

TEST(Rounding, HalvesGoToEvenAndExtremesSaturate) {
    EXPECT_EQ(RoundToInt(92.5), 92);
    EXPECT_EQ(RoundToInt(93.5), 94);
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    EXPECT_EQ(RoundToInt(1e300), 2147483647);
    EXPECT_LT(RoundToInt(NAN), 0);
}

TEST(Encoding, ConvertsWindows1252) {
    EXPECT_EQ(FromWindows1252("\xE9\x80\x9C"), "é€œ");
    EXPECT_EQ(ToWindows1252("é€œλ"), "\xE9\x80\x9C?");
    EXPECT_EQ(DecodeText("λé"), "λé");
    EXPECT_EQ(DecodeText("\xC0\xAF"), "À¯");  // an overlong form is not UTF-8
    // Counts characters, not bytes: the two kept take three bytes in UTF-8.
    EXPECT_EQ(FirstCharacters("été", 2), "ét");
}

TEST(Paths, BothSeparatorsEndAFolder) {
    // The last dot of the file name starts the extension; a dot in a folder does not count, so
    // /a.b/file has none.
    const std::array<const char*, 4> cases[] = {
        {"c:\\data\\run.12.dat", "c:\\data", "run.12", ".dat"},
        {"/a.b/file", "/a.b", "file", ""},
        {"/file.tar.gz", "/", "file.tar", ".gz"},
        {"run", "", "run", ""},
    };
    for (const auto& [path, folder, base, extension] : cases) {
        EXPECT_EQ(ExtractFolder(path), folder);
        EXPECT_EQ(ExtractBaseName(path), base);
        EXPECT_EQ(ExtractExtension(path), extension);
    }
}

}  // namespace
}  // namespace korvane
