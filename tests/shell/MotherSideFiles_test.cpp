// The mother's side in every file the family lives in: the family file (read,
// refused, written), the kept family and Save/Open.
#include "shell/FamilyFile.h"
#include "shell/FamilyFileWriter.h"
#include "shell/FamilyStore.h"
#include "shell/KeptFamily.h"

#include "core/PersonKey.h"
#include "entry/FamilyValidation.h"
#include "support/CaseName.h"
#include "support/RandomFamilies.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

// Relative photo paths in a parsed file are joined onto this folder: "p/gopal.jpg" comes back as
// "/families/p/gopal.jpg". The round-trip test turns them back with relativeFilePath.
const QDir base(QStringLiteral("/families"));

// Parses and records a failure as a non-fatal expectation with the reader's own message. It then
// returns an empty FamilyFile, so the caller's later checks fail on values instead of stopping.
FamilyFile parsed(const QByteArray& json)
{
    FamilyFileResult result = FamilyFileReader::parse(json, base);
    // error() is read only when the result failed; a good result adds an empty message.
    EXPECT_TRUE(result.ok()) << (result.ok() ? std::string() : result.error().message.toStdString());
    return result.ok() ? std::move(result).value() : FamilyFile {};
}

// Her side differs from the father's in every count, so a mix-up between the two shows.
const QByteArray bothSides = R"({
  "self": "Asha",
  "father": "Vikram",
  "mother": "Meera",
  "grandfather": "Raghav",
  "uncles": ["Suresh"],
  "maternal_grandfather": {"name": "Gopal", "photo": "p/gopal.jpg"},
  "maternal_grandmother": "Sita",
  "mother_siblings": [
    {"name": "Lakshmi", "married": true, "spouse": "Hari", "children": ["Uma", "", {"name": "Ravi", "photo": "p/ravi.png"}]},
    "Mohan",
    {"name": "Radha", "spouse": "Kumar"}
  ]
})";

TEST(MotherSideFile, ReadsHerParentsAndHerBrothersAndSistersApartFromTheFathersSide)
{
    const FamilyFile family = parsed(bothSides);
    // The father's side is untouched by hers: uncle Suresh, written as a bare name, reads as a
    // two-entry row of his name and an empty second entry.
    EXPECT_EQ(family.family.record.finalArraySibling, (QList<QStringList> { { "Suresh", "" } }));
    EXPECT_EQ(family.family.motherSide.grandFather, QStringLiteral("Gopal"));
    EXPECT_EQ(family.family.motherSide.grandMother, QStringLiteral("Sita"));
    // Each row is name, an empty second entry, spouse, then children. Lakshmi's blank child stays
    // as "" between Uma and Ravi. Mohan, a bare string, gets two entries. Radha, with a spouse and
    // no children, ends in one empty child entry.
    const QList<QStringList> siblings { { "Lakshmi", "", "Hari", "Uma", "", "Ravi" }, { "Mohan", "" },
        { "Radha", "", "Kumar", "" } };
    EXPECT_EQ(family.family.motherSide.siblings, siblings);
    EXPECT_TRUE(family.family.motherSide.invariantsHold());
    // sibling(0, 5) points at row 0, entry 5, which is Ravi in Lakshmi's row above. Both paths are
    // joined onto base, and the list is compared in order, her father first.
    const QList<std::pair<QString, QString>> photos { { MaternalKey::grandFather(), "/families/p/gopal.jpg" },
        { MaternalKey::sibling(0, 5), "/families/p/ravi.png" } };
    EXPECT_EQ(family.photoPaths, photos);
    EXPECT_EQ(family.chartInput().motherSide, family.family.motherSide);
    // The record itself is the one a file without her side gives.
    QByteArray without = bothSides;
    // Cuts the text just before her father's key. Trimmed, it ends in the comma after the uncles
    // list, which chop(1) removes before the object is closed again.
    without = without.left(without.indexOf("  \"maternal_grandfather\"")).trimmed();
    without.chop(1);
    const FamilyFile oneSided = parsed(without + "\n}");
    // Her side is kept apart from the record, so removing it leaves the record equal.
    EXPECT_EQ(oneSided.family.record, family.family.record);
    EXPECT_TRUE(oneSided.family.motherSide.isEmpty());
    EXPECT_TRUE(oneSided.chartInput().motherSide.isEmpty());
}

