// The "Mother's family" sheet's logic: her parents' rows, her brothers and sisters kept
// by the father's-siblings form, Done's rules, Cancel, and what the main form's row says.
#include "entry/MotherSideForm.h"

#include "entry/FamilyValidation.h"
#include "entry/FatherSiblingTag.h"
#include "entry/MainFormRows.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using Kind = FatherSiblingRow::Kind;

MotherSide example()
{
    MotherSide side;
    side.grandFather = QStringLiteral("Gopal");
    // Her father's name is set and her mother's is left empty. Section one holds Lakshmi, the
    // married row, spouse Hari and cousins Uma and Ravi, and section two holds only Mohan and his
    // married row.
    side.siblings = { { "Lakshmi", "", "Hari", "Uma", "Ravi" }, { "Mohan", "" } };
    return side;
}

TEST(MotherSideForm, ShowsHerParentsFirstThenHerBrothersAndSistersAsTheFathersSheetDoes)
{
    MotherSideForm form;
    form.setMotherSide(example());
    // The rows come from the side given to setMotherSide only after load runs.
    form.load();
    // Section 0 holds her two parents, and each brother or sister adds one more section.
    ASSERT_EQ(form.sectionCount(), 3);
    EXPECT_EQ(form.rowCount(0), 2);
    const FatherSiblingRow father = form.row(0, 0);
    EXPECT_EQ(father.kind, Kind::Parent);
    EXPECT_EQ(father.text, "Gopal");
    EXPECT_EQ(father.placeholder, "Her Father Name");
    // Parent rows carry no button, marked by a button tag of -1.
    EXPECT_EQ(father.buttonTag, -1);
    EXPECT_EQ(form.row(0, 1).placeholder, "Her Mother Name");
    EXPECT_EQ(form.row(0, 1).text, "");
    // Section s is the father's-siblings form's section s - 1, tags and all.
    EXPECT_EQ(form.rowCount(1), 5);
    EXPECT_EQ(form.row(1, 4).text, "Ravi");
    EXPECT_EQ(form.row(1, 4).fieldTag, FatherSiblingTag::textField(0, 4));
    EXPECT_EQ(form.row(2, 0).buttonTag, FatherSiblingTag::removeUncle(1));
    // Her parents' tags stand for no control of the siblings' sections.
    for (int r : { 0, 1 }) {
        // Parent field tags decode to no control of the siblings' sections, and parentRowOf maps
        // them back to rows 0 and 1 while giving -1 for a sibling field's tag.
        EXPECT_FALSE(FatherSiblingTag::decode(MotherSideForm::parentFieldTag(r)));
        EXPECT_EQ(MotherSideForm::parentRowOf(form.row(0, r).fieldTag), r);
    }
    EXPECT_EQ(MotherSideForm::parentRowOf(FatherSiblingTag::textField(0, 0)), -1);
    EXPECT_EQ(form.pack(), example()) << "shown and packed unchanged";
}

TEST(MotherSideForm, DoneGivesWhatTheSheetShowsAndCancelWhatCameIn)
{
    MotherSideForm form;
    form.setMotherSide(example());
    form.load();
    // setName returns false for a row that holds no name or lies past the section's end.
    ASSERT_TRUE(form.setName(0, 1, "Sita"));
    ASSERT_TRUE(form.setName(2, 0, "Mohan Rao"));
    EXPECT_FALSE(form.setName(1, 1, "x")) << "the married row holds no name";
    EXPECT_FALSE(form.setName(0, 2, "x"));
    // Removing sibling section 1 drops the shown section 2, so the rename to "Mohan Rao" is lost
    // from the packed result.
    ASSERT_TRUE(form.siblings().removeSection(1));
    // valid() yields no message when Done may proceed, so EXPECT_FALSE here means no message was
    // returned.
    EXPECT_FALSE(form.valid());
    MotherSide expected = example();
    expected.grandMother = "Sita";
    expected.siblings.removeLast();
    EXPECT_EQ(form.pack(), expected);
    // cancel hands back the side as it was given, untouched by this visit's edits, while pack
    // reflects the edits.
    EXPECT_EQ(form.cancel(), example());
    // Shown again from what came in: this visit's edits are gone.
    form.load();
    EXPECT_EQ(form.pack(), example());
}

// Each case loads side, runs edit, then expects valid() to give message. The sibling lists are
// compared only when no message is returned.
struct DoneCase {
    const char* name;
    MotherSide side;
    std::function<void(MotherSideForm&)> edit;
    std::optional<QString> message;
    QList<QStringList> siblings; // handed back when Done passes
};

class MotherSideDone : public testing::TestWithParam<DoneCase> { };

