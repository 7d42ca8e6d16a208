// The mother's side in the family document: whom her people's keys name, where they
// stand, and photos that follow them (and never cross to the father's side).
#include "chart/ChartBuilder.h"
#include "core/FamilyDocument.h"
#include "core/PersonKey.h"
#include "entry/FamilyValidation.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

// A solid 8×8 image, so that pixel (0,0) alone tells which photo a key now holds.
QImage photo(QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The same names on both sides, so only the side tells the people apart.
FamilyDocument mirrored()
{
    // Both sides hold a Lakshmi with the fields name, an empty field, a spouse, then children. So
    // a name match would confuse the sides, and only the key's side separates them.
    FamilyDocument d;
    d.record.setName(K::selfRow, QStringLiteral("Asha"));
    d.record.setName(K::fatherRow, QStringLiteral("Vikram"));
    d.record.setName(K::motherRow, QStringLiteral("Meera"));
    d.record.finalArraySibling = { { "Lakshmi", "", "Hari", "Uma" } };
    d.motherSide.grandFather = QStringLiteral("Gopal");
    d.motherSide.grandMother = QStringLiteral("Sita");
    d.motherSide.siblings = { { "Mohan", "" }, { "Lakshmi", "", "Hari", "Uma", "Ravi" } };
    return d;
}

// One key row: the key, the person's name it should resolve to, the role of that place, and the
// sibling whose family holds it (empty if none).
struct KeyCase {
    const char* name;
    QString key;
    QString person;
    QString role;
    QString uncle;
};

class MaternalKeys : public testing::TestWithParam<KeyCase> { };

TEST_P(MaternalKeys, NameTheirPersonAndPlace)
{
    const FamilyDocument d = mirrored();
    const KeyCase& c = GetParam();
    EXPECT_EQ(d.nameOf(c.key), c.person);
    EXPECT_EQ(d.placeOf(c.key).role, c.role);
    EXPECT_EQ(d.placeOf(c.key).uncle, c.uncle);
}

// The mother's-side sibling keys index the siblings list and then the field within the entry.
// Field 1 is the empty one and names no one, field 2 is the spouse, and fields 3 and up are
// children: (1,4) is Ravi. Keys beyond the lists, damaged keys and unknown grandparent words give
// empty results.
const KeyCase keyCases[] = {
    { "her father", MaternalKey::grandFather(), "Gopal", "maternal grandfather", "" },
    { "her mother", MaternalKey::grandMother(), "Sita", "maternal grandmother", "" },
    { "her brother", MaternalKey::sibling(0, 0), "Mohan", "mother's sibling", "" },
    { "her sister's husband", MaternalKey::sibling(1, 2), "Hari", "mother's sibling's spouse", "Lakshmi" },
    { "her sister's second child", MaternalKey::sibling(1, 4), "Ravi", "maternal cousin", "Lakshmi" },
    { "the father's sister of the same name", PersonKey::uncle(0, 0), "Lakshmi", "uncle", "" },
    { "the father's sister's child of the same name", PersonKey::uncle(0, 3), "Uma", "cousin", "Lakshmi" },
    { "the married flag is no one", MaternalKey::sibling(1, 1), "", "", "" },
    { "past her last cousin", MaternalKey::sibling(1, 5), "", "", "" },
    { "past her last sibling", MaternalKey::sibling(2, 0), "", "", "" },
    { "a damaged key", QStringLiteral("maternal/x/0"), "", "", "" },
    { "a grandparent that is no grandparent", QStringLiteral("maternal/aunt"), "", "", "" },
};

INSTANTIATE_TEST_SUITE_P(Document, MaternalKeys, testing::ValuesIn(keyCases), RowName());

TEST(MotherSideDocument, APhotoFollowsHerPeopleWhenAnEarlierSiblingGoesAndNeverCrossesSides)
{
    FamilyDocument d = mirrored();
    // Photos go on both sides and at two depths, so re-keying can be checked for each.
    d.setPhoto(MaternalKey::sibling(1, 4), photo(Qt::red)); // Ravi, her sister's child
    d.setPhoto(MaternalKey::sibling(1, 0), photo(Qt::green)); // Lakshmi, her sister
    d.setPhoto(PersonKey::uncle(0, 3), photo(Qt::blue)); // Uma, the father's side
    // Her brother removed: the sister and her child move up one entry.
    d.motherSide.siblings.removeFirst();
    // The photos are expected to move with their people to the new indexes, leaving nothing under
    // the old (1,4) key.
    d.dropPhotosOfAbsentPeople();
    EXPECT_EQ(d.photoOf(MaternalKey::sibling(0, 4)).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(d.photoOf(MaternalKey::sibling(0, 0)).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(d.photoOf(PersonKey::uncle(0, 3)).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(d.photoOf(MaternalKey::sibling(1, 4)).isNull());
    // The father's sister Lakshmi removed: her photo does not jump to the mother's sister.
    d.setPhoto(PersonKey::uncle(0, 0), photo(Qt::yellow));
    // Clearing the father's siblings removes both his Lakshmi and Uma. The yellow and blue photos
    // go, and the green one stays on the mother's side. Only green and red remain, hence 2.
    d.record.finalArraySibling.clear();
    d.dropPhotosOfAbsentPeople();
    EXPECT_EQ(d.photos.size(), 2);
    EXPECT_EQ(d.photoOf(MaternalKey::sibling(0, 0)).pixelColor(0, 0), QColor(Qt::green));
    // Done twice, nothing changes.
    d.dropPhotosOfAbsentPeople();
    EXPECT_EQ(d.photos.size(), 2);
}

// Each photo must reach the chart button whose person key matches, with the two same-named
// Lakshmis on different buttons.
TEST(MotherSideDocument, HerPeoplesPhotosGoIntoTheirOwnButtonsOnTheChart)
{
    FamilyDocument d = mirrored();
    d.setPhoto(MaternalKey::sibling(1, 0), photo(Qt::red)); // her sister Lakshmi
    d.setPhoto(PersonKey::uncle(0, 0), photo(Qt::blue)); // the father's sister Lakshmi
    d.setPhoto(MaternalKey::grandMother(), photo(Qt::green));
    // The chart input takes the mother's side from the document separately, after being built from
    // the record.
    ChartInput input = ChartInput::fromRecord(d.record);
    input.motherSide = d.motherSide;
    ChartScene scene = buildChart(input);
    d.putPhotosInto(scene);
    QHash<QString, QColor> shown;
    // Only buttons that got a photo are collected, keyed by person. Equality then also proves that
    // no other button got one.
    for (const SceneView& view : scene.views) {
        if (view.kind == ViewKind::Button && !view.photo.isNull())
            shown.insert(view.person, view.photo.pixelColor(0, 0));
    }
    const QHash<QString, QColor> expected { { MaternalKey::sibling(1, 0), QColor(Qt::red) },
        { PersonKey::uncle(0, 0), QColor(Qt::blue) }, { MaternalKey::grandMother(), QColor(Qt::green) } };
    EXPECT_EQ(shown, expected);
}

// One validation row: the mother's name, her side's entries, and the message expected, or nullopt
// when valid.
struct RuleCase {
    const char* name;
    QString mother;
    QString grandFather;
    QString grandMother;
    QList<QStringList> siblings;
    std::optional<QString> message;
};

class MotherSideRules : public testing::TestWithParam<RuleCase> { };

TEST_P(MotherSideRules, AskForTheMotherFirst)
{
    const RuleCase& c = GetParam();
    FamilyRecord r;
    r.setName(K::selfRow, QStringLiteral("Asha"));
    r.setName(K::motherRow, c.mother);
    const MotherSide side { c.grandFather, c.grandMother, c.siblings };
    // When the mother is missing, the grandfather is reported before the grandmother and then the
    // siblings. Only the first message found comes back.
    EXPECT_EQ(validateMotherSide(r, side), c.message);
}

// A sibling entry whose fields are all blank still counts as her side being filled in and needs
// the mother named.
const RuleCase ruleCases[] = {
    { "nothing of her side needs nothing", "", "", "", {}, std::nullopt },
    { "her father needs her", "", "Gopal", "", {}, ValidationMessage::motherForHerFather },
    { "her father is named first", "", "Gopal", "Sita", { { "Mohan", "" } },
        ValidationMessage::motherForHerFather },
    { "her mother needs her", "", "", "Sita", { { "Mohan", "" } }, ValidationMessage::motherForHerMother },
    { "her brothers and sisters need her", "", "", "", { { "", "" } },
        ValidationMessage::motherNameRequired },
    { "with her all is well", "Meera", "Gopal", "Sita", { { "Mohan", "" } }, std::nullopt },
};

INSTANTIATE_TEST_SUITE_P(Validation, MotherSideRules, testing::ValuesIn(ruleCases), RowName());

// An empty side holds its invariants. The rows here show that entries with two fields are valid,
// and that four siblings pass while five fail.
TEST(MotherSide, InvariantsHoldOnlyForFormShapedEntriesWithinTheLimit)
{
    MotherSide side;
    EXPECT_TRUE(side.isEmpty());
    EXPECT_TRUE(side.invariantsHold());
    side.siblings = { { "a", "" }, { "b", "", "s", "" }, { "c", "" }, { "d", "" } };
    EXPECT_FALSE(side.isEmpty());
    EXPECT_TRUE(side.invariantsHold());
    side.siblings.append(QStringList { "e", "" });
    EXPECT_FALSE(side.invariantsHold()) << "five brothers and sisters";
    side.siblings.removeLast();
    // A married entry with a spouse but no field after it fails. With the fourth field present, as
    // in {"b","","s",""}, it passes.
    side.siblings[1] = { "b", "", "s" };
    EXPECT_FALSE(side.invariantsHold()) << "married without a cousin row";
    // Five children after the spouse are refused.
    side.siblings[1] = { "b", "", "s", "1", "2", "3", "4", "5" };
    EXPECT_FALSE(side.invariantsHold()) << "five cousins";
}

} // namespace