// One refused file: name describes the case, json is the whole file text and message is the exact
// text the reader must give.
struct RefusedCase {
    const char* name;
    const char* json;
    const char* message;
};

class MotherSideRefused : public testing::TestWithParam<RefusedCase> { };

// Every case must fail with the Invalid kind and exactly the expected message, not just any
// failure.
TEST_P(MotherSideRefused, WithTheFormsMessage)
{
    const FamilyFileResult result = FamilyFileReader::parse(QByteArray(GetParam().json), base);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, FamilyFileError::Kind::Invalid);
    EXPECT_EQ(result.error().message.toStdString(), GetParam().message);
}

// The order of the messages shows which rule wins. Her father is named before her mother when both
// are filled without her, and her mother before her brothers and sisters. The main form and the
// father's siblings are checked before her side. Five siblings or five children break the limit of
// four.
const RefusedCase refusedCases[] = {
    { "her father without her", R"({"self": "A", "maternal_grandfather": "G", "maternal_grandmother": "S"})",
        "Mother is required, if her father is filled" },
    { "her mother without her", R"({"self": "A", "maternal_grandmother": "S", "mother_siblings": ["L"]})",
        "Mother is required, if her mother is filled" },
    { "her brothers and sisters without her", R"({"self": "A", "father": "F", "mother_siblings": ["L"]})",
        "Mother Name is Required" },
    { "the main form's rules come first", R"({"self": "", "maternal_grandfather": "G"})",
        "Name is Required" },
    { "the father's siblings' rules come before hers",
        R"({"self": "A", "father": "F", "uncles": [""], "maternal_grandfather": "G"})",
        "uncles[0]: Name is Required" },
    { "five brothers and sisters",
        R"({"self": "A", "mother": "M", "mother_siblings": ["a", "b", "c", "d", "e"]})",
        "mother_siblings: The maximum limit of father sibling 4" },
    { "five cousins",
        R"({"self": "A", "mother": "M", "mother_siblings": ["a", {"name": "b", "spouse": "s", "children": ["1","2","3","4","5"]}]})",
        "mother_siblings[1].children: Maximum child limit 4" },
    { "a sister without a name", R"({"self": "A", "mother": "M", "mother_siblings": ["a", ""]})",
        "mother_siblings[1]: Name is Required" },
    { "cousins without the spouse",
        R"({"self": "A", "mother": "M", "mother_siblings": [{"name": "b", "children": ["c"]}]})",
        "mother_siblings[0]: Wife Name is Required" },
    { "her brothers and sisters not a list", R"({"self": "A", "mother": "M", "mother_siblings": "L"})",
        "\"mother_siblings\" must be a list of brothers and sisters" },
    { "her father not a person", R"({"self": "A", "mother": "M", "maternal_grandfather": 3})",
        "\"maternal_grandfather\" must be a name or {\"name\": ..., \"photo\": ...}" },
    { "a cousin not a person",
        R"({"self": "A", "mother": "M", "mother_siblings": [{"name": "b", "spouse": "s", "children": [true]}]})",
        "\"mother_siblings[0].children[0]\" must be a name or {\"name\": ..., \"photo\": ...}" },
};

// Runs all twelve cases above as separate tests.
INSTANTIATE_TEST_SUITE_P(Files, MotherSideRefused, testing::ValuesIn(refusedCases), RowName());

// With no side given, or an empty MotherSide passed explicitly, the writer gives the same bytes
// and writes no maternal key.
TEST(MotherSideFile, AFileWithoutHerSideIsWrittenAsBefore)
{
    FamilyRecord r;
    r.setName(K::selfRow, QStringLiteral("Asha"));
    r.setName(K::motherRow, QStringLiteral("Meera"));
    // Anil's row, with spouse Anita and child Ravi, is written as married with a spouse and
    // children. Her brothers and sisters follow this same shape below.
    r.finalArraySibling = { { "Anil", "", "Anita", "Ravi" } };
    const QByteArray expected
        = "{\n  \"self\": \"Asha\",\n  \"mother\": \"Meera\",\n  \"uncles\": [\n    "
          "{\"name\": \"Anil\", \"married\": true, \"spouse\": \"Anita\", \"children\": "
          "[\"Ravi\"]}\n  ],\n  \"background\": \"90A4AE\"\n}\n";
    // Compared as std::string so a failure prints the two texts readably.
    EXPECT_EQ(FamilyFileWriter::toJson(r, QStringLiteral("90A4AE")).toStdString(), expected.toStdString());
    EXPECT_EQ(FamilyFileWriter::toJson(r, QStringLiteral("90A4AE"), {}, MotherSide {}), expected);
}

