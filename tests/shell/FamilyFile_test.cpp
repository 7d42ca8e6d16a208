/*
 * Tests FamilyFileReader, which turns a JSON family file into a FamilyFile whose record must equal
 * what the forms would build. The tests cover the form rules and wrong JSON types it refuses, and
 * the exact message each gives. They also cover how bad encodings and JSON syntax are located, how
 * photos are keyed and resolved against the file's folder, and how loadPhotos decodes, crops,
 * shares and budgets photos. The parse and parsed helpers default the base folder to a fixed path
 * no test creates, so only tests about photos pass a real one.
 */
#include "chart/ChartBuilder.h"
#include "core/PersonKey.h"
#include "core/PhotoBudget.h"
#include "core/PhotoReader.h"
#include "entry/FamilyValidation.h"
#include "shell/FamilyFile.h"
#include "support/CaseName.h"
#include "support/FamilyFixtures.h"
#include "support/ImageFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Default base for tests that check only the record; any photo path in them resolves under this
// path.
const QDir nowhere(QStringLiteral("/nonexistent-family-folder"));

// Returns the raw result, for tests that expect a refusal and inspect its kind and message.
FamilyFileResult parse(const QByteArray& json, const QDir& base = nowhere)
{
    return FamilyFileReader::parse(json, base);
}

// On a refusal this records a test failure showing the message and the JSON, yet still returns an
// empty FamilyFile, so the caller's own checks fail instead of crashing on an error result.
FamilyFile parsed(const QByteArray& json, const QDir& base = nowhere)
{
    FamilyFileResult result = parse(json, base);
    EXPECT_TRUE(result.ok()) << (result.ok() ? std::string() : result.error().message.toStdString()) << "\n"
                             << json.toStdString();
    return result.ok() ? std::move(result).value() : FamilyFile {};
}

// Uses every top-level field: people as plain strings or as name/photo objects, an empty sibling,
// an explicit married flag, and one uncle given as a string and one as an object.
const QByteArray formatsExample = R"({
  "self": "Asha Rao",
  "father": "Vikram Rao",
  "mother": {"name": "Meera Rao", "photo": "photos/meera.jpg"},
  "grandfather": "Raghav Rao",
  "grandmother": "Lata Rao",
  "siblings": ["Kiran", "", "Dev"],
  "married": true,
  "spouse": "Nikhil",
  "children": ["Ira", "Om"],
  "uncles": [
    "Suresh",
    {"name": "Anil", "married": true, "spouse": "Anita", "children": ["Ravi", "Tara"]}
  ],
  "background": "#E91E63"
})";

TEST(FamilyFile, TheDocumentedExampleBecomesTheFormsRecord)
{
    const FamilyFile family = parsed(formatsExample, QDir(QStringLiteral("/families")));
    // Traced from the file: self 0, father 1, mother 3, grandparents 4 and 5, the three siblings
    // at 6 to 8, spouse 10 and children 11 and 12. Rows 2, 9 and 13 get no name from the file.
    const QStringList expected = { "Asha Rao", "Vikram Rao", "", "Meera Rao", "Raghav Rao", "Lata Rao",
        "Kiran", "", "Dev", "", "Nikhil", "Ira", "Om", "" };
    EXPECT_EQ(family.family.record.kinvoraVal, expected);
    // The empty sibling still counts, so there are 3 siblings, not 2.
    EXPECT_EQ(family.family.record.sibling, 3);
    EXPECT_EQ(family.family.record.child, 2);
    // Each uncle's list is his name, an empty slot, then spouse and cousins only when married.
    // Suresh gets 2 entries; Anil gets 5.
    const QList<QStringList> uncles = { { "Suresh", "" }, { "Anil", "", "Anita", "Ravi", "Tara" } };
    EXPECT_EQ(family.family.record.finalArraySibling, uncles);
    EXPECT_TRUE(family.family.record.invariantsHold());
    EXPECT_EQ(family.family.background, "#E91E63");
    ASSERT_EQ(family.photoPaths.size(), 1);
    // Only the mother has a photo: her key is her record row, 3, and her relative path is joined
    // to the base folder.
    EXPECT_EQ(family.photoPaths[0].first, "record/3");
    EXPECT_EQ(family.photoPaths[0].second, "/families/photos/meera.jpg");

    // The same family typed into the forms, button by button.
    FamilyFixture typed;
    typed.self = "Asha Rao";
    typed.father = "Vikram Rao";
    typed.mother = "Meera Rao";
    typed.grandFather = "Raghav Rao";
    typed.grandMother = "Lata Rao";
    typed.siblings = { "Kiran", "", "Dev" };
    typed.married = true;
    typed.spouse = "Nikhil";
    typed.children = { "Ira", "Om" };
    typed.uncles = { unmarriedUncle("Suresh"), marriedUncle("Anil", "Anita", { "Ravi", "Tara" }) };
    // Equal records mean a file and the forms hand the chart the same data.
    EXPECT_EQ(family.family.record, typed.record());

    // chartInput carries the names, counts and uncles over unchanged, and the file's background
    // becomes selectimageName.
    const ChartInput input = family.chartInput();
    EXPECT_EQ(input.kinvoraArr, expected);
    EXPECT_EQ(input.fatherSibling, uncles);
    EXPECT_EQ(input.sibling, 3);
    EXPECT_EQ(input.child, 2);
    EXPECT_EQ(input.selectimageName, "#E91E63");
}

