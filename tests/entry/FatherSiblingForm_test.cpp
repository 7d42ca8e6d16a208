/*
 * Tests FatherSiblingForm, which edits up to four uncle/aunt sections. Each section is a list of
 * strings: the name, a married field and, once married, a spouse and up to four cousins. The tests
 * cover how FatherSiblingTag numbers every control and decodes a tag back to its section, row and
 * kind. They also cover the rows the form shows for each entry, and adding, removing and toggling
 * sections and cousins. Loading, validation, packing and Cancel follow. A final test taps controls
 * at random through their tags and checks the form's invariants after each tap.
 */
#include "core/FamilyRecord.h"
#include "entry/FatherSiblingForm.h"
#include "entry/FatherSiblingTag.h"

#include <QHash>
#include <gtest/gtest.h>

#include <random>

namespace {

using Kind = FatherSiblingTag::Kind;
using Target = FatherSiblingTag::Target;
using RowKind = FatherSiblingRow::Kind;

// gtest accepts only letters, digits and underscores in test names, so every other character
// becomes '_'.
std::string testName(std::string name)
{
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}

// A form loaded from a list, as the main form hands one in.
FatherSiblingForm loadedForm(const QList<QStringList>& list)
{
    FatherSiblingForm form;
    form.setFinalFatherSib(list);
    form.loadFinalFatherSib();
    return form;
}

// Sections are addressed by slot up to maxSections, so empty slots are skipped rather than
// returned as empty lists.
QList<QStringList> sections(const FatherSiblingForm& form)
{
    QList<QStringList> result;
    for (int s = 0; s < FatherSiblingForm::maxSections; ++s) {
        if (form.hasSection(s))
            result.append(form.section(s));
    }
    return result;
}

// ---- Tags ----

struct TagCase {
    const char* name;
    qint64 tag;
    std::optional<Target> target;
};

class FatherSiblingTagDecode : public ::testing::TestWithParam<TagCase> { };

TEST_P(FatherSiblingTagDecode, FindsTheControl)
{
    const TagCase& c = GetParam();
    EXPECT_EQ(FatherSiblingTag::decode(c.tag), c.target);
}

// Text fields are 10 × (section + 1) + row, with row 1 having no field. Add-uncle is 151,
// remove-uncle 500 + section, married 800 + section, add-cousin 1000 + section, and remove-cousin
// 1200 × (section + 1) + row. For example, 3605 is 1200 × 3 + 5, which is section 2, row 5.
INSTANTIATE_TEST_SUITE_P(Cases, FatherSiblingTagDecode,
    ::testing::Values(TagCase { "name of the first uncle", 10, Target { Kind::TextField, 0, 0 } },
        TagCase { "spouse of the first uncle", 12, Target { Kind::TextField, 0, 2 } },
        TagCase { "last cousin of the first uncle", 16, Target { Kind::TextField, 0, 6 } },
        TagCase { "first cousin of the fourth uncle", 43, Target { Kind::TextField, 3, 3 } },
        TagCase { "last cousin of the fourth uncle", 46, Target { Kind::TextField, 3, 6 } },
        TagCase { "the married row has no field", 11, std::nullopt },
        TagCase { "a row past the seventh has no field", 17, std::nullopt },
        TagCase { "there is no fifth section", 50, std::nullopt },
        TagCase { "add uncle", 151, Target { Kind::AddUncle, 0, 0 } },
        TagCase { "next to add uncle", 152, std::nullopt },
        TagCase { "the first section cannot be removed", 500, std::nullopt },
        TagCase { "remove the second uncle", 501, Target { Kind::RemoveUncle, 1, 0 } },
        TagCase { "remove the fourth uncle", 503, Target { Kind::RemoveUncle, 3, 0 } },
        TagCase { "no fifth uncle to remove", 504, std::nullopt },
        TagCase { "married box of the first uncle", 800, Target { Kind::Married, 0, 1 } },
        TagCase { "married box of the fourth uncle", 803, Target { Kind::Married, 3, 1 } },
        TagCase { "no fifth married box", 804, std::nullopt },
        TagCase { "add cousin to the first uncle", 1000, Target { Kind::AddCousin, 0, 3 } },
        TagCase { "add cousin to the fourth uncle", 1003, Target { Kind::AddCousin, 3, 3 } },
        TagCase { "no fifth add-cousin button", 1004, std::nullopt },
        TagCase { "remove second cousin of the first uncle", 1204, Target { Kind::RemoveCousin, 0, 4 } },
        TagCase { "remove fourth cousin of the first uncle", 1206, Target { Kind::RemoveCousin, 0, 6 } },
        TagCase { "remove second cousin of the second uncle", 2404, Target { Kind::RemoveCousin, 1, 4 } },
        TagCase { "remove third cousin of the third uncle", 3605, Target { Kind::RemoveCousin, 2, 5 } },
        TagCase { "remove fourth cousin of the fourth uncle", 4806, Target { Kind::RemoveCousin, 3, 6 } },
        TagCase { "the first cousin has no remove button", 1203, std::nullopt },
        TagCase { "no eighth row to remove", 1207, std::nullopt },
        TagCase { "between the remove-cousin ranges", 1300, std::nullopt },
        TagCase { "past the fourth section's cousins", 6004, std::nullopt },
        TagCase { "zero", 0, std::nullopt }, TagCase { "negative", -10, std::nullopt }),
    [](const auto& info) { return testName(info.param.name); });

// Encodes every control of a full four-section form and checks that no two share a tag and each
// decodes back to its target.
TEST(FatherSiblingTag, EveryControlOfAFullFormHasItsOwnTagAndDecodesBackToIt)
{
    QHash<qint64, Target> seen;
    const auto expectUnique = [&](qint64 tag, Target target) {
        EXPECT_FALSE(seen.contains(tag)) << tag;
        seen.insert(tag, target);
        EXPECT_EQ(FatherSiblingTag::decode(tag), target) << tag;
    };
    for (int s = 0; s < 4; ++s) {
        // Row 1 is the married checkbox, which has no text field.
        for (int r : { 0, 2, 3, 4, 5, 6 })
            expectUnique(FatherSiblingTag::textField(s, r), { Kind::TextField, s, r });
        // Only later sections have a remove button.
        if (s > 0)
            expectUnique(FatherSiblingTag::removeUncle(s), { Kind::RemoveUncle, s, 0 });
        expectUnique(FatherSiblingTag::married(s), { Kind::Married, s, 1 });
        expectUnique(FatherSiblingTag::addCousin(s), { Kind::AddCousin, s, 3 });
        for (int r = 4; r <= 6; ++r) {
            const qint64 tag = FatherSiblingTag::removeCousin(s, r);
            // The handlers' reading of the tag: /12 gives 100 * (s + 1), %12 gives r.
            EXPECT_EQ(tag / 12, 100 * (s + 1));
            EXPECT_EQ(tag % 12, r);
            expectUnique(tag, { Kind::RemoveCousin, s, r });
        }
    }
    expectUnique(FatherSiblingTag::addUncle, { Kind::AddUncle, 0, 0 });
}

// ---- Rows ----

struct RowCase {
    const char* name;
    int section;
    int row;
    RowKind kind;
    const char* reuseIdentifier;
    const char* text;
    const char* placeholder;
    // fieldTag and buttonTag are -1 for a row without a text field or button.
    qint64 fieldTag;
    qint64 buttonTag;
};

// Section 0: married, spouse empty, two cousins. Section 1: unmarried "Bela".
// Section 2: married with four cousins.
FatherSiblingForm rowsFixture()
{
    // Section 0 has an empty spouse and two cousins, section 1 is unmarried, and section 2 has all
    // four cousins, the largest entry.
    return loadedForm({ { "Anil", "", "", "Ravi", "Tara" }, { "Bela", "" },
        { "Chetan", "", "Chitra", "C1", "C2", "C3", "C4" } });
}

class FatherSiblingRows : public ::testing::TestWithParam<RowCase> { };

TEST_P(FatherSiblingRows, ShowTheEntryWithItsPlaceholderAndTags)
{
    const RowCase& c = GetParam();
    const FatherSiblingRow row = rowsFixture().row(c.section, c.row);
    EXPECT_EQ(row.kind, c.kind);
    EXPECT_EQ(row.reuseIdentifier, QString::fromUtf8(c.reuseIdentifier));
    EXPECT_EQ(row.text, QString::fromUtf8(c.text));
    EXPECT_EQ(row.placeholder, QString::fromUtf8(c.placeholder));
    EXPECT_EQ(row.fieldTag, c.fieldTag);
    EXPECT_EQ(row.buttonTag, c.buttonTag);
}

INSTANTIATE_TEST_SUITE_P(Cases, FatherSiblingRows,
    ::testing::Values(RowCase { "first uncle adds uncles", 0, 0, RowKind::UncleName, "tableViewCell", "Anil",
                          "ADD UNCLE/AUNT Name", 10, 151 },
        RowCase { "later uncle can be removed", 1, 0, RowKind::UncleName, "RemovableTableCell", "Bela",
            "UNCLE/AUNT Name", 20, 501 },
        RowCase { "third uncle removes with its own tag", 2, 0, RowKind::UncleName, "RemovableTableCell",
            "Chetan", "UNCLE/AUNT Name", 30, 502 },
        RowCase { "married row", 1, 1, RowKind::Married, "TableMarriedCell", "", "", -1, 801 },
        RowCase { "empty spouse shows its placeholder and no button", 0, 2, RowKind::Spouse, "tableViewCell",
            "", "UNCLE/AUNT Name", 12, -1 },
        RowCase {
            "named spouse", 2, 2, RowKind::Spouse, "tableViewCell", "Chitra", "UNCLE/AUNT Name", 32, -1 },
        RowCase { "first cousin adds cousins", 0, 3, RowKind::FirstCousin, "tableViewCell", "Ravi",
            "Your Cousin Name", 13, 1000 },
        RowCase { "second cousin can be removed", 0, 4, RowKind::Cousin, "RemovableTableCell", "Tara",
            "Cousin  Name", 14, 1204 },
        RowCase { "fourth cousin of the third uncle", 2, 6, RowKind::Cousin, "RemovableTableCell", "C4",
            "Cousin  Name", 36, 3606 }),
    [](const auto& info) { return testName(info.param.name); });

TEST(FatherSiblingRows, CheckBoxFollowsTheMarriedState)
{
    const FatherSiblingForm form = rowsFixture();
    // The married flag follows the entry's length: Bela's two-string entry is unmarried.
    EXPECT_TRUE(form.row(0, 1).married);
    EXPECT_FALSE(form.row(1, 1).married);
    EXPECT_TRUE(form.row(2, 1).married);
}

TEST(FatherSiblingRows, SectionsCountTheirEntries)
{
    const FatherSiblingForm form = rowsFixture();
    EXPECT_EQ(form.Nofathersib(), 3);
    // A section's row count is its entry's length, and a missing section has 0 rows.
    EXPECT_EQ(form.rowCount(0), 5);
    EXPECT_EQ(form.rowCount(1), 2);
    EXPECT_EQ(form.rowCount(2), 7);
    EXPECT_EQ(form.rowCount(3), 0);
    // Asking for a row past the section's end gives an empty row instead of failing.
    EXPECT_EQ(form.row(1, 2).reuseIdentifier, QString()) << "a row that does not exist is empty";
}

// ---- Sections ----

TEST(FatherSiblingSections, AFreshFormHasOneEmptyUnmarriedSection)
{
    const FatherSiblingForm form;
    EXPECT_EQ(form.Nofathersib(), 1);
    // An unmarried entry is two strings: the name and the married field.
    EXPECT_EQ(form.siblingVal(), QStringList({ "", "" }));
    EXPECT_TRUE(form.siblingVal1().isEmpty());
    EXPECT_TRUE(form.siblingVal2().isEmpty());
    EXPECT_TRUE(form.siblingVal3().isEmpty());
    EXPECT_TRUE(form.invariantsHold());
}

TEST(FatherSiblingSections, AddFillsTheFirstFreeSectionUpToFour)
{
    FatherSiblingForm form;
    for (int expected = 2; expected <= 4; ++expected) {
        EXPECT_TRUE(form.addSection());
        EXPECT_EQ(form.Nofathersib(), expected);
        // Each new section starts as an empty unmarried entry in the next free slot.
        EXPECT_EQ(form.section(expected - 1), QStringList({ "", "" }));
    }
    EXPECT_FALSE(form.addSection()) << "a fifth uncle/aunt is refused";
    EXPECT_EQ(form.Nofathersib(), 4);
    EXPECT_TRUE(form.invariantsHold());
}

TEST(FatherSiblingSections, RemovingMovesLaterSectionsUp)
{
    FatherSiblingForm form = loadedForm({ { "A", "" }, { "B", "" }, { "C", "", "Cs", "C1" }, { "D", "" } });
    EXPECT_TRUE(form.removeSection(1));
    // Removing section 1 moves C and D up one slot and empties the last slot.
    EXPECT_EQ(sections(form), QList<QStringList>({ { "A", "" }, { "C", "", "Cs", "C1" }, { "D", "" } }));
    EXPECT_TRUE(form.siblingVal3().isEmpty());
    EXPECT_EQ(form.Nofathersib(), 3);

    EXPECT_TRUE(form.removeSection(2)) << "the last one";
    EXPECT_EQ(sections(form), QList<QStringList>({ { "A", "" }, { "C", "", "Cs", "C1" } }));

    // The slot freed at the end is used again by the next add.
    EXPECT_TRUE(form.addSection()) << "a freed section can be added again";
    EXPECT_EQ(form.siblingVal2(), QStringList({ "", "" }));
    EXPECT_TRUE(form.invariantsHold());
}

TEST(FatherSiblingSections, TheFirstSectionAndMissingSectionsCannotBeRemoved)
{
    FatherSiblingForm form = loadedForm({ { "A", "" }, { "B", "" } });
    EXPECT_FALSE(form.removeSection(0));
    EXPECT_FALSE(form.removeSection(2));
    // Negative and out-of-range indices are refused like section 0.
    EXPECT_FALSE(form.removeSection(-1));
    EXPECT_FALSE(form.removeSection(4));
    EXPECT_EQ(sections(form), QList<QStringList>({ { "A", "" }, { "B", "" } }));
}

TEST(FatherSiblingSections, MarriedToggleAddsSpouseAndCousinRowsAndDropsThemAgain)
{
    FatherSiblingForm form = loadedForm({ { "A", "" }, { "B", "" } });
    EXPECT_TRUE(form.toggleMarried(1));
    // Marrying grows the entry to four strings: name, married field, an empty spouse and an empty
    // first cousin.
    EXPECT_EQ(form.siblingVal1(), QStringList({ "B", "", "", "" }));
    form.setName(1, 2, "Bs");
    form.addCousin(1);
    form.setName(1, 4, "B2");
    EXPECT_TRUE(form.toggleMarried(1));
    // Unmarrying cuts the entry back to two strings, dropping the spouse and every cousin.
    EXPECT_EQ(form.siblingVal1(), QStringList({ "B", "" })) << "spouse and cousins are discarded";
    EXPECT_TRUE(form.toggleMarried(1));
    EXPECT_EQ(form.siblingVal1(), QStringList({ "B", "", "", "" })) << "the old names do not come back";
    EXPECT_FALSE(form.toggleMarried(2)) << "no third section";
}

TEST(FatherSiblingSections, AFifthCousinIsRefusedWithTheLimit)
{
    FatherSiblingForm form;
    form.toggleMarried(0);
    // A married entry already holds one cousin, so three adds reach four cousins and seven
    // strings.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(form.addCousin(0), FatherSiblingForm::CousinResult::Added);
    EXPECT_EQ(form.rowCount(0), 7);
    // The limit is reported as its own result, distinct from Refused.
    EXPECT_EQ(form.addCousin(0), FatherSiblingForm::CousinResult::LimitReached);
    EXPECT_EQ(form.rowCount(0), 7);
    form.toggleMarried(0);
    EXPECT_EQ(form.siblingVal(), QStringList({ "", "" }));
}

TEST(FatherSiblingSections, CousinsNeedAMarriedExistingSection)
{
    FatherSiblingForm form;
    // Refused covers an unmarried section and a missing one; nothing is changed.
    EXPECT_EQ(form.addCousin(0), FatherSiblingForm::CousinResult::Refused) << "unmarried";
    EXPECT_EQ(form.addCousin(1), FatherSiblingForm::CousinResult::Refused) << "no such section";
    EXPECT_EQ(form.siblingVal(), QStringList({ "", "" }));
}

TEST(FatherSiblingSections, RemovingACousinKeepsTheOthersInOrder)
{
    FatherSiblingForm form = loadedForm({ { "A", "", "As", "c1", "c2", "c3", "c4" } });
    // Removing row 5 drops c3; c4 moves up to row 5.
    EXPECT_TRUE(form.removeCousin(0, 5));
    EXPECT_EQ(form.siblingVal(), QStringList({ "A", "", "As", "c1", "c2", "c4" }));
    // Row 3, the first cousin, is never removable; only rows 4 to 6 are.
    EXPECT_FALSE(form.removeCousin(0, 3)) << "the first cousin row stays";
    // After the removal the entry ends at row 5, so row 6 no longer exists.
    EXPECT_FALSE(form.removeCousin(0, 6)) << "a row that is gone";
    EXPECT_FALSE(form.removeCousin(1, 4)) << "a section that does not exist";
    EXPECT_EQ(form.rowCount(0), 6);
}

TEST(FatherSiblingSections, AnyTextIsANameButOnlyExistingNameRowsTakeOne)
{
    FatherSiblingForm form = loadedForm({ { "A", "", "", "" } });
    const QString rtl = QStringLiteral("مريم");
    const QString emoji = QStringLiteral("👩‍👧 Ana");
    const QString longName = QString(5000, QChar('x'));
    // Blanks, right-to-left text, emoji sequences and a 5000-character string are all stored as
    // given, untrimmed.
    EXPECT_TRUE(form.setName(0, 0, "   "));
    EXPECT_TRUE(form.setName(0, 2, rtl));
    EXPECT_TRUE(form.setName(0, 3, emoji));
    EXPECT_EQ(form.siblingVal(), QStringList({ "   ", "", rtl, emoji }));
    EXPECT_TRUE(form.setName(0, 3, longName));
    EXPECT_EQ(form.siblingVal()[3], longName);

    // Row 1 is the married field, so it takes no name.
    EXPECT_FALSE(form.setName(0, 1, "x")) << "the married row holds no name";
    EXPECT_FALSE(form.setName(0, 4, "x")) << "a cousin row that was removed";
    EXPECT_FALSE(form.setName(1, 0, "x")) << "a section that was removed";
    EXPECT_TRUE(form.invariantsHold());
}

// ---- Loading ----

TEST(FatherSiblingLoading, AnEmptyListKeepsTheSingleEmptySection)
{
    const FatherSiblingForm form = loadedForm({});
    // An empty list leaves the form's own single empty section.
    EXPECT_EQ(sections(form), QList<QStringList>({ { "", "" } }));
}

TEST(FatherSiblingLoading, EachHandedInEntryBecomesASection)
{
    const QList<QStringList> list { { "Anil", "", "Anita", "Ravi" }, { "Bela", "" }, { "Chetan", "" } };
    const FatherSiblingForm form = loadedForm(list);
    EXPECT_EQ(form.Nofathersib(), 3);
    EXPECT_EQ(sections(form), list);
}

TEST(FatherSiblingLoading, OnlyTheFirstFourEntriesAreShown)
{
    // Entries past the fourth are not shown but are kept for Cancel, as a later test checks.
    const FatherSiblingForm form
        = loadedForm({ { "A", "" }, { "B", "" }, { "C", "" }, { "D", "" }, { "E", "" } });
    EXPECT_EQ(form.Nofathersib(), 4);
    EXPECT_EQ(form.siblingVal3(), QStringList({ "D", "" }));
}

TEST(FatherSiblingLoading, EntriesTooShortToShowGetTheirMissingRowsSoNoSectionIsAGap)
{
    // Each entry is padded to a full shape: an empty entry becomes ["", ""], a one-string entry
    // gets its married field, and a married entry with only a spouse gets an empty first cousin.
    const FatherSiblingForm form = loadedForm({ { "A", "" }, {}, { "C" }, { "D", "", "Ds" } });
    EXPECT_EQ(
        sections(form), QList<QStringList>({ { "A", "" }, { "", "" }, { "C", "" }, { "D", "", "Ds", "" } }));
    EXPECT_TRUE(form.invariantsHold());
}

// ---- Validation ----

struct ValidationCase {
    const char* name;
    QList<QStringList> sections;
    std::optional<QString> message;
};

class FatherSiblingValidation : public ::testing::TestWithParam<ValidationCase> { };

TEST_P(FatherSiblingValidation, GivesTheFirstFailingMessage)
{
    const ValidationCase& c = GetParam();
    FatherSiblingForm form = loadedForm(c.sections);
    // valid() gives the first failing message, and validate() is true exactly when there is none.
    EXPECT_EQ(form.valid(), c.message);
    EXPECT_EQ(form.validate(), !c.message.has_value());
}

// Sections are checked in order, and within a section the name before the spouse. The spouse rule
// applies only when some cousin is named.
INSTANTIATE_TEST_SUITE_P(Cases, FatherSiblingValidation,
    ::testing::Values(ValidationCase { "a single empty section", {}, "Name is Required" },
        ValidationCase { "a named unmarried uncle", { { "Anil", "" } }, std::nullopt },
        ValidationCase { "blanks count as a name", { { "  ", "" } }, std::nullopt },
        ValidationCase { "an unnamed later section", { { "Anil", "" }, { "", "" } }, "Name is Required" },
        ValidationCase {
            "married without spouse or cousin names passes", { { "Anil", "", "", "" } }, std::nullopt },
        ValidationCase { "a spouse without cousins passes", { { "Anil", "", "Anita", "" } }, std::nullopt },
        ValidationCase {
            "first cousin named without spouse", { { "Anil", "", "", "Ravi" } }, "Wife Name is Required" },
        ValidationCase { "a later cousin named without spouse", { { "Anil", "", "", "", "", "Tara" } },
            "Wife Name is Required" },
        ValidationCase {
            "cousins with a spouse pass", { { "Anil", "", "Anita", "", "Ravi", "Tara" } }, std::nullopt },
        ValidationCase { "the spouse rule in the third section",
            { { "A", "" }, { "B", "", "Bs", "b1" }, { "C", "", "", "", "c2" } }, "Wife Name is Required" },
        ValidationCase { "sections are checked in order: the name first",
            { { "A", "", "", "a1" }, { "", "" } }, "Wife Name is Required" },
        ValidationCase { "within a section the name comes before the spouse", { { "", "", "", "a1" } },
            "Name is Required" }),
    [](const auto& info) { return testName(info.param.name); });

TEST(FatherSiblingValidation, FixingTheFailureLetsItPass)
{
    FatherSiblingForm form = loadedForm({ { "Anil", "", "", "", "Ravi" } });
    EXPECT_EQ(form.valid(), "Wife Name is Required");
    form.setName(0, 2, "Anita");
    EXPECT_EQ(form.valid(), std::nullopt);
    // Emptying the name makes the form fail again, now on the name rule.
    form.setName(0, 0, "");
    EXPECT_EQ(form.valid(), "Name is Required");
    EXPECT_FALSE(form.validate());
}

// ---- Packing and Cancel ----

TEST(FatherSiblingPacking, DoneHandsBackTheExistingSectionsInOrder)
{
    FatherSiblingForm form;
    form.setName(0, 0, "A");
    // packSections gives the existing sections in slot order as the form hands them back.
    EXPECT_EQ(form.packSections(), QList<QStringList>({ { "A", "" } }));

    for (int n = 2; n <= 4; ++n) {
        form.addSection();
        form.setName(n - 1, 0, QString(QChar('A' + n - 1)));
        EXPECT_EQ(form.packSections().size(), n);
    }
    form.toggleMarried(3);
    form.setName(3, 2, "Ds");
    EXPECT_EQ(form.packSections(),
        QList<QStringList>({ { "A", "" }, { "B", "" }, { "C", "" }, { "D", "", "Ds", "" } }));
    // FinalFatherSib gives the same list as packSections.
    EXPECT_EQ(form.FinalFatherSib(), form.packSections());

    form.removeSection(1);
    EXPECT_EQ(form.packSections(), QList<QStringList>({ { "A", "" }, { "C", "" }, { "D", "", "Ds", "" } }));
}

TEST(FatherSiblingCancel, ReturnsTheHandedInListUnchangedWhateverWasEdited)
{
    const QList<QStringList> handedIn { { "Anil", "", "Anita", "Ravi" }, { "Bela", "" }, { "Chetan", "" } };
    // The edits below touch names, sections and the married state; Cancel must undo all of them.
    FatherSiblingForm form = loadedForm(handedIn);
    // Clearing the first name used to empty the whole list on Cancel.
    form.setName(0, 0, "");
    form.removeSection(2);
    form.toggleMarried(0);
    form.addSection();
    form.setName(1, 0, "Changed");
    EXPECT_EQ(form.cancel(), handedIn);
}

TEST(FatherSiblingCancel, AFirstVisitCancelsToAnEmptyList)
{
    FatherSiblingForm form = loadedForm({});
    form.setName(0, 0, "Anil");
    form.addSection();
    // With nothing handed in, Cancel gives an empty list, not the form's default empty section.
    EXPECT_TRUE(form.cancel().isEmpty());
}

TEST(FatherSiblingCancel, EntriesPastTheFourthAreKept)
{
    const QList<QStringList> handedIn { { "A", "" }, { "B", "" }, { "C", "" }, { "D", "" }, { "E", "" } };
    const FatherSiblingForm form = loadedForm(handedIn);
    // Cancel returns all five handed-in entries, including the fifth, which was never shown.
    EXPECT_EQ(form.cancel(), handedIn);
}

// ---- Any order of taps ----

// Taps every control a user could reach, at random, through the tags the form
// would put on them, and checks the list's shape after each one.
TEST(FatherSiblingRandomTaps, KeepTheInvariantsInAnyOrder)
{
    // What the sequences reached, so a change of the odds cannot quietly skip the limits.
    int uncleLimits = 0, cousinLimits = 0, uncleRemovals = 0, cousinRemovals = 0;
    // Forty fixed seeds of 400 taps each; a fixed seed repeats the same sequence on every run.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        FatherSiblingForm form;
        int nextName = 0;
        for (int step = 0; step < 400; ++step) {
            // Collect the tags of the controls on screen now.
            QList<qint64> tags;
            // Only tags of controls that exist now are collected, so every tap is one a user could
            // make. Section 0's name field is always present, so the list is never empty.
            for (int s = 0; s < form.Nofathersib(); ++s) {
                for (int r = 0; r < form.rowCount(s); ++r) {
                    const FatherSiblingRow row = form.row(s, r);
                    if (row.buttonTag >= 0)
                        tags.append(row.buttonTag);
                    if (row.fieldTag >= 0)
                        tags.append(row.fieldTag);
                }
            }
            // The distribution's bounds are inclusive, hence size - 1.
            const qint64 tag = tags[std::uniform_int_distribution<qsizetype>(0, tags.size() - 1)(random)];
            const auto target = FatherSiblingTag::decode(tag);
            ASSERT_TRUE(target) << "seed " << seed << " tag " << tag;

            // A snapshot of the sections before the tap, used to check what changed.
            const QList<QStringList> before = sections(form);
            const qint64 count = form.Nofathersib();
            const int s = target->section;
            switch (target->kind) {
            case Kind::TextField: {
                const QString name = QStringLiteral("n%1").arg(nextName++);
                ASSERT_TRUE(form.setName(s, target->row, name));
                EXPECT_EQ(form.section(s)[target->row], name);
                break;
            }
            case Kind::AddUncle:
                // addSection succeeds only below four sections and leaves the count at four
                // otherwise.
                EXPECT_EQ(form.addSection(), count < 4);
                uncleLimits += count == 4;
                EXPECT_EQ(form.Nofathersib(), std::min<qint64>(count + 1, 4));
                break;
            case Kind::RemoveUncle: {
                ASSERT_TRUE(form.removeSection(s));
                ++uncleRemovals;
                QList<QStringList> expected = before;
                expected.removeAt(s);
                EXPECT_EQ(sections(form), expected);
                break;
            }
            case Kind::Married:
                ASSERT_TRUE(form.toggleMarried(s));
                // Toggling makes the entry two strings exactly when it was married before, and the
                // name at index 0 is kept either way.
                EXPECT_EQ(form.section(s).size() == 2, before[s].size() > 2);
                EXPECT_EQ(form.section(s)[0], before[s][0]) << "the name survives";
                break;
            case Kind::AddCousin: {
                const auto result = form.addCousin(s);
                // Add-cousin reports the limit exactly when the section already held seven
                // strings.
                EXPECT_EQ(result == FatherSiblingForm::CousinResult::LimitReached, before[s].size() == 7);
                cousinLimits += result == FatherSiblingForm::CousinResult::LimitReached;
                break;
            }
            case Kind::RemoveCousin:
                ASSERT_TRUE(form.removeCousin(s, target->row));
                ++cousinRemovals;
                // Removing a cousin shortens that section by one.
                EXPECT_EQ(form.section(s).size(), before[s].size() - 1);
                break;
            }
            ASSERT_TRUE(form.invariantsHold()) << "seed " << seed << " step " << step << " tag " << tag;
            const bool changesOneSection
                = target->kind != Kind::AddUncle && target->kind != Kind::RemoveUncle;
            // Adding or removing an uncle shifts other sections, so only the other taps are held
            // to changing one section. before.value() gives an empty list for slots that had no
            // section.
            for (int other = 0; other < 4 && changesOneSection; ++other) {
                if (other != s) {
                    EXPECT_EQ(form.section(other), before.value(other)) << "only the tapped section changes";
                }
            }
        }
        // After each seed's run, the packed result must equal the sections shown, and each entry
        // must still be well formed.
        const QList<QStringList> packed = form.packSections();
        EXPECT_EQ(packed, sections(form));
        for (const QStringList& entry : packed)
            EXPECT_TRUE(UncleEntry::isWellFormed(entry));
    }
    EXPECT_GT(uncleLimits, 0);
    EXPECT_GT(cousinLimits, 0);
    EXPECT_GT(uncleRemovals, 0);
    EXPECT_GT(cousinRemovals, 0);
}

} // namespace
