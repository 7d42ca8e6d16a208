/*
 * Checks that a FamilyDocument keeps photos attached to the right people while its FamilyRecord is
 * edited. Each row starts from a family with seven photos and applies one edit to the record. It
 * then calls dropPhotosOfAbsentPeople, builds a chart, lets putPhotosInto fill the button views,
 * and compares who shows which colour by name. Photos are solid 8×8 images, so one pixel's colour
 * identifies each. A last test shows that photos stored under empty rows or unknown keys are never
 * returned and are dropped.
 */
#include "chart/ChartBuilder.h"
#include "core/FamilyDocument.h"
#include "core/PersonKey.h"
#include "support/CaseName.h"
#include "support/FamilyFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A solid image, so pixel (0, 0) identifies the photo.
QImage photo(QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QColor colourOf(const QImage& image)
{
    // A null image gives an invalid QColor, which matches no expected colour.
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

// Brothers and sisters Kiran, Lena and Dev, married to Nila with children Ira, Jay
// and Om, and the second uncle Anil with cousins Ravi and Tara; Vikram, Kiran, Dev,
// Nila, Om, Anil and Tara have photos.
FamilyDocument familyWithPhotos()
{
    FamilyFixture fixture;
    fixture.father = "Vikram";
    fixture.mother = "Meera";
    fixture.siblings = { "Kiran", "Lena", "Dev" };
    fixture.married = true;
    fixture.spouse = "Nila";
    fixture.children = { "Ira", "Jay", "Om" };
    fixture.uncles = { unmarriedUncle("Suresh"), marriedUncle("Anil", "Anita", { "Ravi", "Tara" }) };
    FamilyDocument document;
    document.record = fixture.record();
    // Record keys are row numbers: the three siblings fill rows 6–8, the married row is 9, Nila is
    // at 10, and the children are at 11–13.
    document.setPhoto(PersonKey::record(1), photo(Qt::darkBlue)); // Vikram
    document.setPhoto(PersonKey::record(6), photo(Qt::red)); // Kiran
    document.setPhoto(PersonKey::record(8), photo(Qt::green)); // Dev
    document.setPhoto(PersonKey::record(10), photo(Qt::blue)); // Nila
    document.setPhoto(PersonKey::record(13), photo(Qt::yellow)); // Om
    // Uncle keys take the uncle's index and a position in his entry; 0 is his name and 4 is his
    // second cousin row, Tara's.
    document.setPhoto(PersonKey::uncle(1, 0), photo(Qt::gray)); // Anil
    document.setPhoto(PersonKey::uncle(1, 4), photo(Qt::cyan)); // Tara
    return document;
}

struct ChangeRow {
    const char* name;
    std::function<void(FamilyRecord&)> change;
    // Who has which photo afterwards, by name; a name left out has none.
    QList<std::pair<QString, QColor>> expected;
};

class FamilyDocumentChange : public ::testing::TestWithParam<ChangeRow> { };

TEST_P(FamilyDocumentChange, KeepsThePhotosOfThePeopleStillInIt)
{
    FamilyDocument document = familyWithPhotos();
    GetParam().change(document.record);
    // The edit must leave a well-formed record before the photos are reconciled.
    ASSERT_TRUE(document.record.invariantsHold());
    // The drop runs before the chart is built, so every photo left must belong to someone the
    // chart shows.
    document.dropPhotosOfAbsentPeople();

    QHash<QString, QColor> shown;
    ChartScene scene = buildChart(ChartInput::fromRecord(document.record));
    document.putPhotosInto(scene);
    // Only buttons that carry a photo count, named through the document so rows can be compared by
    // name.
    for (const SceneView& view : scene.views) {
        if (view.kind == ViewKind::Button && !view.photo.isNull())
            shown.insert(document.nameOf(view.person), colourOf(view.photo));
    }
    QHash<QString, QColor> expected;
    for (const auto& [name, colour] : GetParam().expected)
        expected.insert(name, colour);
    EXPECT_EQ(shown, expected);
    // The number of photos kept must equal the number shown, so every photo nobody shows was
    // dropped.
    EXPECT_EQ(document.photos.size(), expected.size()) << "what nobody shows is forgotten";
}

const QList<std::pair<QString, QColor>> everyone
    = { { "Vikram", Qt::darkBlue }, { "Kiran", Qt::red }, { "Dev", Qt::green }, { "Nila", Qt::blue },
          { "Om", Qt::yellow }, { "Anil", Qt::gray }, { "Tara", Qt::cyan } };

QList<std::pair<QString, QColor>> everyoneBut(const QString& name)
{
    QList<std::pair<QString, QColor>> rest;
    for (const auto& entry : everyone) {
        if (entry.first != name)
            rest.append(entry);
    }
    return rest;
}

// Keys follow people, not rows: removing Lena moves Dev from row 8 to 7 with his photo, and a new
// sibling moves Nila from 10 to 11 with hers, while renaming a person loses the photo.
INSTANTIATE_TEST_SUITE_P(Record, FamilyDocumentChange,
    ::testing::Values(
        ChangeRow { "another name corrected keeps every photo",
            [](FamilyRecord& r) { r.setName(FamilyRecord::motherRow, "Meera Rao"); }, everyone },
        ChangeRow { "a renamed person loses the photo",
            [](FamilyRecord& r) { r.setName(FamilyRecord::fatherRow, "Vikas"); }, everyoneBut("Vikram") },
        ChangeRow { "a removed brother loses his photo",
            [](FamilyRecord& r) { ASSERT_TRUE(r.removeCell(8)); }, everyoneBut("Dev") },
        ChangeRow { "a sister removed before a brother leaves his photo with him",
            [](FamilyRecord& r) { ASSERT_TRUE(r.removeCell(7)); }, everyone },
        ChangeRow { "a brother added before the spouse leaves her photo with her",
            [](FamilyRecord& r) {
                // The new sibling is inserted at row 9, before the married row, and is named
                // there.
                r.addSiblingCell();
                ASSERT_TRUE(r.setName(9, "Sam"));
            },
            everyone },
        ChangeRow { "a child removed before another leaves the photo with the later one",
            [](FamilyRecord& r) { ASSERT_TRUE(r.removeCell(r.firstChildRow() + 1)); }, everyone },
        ChangeRow { "a child given a removed brother's name does not take his photo",
            [](FamilyRecord& r) {
                // Dev's row is removed first, so the child named Dev afterwards must not inherit
                // his photo.
                ASSERT_TRUE(r.removeCell(8));
                ASSERT_TRUE(r.setName(r.firstChildRow(), "Dev"));
            },
            QList<std::pair<QString, QColor>> { { "Vikram", Qt::darkBlue }, { "Kiran", Qt::red },
                { "Nila", Qt::blue }, { "Om", Qt::yellow }, { "Anil", Qt::gray }, { "Tara", Qt::cyan } } },
        ChangeRow { "an uncle removed before another moves his and his cousins' photos along",
            [](FamilyRecord& r) { r.finalArraySibling.removeFirst(); }, everyone },
        ChangeRow { "an uncle's name corrected keeps his children's photos",
            [](FamilyRecord& r) { r.finalArraySibling[1][0] = "Anil Rao"; }, everyoneBut("Anil") },
        ChangeRow { "not married any more drops the spouse's and children's photos",
            [](FamilyRecord& r) { r.toggleMarried(); },
            QList<std::pair<QString, QColor>> { { "Vikram", Qt::darkBlue }, { "Kiran", Qt::red },
                { "Dev", Qt::green }, { "Anil", Qt::gray }, { "Tara", Qt::cyan } } }),
    RowName());

TEST(FamilyDocument, APhotoForAnEmptyRowOrAKeyOfNobodyIsNeverShown)
{
    FamilyDocument document = familyWithPhotos();
    // Row 2 is not a name row and row 500 is past the record's end; all three photos are stored
    // but never returned.
    document.setPhoto(PersonKey::record(2), photo(Qt::white)); // the father's-siblings row
    document.setPhoto(PersonKey::record(500), photo(Qt::white));
    document.setPhoto(QStringLiteral("nobody"), photo(Qt::white));
    EXPECT_TRUE(document.photoOf(PersonKey::record(2)).isNull());
    EXPECT_TRUE(document.photoOf(PersonKey::record(500)).isNull());
    EXPECT_TRUE(document.photoOf(QStringLiteral("nobody")).isNull());
    // Dropping removes the three stray photos and leaves the seven real ones.
    document.dropPhotosOfAbsentPeople();
    EXPECT_EQ(document.photos.size(), everyone.size());
}

} // namespace