// One file and the record fields it must produce; name is printed with a failing check to tell the
// cases apart.
struct MappingCase {
    const char* name;
    QByteArray json;
    QStringList kinvoraVal;
    qint64 sibling, child;
    QList<QStringList> uncles;
};

class FamilyMapping : public ::testing::TestWithParam<MappingCase> { };

TEST_P(FamilyMapping, GivesTheRecordTheFormsWouldHandOver)
{
    const MappingCase& c = GetParam();
    const FamilyFile family = parsed(c.json);
    EXPECT_EQ(family.family.record.kinvoraVal, c.kinvoraVal) << c.name;
    EXPECT_EQ(family.family.record.sibling, c.sibling);
    EXPECT_EQ(family.family.record.child, c.child);
    EXPECT_EQ(family.family.record.finalArraySibling, c.uncles);
    // Every accepted file, however sparse, must leave the record's own consistency checks true.
    EXPECT_TRUE(family.family.record.invariantsHold());
}

// Worked example from the spouse case: a self-only file gives 9 rows; adding a spouse gives 11,
// with "You" at row 8 and one empty child row at 9, so child is 1. Empty sibling rows count and
// keep their places, and names are kept byte for byte, spaces and case included.
INSTANTIATE_TEST_SUITE_P(Cases, FamilyMapping,
    ::testing::Values(MappingCase { "only self gives one empty sibling row and no marriage",
                          R"({"self": "Me"})", { "Me", "", "", "", "", "", "", "", "" }, 1, 0, {} },
        MappingCase { "a person may be an object with a name",
            R"({"self": {"name": "Me"}, "father": {"name": "Dad"}})",
            { "Me", "Dad", "", "", "", "", "", "", "" }, 1, 0, {} },
        MappingCase { "a spouse alone means married, with one empty child row",
            R"({"self": "Me", "spouse": "You"})", { "Me", "", "", "", "", "", "", "", "You", "", "" }, 1, 1,
            {} },
        MappingCase { "married true with an empty children list keeps one child row",
            R"({"self": "Me", "married": true, "spouse": "You", "children": []})",
            { "Me", "", "", "", "", "", "", "", "You", "", "" }, 1, 1, {} },
        MappingCase { "married false drops spouse and children",
            R"({"self": "Me", "married": false, "spouse": "You", "children": ["Kid"]})",
            { "Me", "", "", "", "", "", "", "", "" }, 1, 0, {} },
        MappingCase { "empty sibling rows keep their places", R"({"self": "Me", "siblings": ["", "B", ""]})",
            { "Me", "", "", "", "", "", "", "B", "", "", "" }, 3, 0, {} },
        MappingCase { "names keep their own spelling and blanks",
            R"({"self": "  van der Berg ", "father": "o'NEIL"})",
            { "  van der Berg ", "o'NEIL", "", "", "", "", "", "", "" }, 1, 0, {} },
        MappingCase { "an uncle married without cousins gets one empty cousin row",
            R"({"self": "Me", "father": "Dad", "uncles": [{"name": "U", "spouse": "S"}]})",
            { "Me", "Dad", "", "", "", "", "", "", "" }, 1, 0, { { "U", "", "S", "" } } },
        MappingCase { "an uncle's married false drops spouse and cousins",
            R"({"self": "Me", "father": "Dad", "uncles": [{"name": "U", "married": false, "spouse": "S",
                "children": ["C"]}]})",
            { "Me", "Dad", "", "", "", "", "", "", "" }, 1, 0, { { "U", "" } } },
        MappingCase { "an uncle married with an empty spouse and no named cousin is accepted",
            R"({"self": "Me", "father": "Dad", "uncles": [{"name": "U", "married": true, "children": ["", ""]}]})",
            { "Me", "Dad", "", "", "", "", "", "", "" }, 1, 0, { { "U", "", "", "", "" } } },
        MappingCase { "four uncles with four cousins each is the most allowed",
            R"({"self": "Me", "father": "Dad", "uncles": [
                {"name": "A", "spouse": "a", "children": ["1", "2", "3", "4"]},
                {"name": "B", "spouse": "b", "children": ["1", "2", "3", "4"]},
                {"name": "C", "spouse": "c", "children": ["1", "2", "3", "4"]},
                {"name": "D", "spouse": "d", "children": ["1", "2", "3", "4"]}]})",
            { "Me", "Dad", "", "", "", "", "", "", "" }, 1, 0,
            { { "A", "", "a", "1", "2", "3", "4" }, { "B", "", "b", "1", "2", "3", "4" },
                { "C", "", "c", "1", "2", "3", "4" }, { "D", "", "d", "1", "2", "3", "4" } } },
        MappingCase { "unknown fields are ignored", R"({"self": "Me", "comment": 42})",
            { "Me", "", "", "", "", "", "", "", "" }, 1, 0, {} }),
    RowName());

