/*
 * Checks three things in LifeYears. yearOf picks one year out of a date text. caption puts the
 * known birth and death years around an en dash. problem accepts or refuses typed life dates,
 * judged against a current year passed in as an argument.
 */
#include "core/LifeYears.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// One yearOf row: the date text and the year expected, or nullopt where the text holds no year.
struct YearCase {
    const char* name;
    QString date;
    std::optional<int> year;
};

class YearOfDate : public ::testing::TestWithParam<YearCase> { };

TEST_P(YearOfDate, IsTheYearShown)
{
    // The date is printed on failure because the row name alone does not show the input.
    EXPECT_EQ(LifeYears::yearOf(GetParam().date), GetParam().year) << GetParam().date.toStdString();
}

// A range, a period and a dual year all give the first year written, so "11 FEB 1699/00" is 1699.
// A phrase in brackets gives no year on its own, but it does not hide a date before it. "B.C."
// makes the year negative.
INSTANTIATE_TEST_SUITE_P(Dates, YearOfDate,
    ::testing::Values(YearCase { "a plain year", QStringLiteral("1901"), 1901 },
        YearCase { "a full date uses its year not its day", QStringLiteral("12 MAR 1901"), 1901 },
        YearCase { "a qualified date", QStringLiteral("ABT 1850"), 1850 },
        YearCase { "a range gives its first year", QStringLiteral("BET 1900 AND 1905"), 1900 },
        YearCase { "a period gives its first year", QStringLiteral("FROM 3 JAN 1890 TO 1895"), 1890 },
        YearCase { "a dual year gives the first", QStringLiteral("11 FEB 1699/00"), 1699 },
        YearCase { "blanks around are ignored", QStringLiteral("  1975 "), 1975 },
        YearCase { "a phrase alone has no year", QStringLiteral("(unknown)"), std::nullopt },
        YearCase { "a phrase after a date keeps the date", QStringLiteral("INT 1900 (about then)"), 1900 },
        YearCase { "words alone have no year", QStringLiteral("MAR"), std::nullopt },
        YearCase { "empty has no year", QString(), std::nullopt },
        YearCase { "a year before the common era is negative", QStringLiteral("44 B.C."), -44 }),
    RowName());

// One caption row: the birth and death texts, and the exact caption expected.
struct CaptionCase {
    const char* name;
    LifeDates dates;
    QString caption;
};

class LifeYearsCaption : public ::testing::TestWithParam<CaptionCase> { };

TEST_P(LifeYearsCaption, ShowsTheKnownYearsAroundADash)
{
    EXPECT_EQ(LifeYears::caption(GetParam().dates), GetParam().caption);
}

// A date with no year counts as missing, so both unknown yields an empty caption rather than a
// lone dash.
INSTANTIATE_TEST_SUITE_P(Dates, LifeYearsCaption,
    ::testing::Values(CaptionCase { "both years", { "1901", "12 MAR 1975" }, QStringLiteral("1901–1975") },
        CaptionCase { "only the birth", { "ABT 1901", "" }, QStringLiteral("1901–") },
        CaptionCase { "only the death", { "", "1975" }, QStringLiteral("–1975") },
        CaptionCase { "neither", { "", "" }, QString() },
        CaptionCase { "dates without years show nothing", { "(unknown)", "MAR" }, QString() }),
    RowName());

// One check row: the birth and death texts, and whether problem should accept them (return
// nullopt).
struct CheckCase {
    const char* name;
    LifeDates dates;
    bool accepted;
};

class LifeDatesTyped : public ::testing::TestWithParam<CheckCase> { };

TEST_P(LifeDatesTyped, AreKeptOnlyWhenPlausible)
{
    // The current year is fixed at 2026 here, so these rows judge "the future" against that value.
    const std::optional<QString> problem = LifeYears::problem(GetParam().dates, 2026);
    // The message is printed on failure, so a wrongly refused row shows its reason.
    EXPECT_EQ(!problem.has_value(), GetParam().accepted) << problem.value_or(QString()).toStdString();
}

// With 2026 as the current year, 2026 is allowed and 2027 is not. A death in the same year as the
// birth is allowed, one year earlier is not. Text with no year and year 0 are both refused.
INSTANTIATE_TEST_SUITE_P(Dates, LifeDatesTyped,
    ::testing::Values(CheckCase { "both empty", { "", "" }, true },
        CheckCase { "a year and a date", { "1901", "3 JUN 1975" }, true },
        CheckCase { "this year", { "2026", "" }, true },
        CheckCase { "next year is refused", { "2027", "" }, false },
        CheckCase { "a death in the future is refused", { "1950", "2030" }, false },
        CheckCase { "words without a year are refused", { "yesterday", "" }, false },
        CheckCase { "a death before the birth is refused", { "1950", "1949" }, false },
        CheckCase { "a death in the birth year is fine", { "1950", "1950" }, true },
        CheckCase { "year zero is refused", { "0", "" }, false }),
    RowName());

} // namespace
