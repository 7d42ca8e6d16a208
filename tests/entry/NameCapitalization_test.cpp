/*
 * Checks that capitalized upper-cases the first letter of each word and lower-cases the rest of
 * it, across several scripts. Only whitespace, meaning spaces, tabs and line breaks, separates
 * words, and it is kept exactly as typed, so a hyphen does not start a new word. Scripts without
 * case pass through unchanged, and a combining mark stays after its base letter. Letters outside
 * the BMP, which QString stores as surrogate pairs, are cased as whole code points.
 */
#include "entry/NameCapitalization.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    QString typed;
    QString stored;
};

class Capitalization : public ::testing::TestWithParam<Case> { };

TEST_P(Capitalization, FirstLetterOfEachWordUpperRestLower)
{
    // The case's name is streamed into the failure message so a failing input can be identified.
    EXPECT_EQ(capitalized(GetParam().typed), GetParam().stored) << GetParam().name;
}

// The Greek case shows that capitals after the first letter are lowered with their accents kept.
INSTANTIATE_TEST_SUITE_P(Names, Capitalization,
    ::testing::Values(Case { "mixed case", "aSHA rAO", "Asha Rao" },
        Case { "accented letters", QString::fromUtf8("élodie de la cruz"),
            QString::fromUtf8("Élodie De La Cruz") },
        Case { "blanks between words stay as typed", "  anil   kumar ", "  Anil   Kumar " },
        Case { "tab and line break separate words", "ravi\tkumar\nrao", "Ravi\tKumar\nRao" },
        Case { "one letter", "a", "A" }, Case { "empty", "", "" }, Case { "only blanks", "   ", "   " },
        Case { "greek", QString::fromUtf8("ΕΛΈΝΗ παπαδάκη"), QString::fromUtf8("Ελένη Παπαδάκη") },
        Case { "cyrillic", QString::fromUtf8("иван петров"), QString::fromUtf8("Иван Петров") },
        Case { "scripts without case are unchanged", QString::fromUtf8("محمد علي 李小龍"),
            QString::fromUtf8("محمد علي 李小龍") },
        Case { "combining marks stay on their letter", QString::fromUtf8("e\u0301lodie"),
            QString::fromUtf8("E\u0301lodie") },
        Case { "emoji and letters outside the BMP", QString::fromUtf8("😀 \U00010428bc"),
            QString::fromUtf8("😀 \U00010400bc") },
        Case { "hyphen does not start a word", "jean-luc", "Jean-luc" }),
    RowName());

} // namespace