// A file that must be refused, and the exact message expected.
struct RefusalCase {
    const char* name;
    QByteArray json;
    QString message;
};

class FamilyRefusal : public ::testing::TestWithParam<RefusalCase> { };

// Only the first failing rule is reported, so cases that break several rules fix the order in
// which checks run.
TEST_P(FamilyRefusal, GivesTheFirstFailingRulesMessage)
{
    const RefusalCase& c = GetParam();
    const FamilyFileResult result = parse(c.json);
    ASSERT_FALSE(result.ok()) << c.name;
    // Kind::Invalid marks a refusal of the content, as opposed to Kind::Unreadable for a file that
    // cannot be read, checked at the end of this file.
    EXPECT_EQ(result.error().kind, FamilyFileError::Kind::Invalid);
    EXPECT_EQ(result.error().message, c.message) << c.name;
}

const QByteArray fiveUncles = R"(["A", "B", "C", "D", "E"])";

// The messages are the forms' own wording, spelling and capitals included. The cases fix the order
// of checks: empty self, then grandparents without a father, then married without a spouse
// (children alone count as married), then uncles without a father, more than four uncles, and more
// than four cousins across all uncles. Name and spouse checks come last, uncle by uncle, with the
// uncle named by its list index.
INSTANTIATE_TEST_SUITE_P(FormsRules, FamilyRefusal,
    ::testing::Values(RefusalCase { "an empty self", R"({"self": ""})", "Name is Required" },
        RefusalCase { "an empty self comes before everything else",
            R"({"self": "", "grandfather": "G", "spouse": "", "uncles": [""]})", "Name is Required" },
        RefusalCase { "a grandfather without a father",
            R"({"self": "Me", "grandfather": "G", "grandmother": "M"})",
            "Father is required,if grand father is filled" },
        RefusalCase { "a grandmother without a father",
            R"({"self": "Me", "mother": "Mum", "grandmother": "M"})",
            "Father is required,if Grand Mother is filled" },
        RefusalCase { "married without a spouse", R"({"self": "Me", "children": ["Kid"]})",
            "wife Name is required,if Married" },
        RefusalCase { "married without a spouse comes before uncles without a father",
            R"({"self": "Me", "married": true, "uncles": ["U"]})", "wife Name is required,if Married" },
        RefusalCase { "uncles without a father", R"({"self": "Me", "mother": "Mum", "uncles": ["U"]})",
            "Father Name is Required" },
        RefusalCase { "five uncles without a father",
            R"({"self": "Me", "uncles": ["A", "B", "C", "D", "E"]})", "Father Name is Required" },
        RefusalCase { "five uncles",
            R"({"self": "Me", "father": "Dad", "uncles": ["A", "B", "C", "D", "E"]})",
            "uncles: The maximum limit of father sibling 4" },
        RefusalCase { "five uncles come before five cousins",
            R"({"self": "Me", "father": "Dad", "uncles": ["A", "B", "C", "D",
                {"name": "E", "spouse": "e", "children": ["1", "2", "3", "4", "5"]}]})",
            "uncles: The maximum limit of father sibling 4" },
        RefusalCase { "an uncle with five cousins",
            R"({"self": "Me", "father": "Dad", "uncles": [{"name": "A", "spouse": "a",
                "children": ["1", "2", "3", "4", "5"]}]})",
            "uncles[0].children: Maximum child limit 4" },
        RefusalCase { "five cousins come before an unnamed uncle",
            R"({"self": "Me", "father": "Dad", "uncles": ["", {"name": "B", "spouse": "b",
                "children": ["1", "2", "3", "4", "5"]}]})",
            "uncles[1].children: Maximum child limit 4" },
        RefusalCase { "an unnamed uncle", R"({"self": "Me", "father": "Dad", "uncles": ["A", ""]})",
            "uncles[1]: Name is Required" },
        RefusalCase { "a named cousin without the uncle's spouse",
            R"({"self": "Me", "father": "Dad", "uncles": [{"name": "A", "married": true, "children": ["", "C"]}]})",
            "uncles[0]: Wife Name is Required" },
        RefusalCase { "uncles are checked in order",
            R"({"self": "Me", "father": "Dad", "uncles": [{"name": "A", "married": true, "children": ["C"]}, ""]})",
            "uncles[0]: Wife Name is Required" },
        RefusalCase { "the uncle or aunt refused is named by its place",
            R"({"self": "Me", "father": "Dad", "uncles": ["A", "B", {"name": "C", "married": true, "children": ["x"]}]})",
            "uncles[2]: Wife Name is Required" }),
    RowName());

