/*
 * Checks that colorWithHexString reads hex colour text into 0-to-1 components and that toHexString
 * writes components back as text, including loose, odd and out-of-range input.
 */
#include "core/HexColor.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// One parsing row: the text and the red, green and blue expected on the 0 to 1 scale, with the
// name printed beside any failed check.
struct ParseCase {
    const char* name;
    QString text;
    double red, green, blue;
};

class HexColorParse : public ::testing::TestWithParam<ParseCase> { };

TEST_P(HexColorParse, ReadsComponents)
{
    const ParseCase& c = GetParam();
    // Alpha 1.0 is passed so that every row can also check that alpha comes back unchanged.
    const RgbColor color = colorWithHexString(c.text, 1.0);
    EXPECT_DOUBLE_EQ(color.red, c.red) << c.name;
    EXPECT_DOUBLE_EQ(color.green, c.green) << c.name;
    EXPECT_DOUBLE_EQ(color.blue, c.blue) << c.name;
    EXPECT_DOUBLE_EQ(color.alpha, 1.0);
}

// Three digits are read as one number, not a short form: 0xFFF is 4095, which splits into red
// 0x00, green 0x0F and blue 0xFF, so 0, 15/255 and 1. With eight digits only the low six count.
// "##FF0000" skips one hash, leaves "#FF0000", and reads as no number, so black.
INSTANTIATE_TEST_SUITE_P(Cases, HexColorParse,
    ::testing::Values(ParseCase { "hash and upper case", "#FF0000", 1, 0, 0 },
        ParseCase { "no hash, lower case", "ff0000", 1, 0, 0 },
        ParseCase { "blanks and line breaks around", " \t#00BCD4\n", 0, 188 / 255.0, 212 / 255.0 },
        ParseCase { "three digits are a number, not a short form", "#FFF", 0, 15 / 255.0, 1 },
        ParseCase { "eight digits drop the top byte", "#80FF0000", 1, 0, 0 },
        ParseCase { "nine digits overflow to white", "#123456789", 1, 1, 1 },
        ParseCase { "reading stops at the first non-digit", "#FF00GG", 0, 1, 0 },
        ParseCase { "only one hash is skipped", "##FF0000", 0, 0, 0 },
        ParseCase { "0x prefix", "0xFF0000", 1, 0, 0 },
        ParseCase { "hash then 0x prefix", "#0xFF0000", 1, 0, 0 },
        ParseCase { "empty text is black", "", 0, 0, 0 }, ParseCase { "hash alone is black", "#", 0, 0, 0 },
        ParseCase { "a word is black", "pink", 0, 0, 0 },
        ParseCase { "initial background without hash", "90A4AE", 0x90 / 255.0, 0xA4 / 255.0, 0xAE / 255.0 }),
    RowName());

// The "80" before the six colour digits has no effect on alpha, and 1.5 passes through as given.
TEST(HexColor, AlphaComesOnlyFromTheArgumentAndIsNotClamped)
{
    EXPECT_DOUBLE_EQ(colorWithHexString("#FF0000", 0.25).alpha, 0.25);
    EXPECT_DOUBLE_EQ(colorWithHexString("#80FF0000", 1.5).alpha, 1.5);
}

TEST(HexColor, FormatsLowerCaseAndTruncates)
{
    // Each component is multiplied by 255 and truncated, not rounded: 0.5 gives 127.5, written 7f,
    // and 0.999 gives 254.7, written fe.
    EXPECT_EQ(toHexString({ 1, 0, 0, 1 }), "#ff0000");
    EXPECT_EQ(toHexString({ 0, 0, 0, 1 }), "#000000");
    EXPECT_EQ(toHexString({ 0.5, 0.5, 0.5, 1 }), "#7f7f7f");
    EXPECT_EQ(toHexString({ 0.999, 0, 0, 1 }), "#fe0000");
    EXPECT_EQ(toHexString(colorWithHexString("#E91E63")), "#e91e63");
}

TEST(HexColor, EveryByteRoundTrips)
{
    for (int k = 0; k < 256; ++k) {
        // Every value from 0 to 255 appears once in each of the first two channels. The blue
        // channel gets k/2, so 0 to 127.
        const QString text = QString::asprintf("#%02x%02x%02x", k, 255 - k, k / 2);
        // Parsing upper case and comparing with the lower-case text also checks that the output is
        // lower case.
        EXPECT_EQ(toHexString(colorWithHexString(text.toUpper())), text);
    }
}

TEST(HexColor, OutOfRangeComponentsStaySixDigits)
{
    // Above 1 is written ff, and below 0 or NaN is written 00. These rows expect infinity to give
    // 00, and each result still has six digits.
    EXPECT_EQ(toHexString({ 1.7, -0.3, std::numeric_limits<double>::quiet_NaN(), 1 }), "#ff0000");
    EXPECT_EQ(toHexString({ std::numeric_limits<double>::infinity(), 0, 0, 1 }), "#000000");
}

} // namespace