TEST_P(MotherSideDone, FollowsTheFathersSheetsRules)
{
    const DoneCase& c = GetParam();
    MotherSideForm form;
    form.setMotherSide(c.side);
    form.load();
    c.edit(form);
    EXPECT_EQ(form.valid(), c.message);
    if (!c.message)
        EXPECT_EQ(form.pack().siblings, c.siblings);
}

const DoneCase doneCases[] = {
    { "her parents alone leave no brother or sister", {}, [](MotherSideForm& f) { f.setName(0, 0, "Gopal"); },
        std::nullopt, {} },
    { "a married first section without a name is refused", {},
        [](MotherSideForm& f) { f.siblings().toggleMarried(0); }, ValidationMessage::nameRequired, {} },
    { "a second section without a name is refused", {},
        [](MotherSideForm& f) {
            // A named first section followed by an added, unnamed second one is refused.
            f.setName(1, 0, "Mohan");
            f.siblings().addSection();
        },
        ValidationMessage::nameRequired, {} },
    { "cousins need the spouse", {},
        [](MotherSideForm& f) {
            f.setName(1, 0, "Lakshmi");
            f.siblings().toggleMarried(0);
            // Index 3 is a cousin row, and its spouse row at index 2 is still empty.
            f.setName(1, 3, "Uma");
        },
        ValidationMessage::uncleSpouseRequired, {} },
    { "a sister with husband and child", {},
        [](MotherSideForm& f) {
            f.setName(1, 0, "Lakshmi");
            f.siblings().toggleMarried(0);
            // With spouse and cousin both filled the section passes and is handed back as four
            // entries.
            f.setName(1, 2, "Hari");
            f.setName(1, 3, "Uma");
        },
        std::nullopt, { { "Lakshmi", "", "Hari", "Uma" } } },
    { "clearing the only name given leaves no brother or sister", example(),
        [](MotherSideForm& f) {
            // Once the second section is gone, the first one's name cleared and her married row
            // toggled, no sibling is handed back.
            f.siblings().removeSection(1);
            f.setName(1, 0, "");
            f.siblings().toggleMarried(0);
        },
        std::nullopt, {} },
};

INSTANTIATE_TEST_SUITE_P(Sheet, MotherSideDone, testing::ValuesIn(doneCases), RowName());

TEST(MotherSideForm, TheLimitsAreTheFathersSides)
{
    MotherSideForm form;
    form.load();
    // Three added sections plus the first make four, the limit, and sectionCount adds the parents'
    // section to give 5.
    for (int s = 1; s < 4; ++s)
        EXPECT_TRUE(form.siblings().addSection());
    EXPECT_FALSE(form.siblings().addSection());
    EXPECT_EQ(form.sectionCount(), 5);
    form.siblings().toggleMarried(0);
    // After marrying, addCousin succeeds three times on section 0, and the next call reports
    // LimitReached.
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(form.siblings().addCousin(0), FatherSiblingForm::CousinResult::Added);
    EXPECT_EQ(form.siblings().addCousin(0), FatherSiblingForm::CousinResult::LimitReached);
}

struct RowTextCase {
    const char* name;
    MotherSide side;
    const char* text;
};

class MotherRowText : public testing::TestWithParam<RowTextCase> { };

TEST_P(MotherRowText, SaysWhatWasAdded)
{
    // The main form's mother row shows this text as its button name, and it adds a detail line
    // "Added: …" only when the side is not empty.
    EXPECT_EQ(motherSideRowText(GetParam().side).toStdString(), GetParam().text);
    FamilyRecord record;
    const MainFormRow row = mainFormRow(record, FamilyRecord::motherRow, GetParam().side);
    EXPECT_EQ(row.buttonName.toStdString(), GetParam().text);
    EXPECT_EQ(row.detail.isEmpty(), GetParam().side.isEmpty());
    if (!row.detail.isEmpty())
        EXPECT_EQ(row.detail, QStringLiteral("Added: ") + motherSideAdded(GetParam().side));
}

// Both parents are folded into "her parents" and the siblings are counted, so two siblings give "2
// brothers/sisters".
const RowTextCase rowTextCases[] = {
    { "nothing yet", {}, "Add mother's family" },
    { "her father", { "Gopal", "", {} }, "Mother's family: her father added" },
    { "her mother", { "", "Sita", {} }, "Mother's family: her mother added" },
    { "both parents and two siblings", { "Gopal", "Sita", { { "a", "" }, { "b", "" } } },
        "Mother's family: her parents, 2 brothers/sisters added" },
    { "one sibling", { "", "", { { "a", "" } } }, "Mother's family: 1 brother/sister added" },
};

INSTANTIATE_TEST_SUITE_P(MainForm, MotherRowText, testing::ValuesIn(rowTextCases), RowName());

} // namespace