// Type errors name the JSON path of the bad value, list indexes included. The background case
// shows that they are found before any form rule, even an empty self.
INSTANTIATE_TEST_SUITE_P(WrongTypes, FamilyRefusal,
    ::testing::Values(RefusalCase { "self missing", R"({"father": "Dad"})",
                          "\"self\" is missing: the family file must name its person" },
        RefusalCase {
            "self a number", R"({"self": 7})", "\"self\" must be a name or {\"name\": ..., \"photo\": ...}" },
        RefusalCase { "a person's name not text", R"({"self": "Me", "mother": {"name": ["M"]}})",
            "\"mother.name\" must be text" },
        RefusalCase {
            "a photo not text", R"({"self": {"name": "Me", "photo": true}})", "\"self.photo\" must be text" },
        RefusalCase { "siblings not a list", R"({"self": "Me", "siblings": "Kiran"})",
            "\"siblings\" must be a list of names" },
        RefusalCase { "a sibling of the wrong type", R"({"self": "Me", "siblings": ["A", null]})",
            "\"siblings[1]\" must be a name or {\"name\": ..., \"photo\": ...}" },
        RefusalCase { "married not true or false", R"({"self": "Me", "married": "yes"})",
            "\"married\" must be true or false" },
        RefusalCase { "children not a list", R"({"self": "Me", "spouse": "S", "children": {"a": 1}})",
            "\"children\" must be a list of names" },
        RefusalCase { "uncles not a list", R"({"self": "Me", "father": "Dad", "uncles": {"name": "U"}})",
            "\"uncles\" must be a list of uncles and aunts" },
        RefusalCase { "an uncle of the wrong type", R"({"self": "Me", "father": "Dad", "uncles": [3]})",
            "\"uncles[0]\" must be a name or {\"name\": ..., \"married\": ..., \"spouse\": ..., "
            "\"children\": [...]}" },
        RefusalCase { "an uncle's married of the wrong type",
            R"({"self": "Me", "father": "Dad", "uncles": ["A", {"name": "B", "married": 1}]})",
            "\"uncles[1].married\" must be true or false" },
        RefusalCase { "a cousin of the wrong type",
            R"({"self": "Me", "father": "Dad", "uncles": [{"name": "B", "spouse": "b", "children": ["x", 2]}]})",
            "\"uncles[0].children[1]\" must be a name or {\"name\": ..., \"photo\": ...}" },
        RefusalCase { "a wrong type is reported before the forms' rules", R"({"self": "", "background": 5})",
            "\"background\" must be text" },
        RefusalCase { "a list instead of an object", R"(["Me"])",
            "The family file must be a JSON object: {\"self\": ..., ...}" }),
    RowName());

// Raw bytes, possibly not valid text, and the message their refusal must give.
struct TextCase {
    const char* name;
    QByteArray text;
    QString message;
};

class FamilyText : public ::testing::TestWithParam<TextCase> { };