// Her keys come after mother and before background, and her empty father is left out. Mohan's
// two-entry row is written as a bare string. The photo keyed sibling(1, 2), row 1 entry 2, is
// Hari, so his spouse value becomes a name-and-photo object. Lakshmi's single empty child entry
// becomes "children": [].
TEST(MotherSideFile, HerSideIsWrittenAfterTheUnclesInTheUnclesShape)
{
    FamilyRecord r;
    r.setName(K::selfRow, QStringLiteral("Asha"));
    r.setName(K::motherRow, QStringLiteral("Meera"));
    MotherSide side;
    side.grandMother = QStringLiteral("Sita");
    side.siblings = { { "Mohan", "" }, { "Lakshmi", "", "Hari", "" } };
    const QByteArray json = FamilyFileWriter::toJson(
        r, QStringLiteral("90A4AE"), { { MaternalKey::sibling(1, 2), QStringLiteral("p/hari.jpg") } }, side);
    const QByteArray expected
        = "{\n  \"self\": \"Asha\",\n  \"mother\": \"Meera\",\n"
          "  \"maternal_grandmother\": \"Sita\",\n  \"mother_siblings\": [\n    \"Mohan\",\n    "
          "{\"name\": \"Lakshmi\", \"married\": true, \"spouse\": {\"name\": \"Hari\", "
          "\"photo\": \"p/hari.jpg\"}, \"children\": []}\n  ],\n  \"background\": \"90A4AE\"\n}\n";
    EXPECT_EQ(json.toStdString(), expected.toStdString());
}

// Whatever both forms and her sheet can hold is written and read back the same, photos included.
TEST(MotherSideFile, BothSidedFamiliesReadBackTheSame)
{
    // A fixed seed gives the same 400 families every run, so any failure reproduces.
    QRandomGenerator random(1919);
    for (int round = 0; round < 400; ++round) {
        const RandomFamily family = randomBothSidedFamily(random);
        const QByteArray json = FamilyFileWriter::toJson(
            family.record, QStringLiteral("#112233"), family.photos, family.motherSide);
        const FamilyFileResult read = FamilyFileReader::parse(json, base);
        // The streamed message is only built on failure, so read.error() is never asked of a good
        // result.
        ASSERT_TRUE(read.ok()) << read.error().message.toStdString() << json.toStdString();
        EXPECT_EQ(read->family.record, family.record) << json.toStdString();
        EXPECT_EQ(read->family.motherSide, family.motherSide) << json.toStdString();
        QHash<QString, QString> photos;
        // The reader gives paths joined onto base; relativeFilePath turns them back into the form
        // family.photos holds.
        for (const auto& [key, path] : read->photoPaths)
            photos.insert(key, base.relativeFilePath(path));
        EXPECT_EQ(photos, family.photos) << json.toStdString();
        // Written again, the same bytes.
        EXPECT_EQ(FamilyFileWriter::toJson(
                      read->family.record, read->family.background, photos, read->family.motherSide),
            json);
    }
}

