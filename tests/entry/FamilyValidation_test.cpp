/*
 * Checks the two validators behind the entry forms. Each validator returns the message of the
 * first rule that fails, or no message. validateMainForm works on a FamilyRecord filled by the
 * case. It needs a name, and a father before a grandfather or grandmother. It needs a spouse once
 * married, and a father before any father's siblings, which are checked after the other four
 * rules. validateUncleEntries checks each uncle entry for a name and, when a cousin is named, for
 * a spouse.
 */
#include "entry/FamilyValidation.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Case {
    const char* name;
    // Fills a fresh record; message is the expected first failure, or nullopt when the record
    // passes.
    std::function<void(FamilyRecord&)> fill;
    std::optional<QString> message;
};

void fillValid(FamilyRecord& r)
{
    // Row 0 is the record's own name, the only field a passing record needs.
    r.setName(0, "Asha");
}

class MainFormValidation : public ::testing::TestWithParam<Case> { };

TEST_P(MainFormValidation, FirstFailingRuleGivesTheMessage)
{
    FamilyRecord record;
    // GetParam() is a reference into the shared instantiation, so fill runs on this test's own
    // record.
    GetParam().fill(record);
    EXPECT_EQ(validateMainForm(record), GetParam().message) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Rules, MainFormValidation,
    ::testing::Values(
        Case { "all empty needs a name", [](FamilyRecord&) {}, ValidationMessage::nameRequired },
        Case { "a name alone passes", fillValid, std::nullopt },
        Case { "blanks count as a name", [](FamilyRecord& r) { r.setName(0, "  "); }, std::nullopt },
        Case { "grandfather without father",
            [](FamilyRecord& r) {
                fillValid(r);
                // Rows 4 and 5 are the grandfather and grandmother. With both named and no father,
                // the grandfather message comes first, so that rule is checked before the
                // grandmother's.
                r.setName(4, "Raghav");
                r.setName(5, "Lata");
            },
            ValidationMessage::fatherForGrandFather },
        Case { "grandmother without father",
            [](FamilyRecord& r) {
                fillValid(r);
                r.setName(5, "Lata");
            },
            ValidationMessage::fatherForGrandMother },
        Case { "married without spouse",
            [](FamilyRecord& r) {
                fillValid(r);
                r.toggleMarried();
                // Marrying adds the spouse and a first child row; naming the child with the spouse
                // left empty fails the spouse rule.
                r.setName(r.firstChildRow(), "Ira");
            },
            ValidationMessage::spouseIfMarried },
        Case { "married with spouse and no children passes",
            [](FamilyRecord& r) {
                fillValid(r);
                r.toggleMarried();
                r.setName(r.spouseRow(), "Nikhil");
            },
            std::nullopt },
        Case { "father's siblings without a father",
            [](FamilyRecord& r) {
                fillValid(r);
                // finalArraySibling holds the father's siblings as entries of a name and a married
                // field.
                r.finalArraySibling = { { "Suresh", "" } };
            },
            ValidationMessage::fatherNameRequired },
        Case { "the four rules come before the father's-siblings rule",
            [](FamilyRecord& r) {
                fillValid(r);
                r.toggleMarried();
                // This fails both the spouse rule and the father's-siblings rule, and the spouse
                // message wins.
                r.finalArraySibling = { { "Suresh", "" } };
            },
            ValidationMessage::spouseIfMarried },
        Case { "father's siblings with a father pass",
            [](FamilyRecord& r) {
                fillValid(r);
                r.setName(1, "Vikram");
                r.finalArraySibling = { { "Suresh", "" } };
            },
            std::nullopt }),
    RowName());

TEST(UncleValidation, NameAndSpouseRules)
{
    // In an entry, index 0 is the name, 1 the married field, 2 the spouse, and 3 onwards the
    // cousins.
    EXPECT_EQ(validateUncleEntries({ { "", "" } }), ValidationMessage::nameRequired);
    EXPECT_EQ(validateUncleEntries({ { "Anil", "", "", "Ravi" } }), ValidationMessage::uncleSpouseRequired);
    EXPECT_EQ(
        validateUncleEntries({ { "Anil", "", "", "", "", "Tara" } }), ValidationMessage::uncleSpouseRequired)
        << "a later cousin needs the spouse too";
    EXPECT_EQ(validateUncleEntries({ { "Anil", "", "", "" } }), std::nullopt) << "married without cousins";
    EXPECT_EQ(validateUncleEntries({ { "Anil", "", "Anita", "" } }), std::nullopt);
    // The second entry has no name, so entries after the first are checked too.
    EXPECT_EQ(validateUncleEntries({ { "Anil", "" }, { "", "" } }), ValidationMessage::nameRequired);
}

} // namespace