TEST_P(FamilyText, IsRefusedSayingWhatIsWrongAndWhere)
{
    const TextCase& c = GetParam();
    const FamilyFileResult result = parse(c.text);
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.error().kind, FamilyFileError::Kind::Invalid);
    EXPECT_EQ(result.error().message.toStdString(), c.message.toStdString()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Text, FamilyText,
    ::testing::Values(TextCase { "an empty file", QByteArray(), "The family file is empty." },
        TextCase { "only blank lines", "\n  \r\n\t", "The family file is empty." },
        TextCase { "an object cut short", "{\"self\": \"Me\"",
            "The family file is not valid JSON: unterminated string (line 1, column 14)" },
        TextCase { "a line and column past earlier lines", "{\n  \"self\": \"Me\",\n  oops\n}",
            "The family file is not valid JSON: unterminated object (line 3, column 4)" },
        TextCase { "columns count characters, not bytes", "{\"self\": \"\xC3\xA9\xC3\xA9\" x}",
            "The family file is not valid JSON: unterminated object (line 1, column 16)" },
        TextCase { "utf-16 with its byte-order mark", QByteArray("\xFF\xFE{\0}\0", 6),
            "The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8." },
        TextCase { "utf-16 without a byte-order mark", QByteArray("{\0}\0", 4),
            "The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8." },
        TextCase { "a latin-1 letter", "{\n\"self\": \"Ren\xE9\"}",
            "The family file is not UTF-8 text (line 2, column 13); save it as UTF-8." },
        TextCase { "a utf-8 sequence cut short", "{\"self\": \"\xE2\x82\"}",
            "The family file is not UTF-8 text (line 1, column 11); save it as UTF-8." },
        TextCase { "an encoded surrogate", "{\"self\": \"\xED\xA0\x80\"}",
            "The family file is not UTF-8 text (line 1, column 11); save it as UTF-8." }),
    RowName());

// A UTF-8 byte-order mark at the start is skipped rather than refused, and the name after it is
// decoded as UTF-8.
TEST(FamilyFile, AByteOrderMarkBeforeUtf8IsAccepted)
{
    EXPECT_EQ(parsed("\xEF\xBB\xBF{\"self\": \"Ren\xC3\xA9\"}").family.record.kinvoraVal.value(0),
        QStringLiteral("Ren\u00E9"));
}

// Record people are keyed record/<row>, and uncle-side people uncle/<uncle>/<slot>, where the slot
// indexes that uncle's list: 0 name, 2 spouse, 3 onward cousins. With two siblings at rows 6 and
// 7, the spouse lands at 9 and K2 at 11. An absolute photo path is kept as given; relative ones
// are joined to /fam.
TEST(FamilyFile, EveryPersonsPhotoIsKeyedLikeTheChartsViews)
{
    const FamilyFile family = parsed(R"({
        "self": {"name": "Me", "photo": "me.png"},
        "father": {"name": "Dad", "photo": "/abs/dad.png"},
        "grandmother": {"name": "Gran", "photo": "gran.png"},
        "siblings": ["A", {"name": "B", "photo": "b.png"}],
        "spouse": {"name": "S", "photo": "s.png"},
        "children": ["K1", {"name": "K2", "photo": "k2.png"}],
        "uncles": ["U0", {"name": "U1", "photo": "u1.png", "spouse": {"name": "W", "photo": "w.png"},
                   "children": ["c0", {"name": "c1", "photo": "c1.png"}]}]
    })",
        QDir(QStringLiteral("/fam")));
    QHash<QString, QString> byKey;
    for (const auto& [key, path] : family.photoPaths)
        byKey.insert(key, path);
    const QHash<QString, QString> expected
        = { { "record/0", "/fam/me.png" }, { "record/1", "/abs/dad.png" }, { "record/5", "/fam/gran.png" },
              { "record/7", "/fam/b.png" }, { "record/9", "/fam/s.png" }, { "record/11", "/fam/k2.png" },
              { "uncle/1/0", "/fam/u1.png" }, { "uncle/1/2", "/fam/w.png" }, { "uncle/1/4", "/fam/c1.png" } };
    EXPECT_EQ(byKey, expected);
    // Each key is the place of that name in the record.
    EXPECT_EQ(family.family.record.kinvoraVal[7], "B");
    EXPECT_EQ(family.family.record.kinvoraVal[9], "S");
    EXPECT_EQ(family.family.record.kinvoraVal[11], "K2");
    EXPECT_EQ(family.family.record.finalArraySibling[1][4], "c1");
}

// Each test gets a fresh temporary folder, which is also the family file's base, so relative photo
// names resolve inside it.
class FamilyPhotos : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // The photo name is spliced into the JSON text as is; the names these tests pass contain no
    // quotes or backslashes.
    FamilyFile familyWithMotherPhoto(const QString& photo)
    {
        const QByteArray json
            = QStringLiteral(R"({"self": "Me", "father": "Dad", "mother": {"name": "Mum", "photo": "%1"}})")
                  .arg(photo)
                  .toUtf8();
        return parsed(json, QDir(dir.path()));
    }
};