// The photo key sibling(1, 4) is entry 4 of Lakshmi's row, which is Ravi. A small real image is
// set so a stored photo can be checked for after reading back.
FamilyDocument bothSidedDocument()
{
    FamilyDocument document;
    document.record.setName(K::selfRow, QStringLiteral("Asha"));
    document.record.setName(K::fatherRow, QStringLiteral("Vikram"));
    document.record.setName(K::motherRow, QStringLiteral("Meera"));
    document.record.finalArraySibling = { { "Suresh", "" } };
    document.motherSide.grandFather = QStringLiteral("Gopal");
    document.motherSide.siblings = { { "Mohan", "" }, { "Lakshmi", "", "Hari", "Uma", "Ravi" } };
    QImage photo(6, 6, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    document.setPhoto(MaternalKey::sibling(1, 4), photo);
    return document;
}

TEST(MotherSideKept, ComesBackAfterARestartAndGoesWhenRemoved)
{
    QTemporaryDir dir;
    FamilyDocument document = bothSidedDocument();
    // Each step uses a fresh KeptFamily on the same folder; only the folder carries the family
    // across, as after a restart.
    ASSERT_TRUE(KeptFamily(dir.path()).keep(document, QDateTime::currentDateTimeUtc()));
    Result<FamilyDocument> back = KeptFamily(dir.path()).restore();
    ASSERT_TRUE(back) << back.error().toStdString();
    EXPECT_EQ(back->motherSide, document.motherSide);
    EXPECT_EQ(back->record, document.record);
    EXPECT_FALSE(back->photoOf(MaternalKey::sibling(1, 4)).isNull());

    // Her side removed and kept again: it stays removed after the next restart.
    KeptFamily again(dir.path());
    // Her side is cleared before dropping photos, so Ravi's key no longer names anyone and his
    // photo goes with her side.
    back->motherSide = {};
    back->dropPhotosOfAbsentPeople();
    ASSERT_TRUE(again.keep(*back, QDateTime::currentDateTimeUtc()));
    const Result<FamilyDocument> second = KeptFamily(dir.path()).restore();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->motherSide.isEmpty());
    // Neither her side nor Ravi's photo comes back after the next restore.
    EXPECT_TRUE(second->photos.isEmpty());
}

// A family with only a name filled is kept without a "motherSide" key, and a file without that key
// restores with an empty side.
TEST(MotherSideKept, FamiliesKeptBeforeHerSideExistedOpenWithout)
{
    QTemporaryDir dir;
    FamilyDocument document;
    document.record.setName(K::selfRow, QStringLiteral("Asha"));
    ASSERT_TRUE(KeptFamily(dir.path()).keep(document, QDateTime::currentDateTimeUtc()));
    QFile file(QDir(dir.path()).filePath(KeptFamily::familyFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QJsonDocument::fromJson(file.readAll()).object().contains(QStringLiteral("motherSide")))
        << "a family without her side is kept as before";
    file.close();
    const Result<FamilyDocument> back = KeptFamily(dir.path()).restore();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->motherSide.isEmpty());
}

TEST(MotherSideKept, ADamagedSideIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(KeptFamily(dir.path()).keep(bothSidedDocument(), QDateTime::currentDateTimeUtc()));
    const QString path = QDir(dir.path()).filePath(KeptFamily::familyFileName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole kept file is read, edited and written back; Truncate drops any longer old text.
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject side = root.value(QStringLiteral("motherSide")).toObject();
    // Replaces her siblings with one row, Mohan with "x" in the second entry. Restore must refuse
    // it, so a kept side is checked as well as a form.
    side.insert(QStringLiteral("siblings"),
        QJsonArray { QJsonArray::fromStringList({ "Mohan", "x" }) }); // a married flag that is not empty
    root.insert(QStringLiteral("motherSide"), side);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(root).toJson());
    file.close();
    EXPECT_FALSE(KeptFamily(dir.path()).restore());
}

// Save and Open through the store on a real file path must carry both her side and Ravi's photo.
TEST(MotherSideStore, SaveAndOpenCarryHerSideAndHerPeoplesPhotos)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("asha.json"));
    const FamilyDocument document = bothSidedDocument();
    ASSERT_TRUE(FamilyStore::save(document, path));
    const Result<FamilyDocument, FamilyFileError> opened = FamilyStore::open(path);
    ASSERT_TRUE(opened) << opened.error().message.toStdString();
    EXPECT_EQ(opened->record, document.record);
    EXPECT_EQ(opened->motherSide, document.motherSide);
    EXPECT_FALSE(opened->photoOf(MaternalKey::sibling(1, 4)).isNull());
    // The father's side's first uncle has no photo, so her people's photos are not filed under his
    // key.
    EXPECT_TRUE(opened->photoOf(PersonKey::uncle(0, 0)).isNull());
}

} // namespace
