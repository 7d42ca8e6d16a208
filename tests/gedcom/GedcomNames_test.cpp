/*
 * Table-driven checks of two GEDCOM text helpers: clean, which turns a NAME value into the form
 * shown to people, and year, which takes a signed year from a date value. Each row has a label, an
 * input and the expected output. RowName is passed as the instantiation's name generator, so each
 * instance is named after its row. Each TEST_P compares one call against one row.
 */
#include "gedcom/GedcomNames.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// One row for clean: name labels the instance, value is the raw NAME text and shown is what clean
// must return for it.
struct NameCase {
    const char* name;
    QString value;
    QString shown;
};

class GedcomNameClean : public ::testing::TestWithParam<NameCase> { };

TEST_P(GedcomNameClean, ShowsTheNameAsPeopleReadIt)
{
    EXPECT_EQ(GedcomNames::clean(GetParam().value), GetParam().shown);
}

// Slashes around the surname act as word breaks and vanish, even with no blank beside them. Runs
// of blanks and tabs become one blank, with none at the ends. A doubled at sign reads as one. A
// division slash U+2215 comes out as a typed slash, so slashes the writer encoded survive cleaning
// while the file's own surname slashes do not: the last row gives "AC/DC /Jones/".
INSTANTIATE_TEST_SUITE_P(Cases, GedcomNameClean,
    ::testing::Values(NameCase { "surname between slashes", "John /Smith/ Jr.", "John Smith Jr." },
        NameCase { "empty surname", "Albert Augustus Charles//", "Albert Augustus Charles" },
        NameCase { "no blank around the slashes", "Ferdinand/Hohenzollern/Sigmaringen",
            "Ferdinand Hohenzollern Sigmaringen" },
        NameCase { "surname only", "/CAPET/", "CAPET" },
        NameCase { "tabs and runs of blanks", "  Anne\t\t Marie   /Lee/  ", "Anne Marie Lee" },
        NameCase { "underscores stay", "George_III /Hanover/", "George_III Hanover" },
        NameCase { "doubled at sign is one", "Jo@@home /Doe/", "Jo@home Doe" },
        NameCase { "nothing", "", "" }, NameCase { "slashes only", "//", "" },
        NameCase { "accents kept", "Amlaíb /Mac Ímar/", "Amlaíb Mac Ímar" },
        NameCase { "a division slash is a typed slash", "AC\u2215DC /\u2215Jones\u2215/", "AC/DC /Jones/" }),
    RowName());

// One row for year: year is nullopt where no year can be taken from the date.
struct YearCase {
    const char* name;
    QString date;
    std::optional<int> year;
};

class GedcomDateYear : public ::testing::TestWithParam<YearCase> { };

TEST_P(GedcomDateYear, FindsTheYearOfTheFirstDate)
{
    EXPECT_EQ(GedcomNames::year(GetParam().date), GetParam().year);
}

// Only the first date of a BET…AND range or FROM…TO period counts, even when the second is
// earlier. B.C. and BCE give negative years, and 1699/00 keeps 1699. Julian years stay as written,
// while French Republican year 1 gives 1792 and Hebrew 5758 gives 1998. A phrase alone, plain
// words or an escape without its closing at sign give no year.
INSTANTIATE_TEST_SUITE_P(Cases, GedcomDateYear,
    ::testing::Values(YearCase { "full date", "2 OCT 1822", 1822 }, YearCase { "year alone", "1066", 1066 },
        YearCase { "month and year", "DEC 1859", 1859 }, YearCase { "about", "ABT 1820", 1820 },
        YearCase { "mixed case qualifier", "Abt 794", 794 }, YearCase { "before", "BEF 1828", 1828 },
        YearCase { "after", "aft 1700", 1700 }, YearCase { "calculated", "CAL 1750", 1750 },
        YearCase { "estimated", "EST 1600", 1600 },
        YearCase { "between takes the first", "BET 1850 AND 1860", 1850 },
        YearCase { "between with full dates", "Bet 3 Jan 1850 and 1 Feb 1849", 1850 },
        YearCase { "period takes the first", "FROM 1900 TO 1905", 1900 },
        YearCase { "period end alone", "TO 1905", 1905 }, YearCase { "dual year", "27 OCT 1699/00", 1699 },
        YearCase { "before Christ", "5 AUG 1100 B.C.", -1100 }, YearCase { "BCE of GEDCOM 7", "44 BCE", -44 },
        YearCase { "interpreted with a phrase", "INT 31 DEC 1997 (a test)", 1997 },
        YearCase { "phrase only", "(No idea of the date)", std::nullopt },
        YearCase { "Julian escape", "@#DJULIAN@ 1 MAR 1700", 1700 },
        YearCase { "French Republican year 1", "@#DFRENCH R@ 2 PLUV 1", 1792 },
        YearCase { "Hebrew", "@#DHEBREW@ 2 TVT 5758", 1998 },
        YearCase { "GEDCOM 7 calendar word", "JULIAN 1 MAR 1700", 1700 },
        YearCase { "empty", "", std::nullopt }, YearCase { "words only", "unknown", std::nullopt },
        YearCase { "broken escape", "@#DJULIAN 1700", std::nullopt }),
    RowName());

} // namespace