TEST_F(FamilyPhotos, APhotoIsLoadedCroppedAndPutIntoItsPersonsButton)
{
    // The centred square of a 600 x 200 photo is its middle 200 columns. The checks below expect
    // red at both edges after scaling to 100, so the crop took neither of the outer colours.
    ASSERT_TRUE(writeThirdsPhoto(path("mum.png"), QSize(600, 200), Qt::green, Qt::red, Qt::blue));
    FamilyFile family = familyWithMotherPhoto("mum.png");
    // 100 is the size the cropped square is scaled to, as the 100 x 100 check shows.
    ASSERT_TRUE(family.loadPhotos(100).ok());
    const QImage photo = family.family.photoOf("record/3");
    ASSERT_EQ(photo.size(), QSize(100, 100)) << "cropped to its centred square, scaled to the box";
    EXPECT_EQ(photo.pixelColor(3, 50), QColor(Qt::red));
    EXPECT_EQ(photo.pixelColor(96, 50), QColor(Qt::red));

    // After putPhotosInto, exactly one view may carry a photo, and it must be the mother's button.
    ChartScene scene = buildChart(family.chartInput());
    family.family.putPhotosInto(scene);
    int withPhoto = 0;
    for (const SceneView& view : scene.views) {
        if (!view.photo.isNull()) {
            ++withPhoto;
            EXPECT_EQ(view.kind, ViewKind::Button);
            EXPECT_EQ(view.person, "record/3");
        }
    }
    EXPECT_EQ(withPhoto, 1);
}

// The path in the message is the resolved full path, not the name written in the file.
TEST_F(FamilyPhotos, AMissingPhotoNamesItsPath)
{
    FamilyFile family = familyWithMotherPhoto("nowhere/mum.jpg");
    const Result<void> loaded = family.loadPhotos();
    ASSERT_FALSE(loaded.ok());
    const QString& error = loaded.error();
    EXPECT_TRUE(error.contains(path("nowhere/mum.jpg"))) << error.toStdString();
    EXPECT_TRUE(error.contains("no such file")) << error.toStdString();
}

TEST_F(FamilyPhotos, AFileThatIsNotAnImageIsRefused)
{
    ASSERT_TRUE(writeNotAnImage(path("mum.png")));
    FamilyFile family = familyWithMotherPhoto("mum.png");
    const Result<void> loaded = family.loadPhotos();
    ASSERT_FALSE(loaded.ok());
    const QString& error = loaded.error();
    EXPECT_TRUE(error.contains(path("mum.png")));
    EXPECT_TRUE(error.contains("not an image")) << error.toStdString();
}

TEST_F(FamilyPhotos, ADecompressionBombIsRefusedBeforeDecoding)
{
    // The file is under 4 KB but declares 30000 x 30000, so the refusal must come from the
    // declared size. The message gives that size and megapixels, and nothing is stored in photos.
    ASSERT_TRUE(writeHugeDeclaredPng(path("bomb.png"), QSize(30000, 30000)));
    EXPECT_LT(QFileInfo(path("bomb.png")).size(), 4096);
    FamilyFile family = familyWithMotherPhoto("bomb.png");
    const Result<void> loaded = family.loadPhotos();
    ASSERT_FALSE(loaded.ok());
    const QString& error = loaded.error();
    EXPECT_TRUE(error.contains("30000 x 30000")) << error.toStdString();
    EXPECT_TRUE(error.contains("megapixels")) << error.toStdString();
    EXPECT_TRUE(family.family.photos.isEmpty());
}

// 8001 x 8000 is refused and named by its size. 3000 x 2000 reads, and read returns the 2000 x
// 2000 centred square, cropped but not scaled.
TEST_F(FamilyPhotos, APhotoJustOverTheLimitIsRefusedAndOneUnderItIsNot)
{
    ASSERT_TRUE(writeHugeDeclaredPng(path("over.png"), QSize(8001, 8000)));
    const Result<QImage> over = PhotoReader::read(path("over.png"));
    ASSERT_FALSE(over.ok());
    EXPECT_TRUE(over.error().contains("8001 x 8000")) << over.error().toStdString();

    ASSERT_TRUE(writeThirdsPhoto(path("fine.png"), QSize(3000, 2000), Qt::green, Qt::red, Qt::blue));
    const Result<QImage> fine = PhotoReader::read(path("fine.png"));
    ASSERT_TRUE(fine.ok()) << fine.error().toStdString();
    EXPECT_EQ(fine->size(), QSize(2000, 2000));
}

// Brothers and sisters whose photos are the given files, in order.
FamilyFile familyWithSiblingPhotos(const QStringList& photos, const QDir& base)
{
    // Built through QJsonDocument so each path is escaped. Siblings are named S0, S1 and so on,
    // and fill record rows from 6 onward.
    QJsonArray siblings;
    for (qsizetype i = 0; i < photos.size(); ++i)
        siblings.append(QJsonObject { { "name", QStringLiteral("S%1").arg(i) }, { "photo", photos[i] } });
    return parsed(QJsonDocument(QJsonObject { { "self", "Me" }, { "siblings", siblings } }).toJson(), base);
}

// One file is reached through its own name, a ./ path, a symbolic link and 20 hard links, 23 names
// in all. It must be decoded once, with every photo sharing one image buffer and the budget
// charged once.
TEST_F(FamilyPhotos, OneFileUnderManyNamesIsDecodedOnceAndChargedOnce)
{
    ASSERT_TRUE(writeThirdsPhoto(path("one.png"), QSize(1200, 900), Qt::green, Qt::red, Qt::blue));
    QStringList names { "one.png", "./one.png", "link.png" };
    ASSERT_TRUE(QFile::link(path("one.png"), path("link.png")));
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("hard%1.png").arg(i);
        // POSIX link makes a hard link and returns 0 on success; each name is a new directory
        // entry for the same file.
        ASSERT_EQ(
            ::link(QFile::encodeName(path("one.png")).constData(), QFile::encodeName(path(name)).constData()),
            0);
        names.append(name);
    }
    FamilyFile family = familyWithSiblingPhotos(names, QDir(dir.path()));
    // Room for the pixels of one decoding only.
    PhotoBudget budget(1200 * 900, PhotoBudget::defaultHeldBytes);
    const Result<void> loaded = family.loadPhotos(100, &budget);
    ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
    ASSERT_EQ(family.family.photos.size(), names.size());
    const QImage first = family.family.photoOf("record/6");
    for (const FamilyDocument::Photo& photo : std::as_const(family.family.photos))
        EXPECT_EQ(photo.image.constBits(), first.constBits()) << "one decoded picture shared by every name";
    // Held bytes equal one image's size, so the 23 names were charged as one.
    EXPECT_EQ(budget.heldBytes(), first.sizeInBytes());
}

TEST_F(FamilyPhotos, PhotosPastTheChartsBudgetAreRefusedClearly)
{
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        names.append(QStringLiteral("p%1.png").arg(i));
        ASSERT_TRUE(writeThirdsPhoto(path(names.last()), QSize(600, 600), Qt::green, Qt::red, Qt::blue));
    }
    FamilyFile family = familyWithSiblingPhotos(names, QDir(dir.path()));
    // Budget of 1,000,000 pixels: two 600 x 600 photos use 720,000, and the third would reach
    // 1,080,000. So p2.png is the one refused, and the message names it.
    PhotoBudget budget(1'000'000, PhotoBudget::defaultHeldBytes);
    const Result<void> loaded = family.loadPhotos(100, &budget);
    ASSERT_FALSE(loaded.ok()) << "three 0.36-megapixel photos do not fit in one megapixel";
    EXPECT_TRUE(loaded.error().contains(path("p2.png"))) << loaded.error().toStdString();
    EXPECT_TRUE(loaded.error().contains("limit for one chart")) << loaded.error().toStdString();
}

TEST_F(FamilyPhotos, AJpegCutShortIsKeptWithAWarning)
{
    // Saved as a JPEG, then copied without its last 200 bytes into cut.jpg.
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path("whole.jpg")));
    QFile whole(path("whole.jpg"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(path("cut.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.readAll().chopped(200));
    cut.close();
    FamilyFile family = familyWithSiblingPhotos({ "whole.jpg", "cut.jpg" }, QDir(dir.path()));
    // The cut file still counts as loaded: both photos are kept, and only the cut one produces a
    // warning naming its path.
    ASSERT_TRUE(family.loadPhotos(100).ok());
    EXPECT_EQ(family.family.photos.size(), 2);
    ASSERT_EQ(family.photoWarnings.size(), 1);
    EXPECT_TRUE(family.photoWarnings.first().contains(path("cut.jpg")))
        << family.photoWarnings.first().toStdString();
}

// A file's photos and dates go into the family for the name and place they were given
// for, so they follow their person when the forms move rows, as a photo chosen on the chart does.
TEST_F(FamilyPhotos, PhotosAndDatesReadFromAFileFollowTheirPersonWhenAnEarlierRowGoes)
{
    // Each photo is a single colour, so the colour at a pixel tells which file a person's photo
    // came from.
    for (const auto& [file, colour] : { std::pair { "kiran.png", Qt::red }, std::pair { "dev.png", Qt::blue },
             std::pair { "nikhil.png", Qt::green } })
        ASSERT_TRUE(writeThirdsPhoto(path(file), QSize(90, 90), colour, colour, colour));
    // Rows at read time: Tara 6, Kiran 7, Dev 8, Nikhil 10, Ira 11. Dev's "died" value is read
    // into his life dates.
    FamilyFile read = parsed(R"({"self": "Me", "siblings": ["Tara", {"name": "Kiran", "photo": "kiran.png"},
        {"name": "Dev", "photo": "dev.png", "died": "2001"}], "spouse": {"name": "Nikhil", "photo": "nikhil.png"},
        "children": ["Ira"]})",
        QDir(dir.path()));
    ASSERT_TRUE(read.loadPhotos(100).ok());
    FamilyDocument& family = read.family;
    // Rows are looked up by name each time, because removing a cell shifts every later row.
    const auto rowOf = [&family](const char* name) { return family.record.kinvoraVal.indexOf(name); };
    const auto colourOf
        = [&family](qsizetype row) { return family.photoOf(PersonKey::record(row)).pixelColor(50, 50); };
    EXPECT_EQ(colourOf(rowOf("Dev")), QColor(Qt::blue));

    // Removing Kiran moves Dev from 8 to 7 and everyone after up one. dropPhotosOfAbsentPeople
    // must then drop only Kiran's photo, leaving 2.
    ASSERT_TRUE(family.record.removeCell(rowOf("Kiran")));
    family.dropPhotosOfAbsentPeople();
    EXPECT_EQ(colourOf(rowOf("Dev")), QColor(Qt::blue)) << "Dev moved up a row, his photo with him";
    EXPECT_EQ(colourOf(rowOf("Nikhil")), QColor(Qt::green));
    EXPECT_EQ(family.lifeDatesOf(PersonKey::record(rowOf("Dev"))).died, QStringLiteral("2001"));
    EXPECT_EQ(family.photos.size(), 2) << "Kiran's photo went with her";
    // A chart built from the edited record must show the blue photo on the button at Dev's new
    // row.
    ChartScene scene = buildChart(ChartInput::fromRecord(family.record));
    family.putPhotosInto(scene);
    const SceneView* devsButton = nullptr;
    for (const SceneView& view : scene.views) {
        if (view.kind == ViewKind::Button && view.person == PersonKey::record(rowOf("Dev")))
            devsButton = &view;
    }
    ASSERT_NE(devsButton, nullptr);
    EXPECT_EQ(devsButton->photo.pixelColor(50, 50), QColor(Qt::blue));

    // Once more: Dev goes too, and his photo and dates with him; Nikhil's stays his.
    ASSERT_TRUE(family.record.removeCell(rowOf("Dev")));
    family.dropPhotosOfAbsentPeople();
    EXPECT_EQ(family.photos.size(), 1);
    EXPECT_TRUE(family.lifeDates.isEmpty());
    EXPECT_EQ(colourOf(rowOf("Nikhil")), QColor(Qt::green));
}

// 100,000 siblings fill rows 6 to 100,005, and a 10,000-character name must survive intact.
// spouseRow and firstChildRow must find the rows placed after that long sibling run.
TEST(FamilyFile, AHundredThousandSiblingsAndLongNamesAreReadIntact)
{
    QJsonArray siblings;
    for (int i = 0; i < 100000; ++i)
        siblings.append(QStringLiteral("S%1").arg(i));
    const QString longName(10000, u'\u00e9');
    QJsonObject root { { "self", longName }, { "siblings", siblings }, { "spouse", "W" },
        { "children", QJsonArray { "K1", "K2" } } };
    const FamilyFile family = parsed(QJsonDocument(root).toJson(QJsonDocument::Compact));
    EXPECT_EQ(family.family.record.sibling, 100000);
    EXPECT_EQ(family.family.record.child, 2);
    EXPECT_TRUE(family.family.record.invariantsHold());
    EXPECT_EQ(family.family.record.kinvoraVal[0], longName);
    EXPECT_EQ(family.family.record.kinvoraVal[6], "S0");
    EXPECT_EQ(family.family.record.kinvoraVal[6 + 99999], "S99999");
    EXPECT_EQ(family.family.record.kinvoraVal[family.family.record.spouseRow()], "W");
    EXPECT_EQ(family.family.record.kinvoraVal[family.family.record.firstChildRow() + 1], "K2");
}

// read uses the file's own folder as the photo base. A missing file is Kind::Unreadable and names
// its path; a folder is refused too, though its kind is not checked.
TEST(FamilyFile, FilesAreReadFromDiskAndTheirProblemsToldApart)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("family.json");
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(formatsExample);
    file.close();
    const FamilyFileResult ok = FamilyFileReader::read(good);
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok->photoPaths.value(0).second, QDir(dir.path()).filePath("photos/meera.jpg"));

    const FamilyFileResult missing = FamilyFileReader::read(dir.filePath("absent.json"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, FamilyFileError::Kind::Unreadable);
    EXPECT_TRUE(missing.error().message.contains(dir.filePath("absent.json")));

    const FamilyFileResult folder = FamilyFileReader::read(dir.path());
    EXPECT_FALSE(folder.ok());
}

} // namespace
