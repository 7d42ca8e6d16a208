// The chart's settings and people's life dates as they travel: the family file (read
// and written), the kept family across restarts, Save/Open, and render's flags.
#include "chart/ChartBuilder.h"
#include "core/PersonKey.h"
#include "shell/FamilyFile.h"
#include "shell/FamilyFileWriter.h"
#include "shell/FamilyStore.h"
#include "shell/KeptFamily.h"
#include "support/CaseName.h"
#include "support/CommandRuns.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

// Every test parses bytes with the same fixed folder, /families, passed as the folder the file is
// read against.
FamilyFileResult parse(const QByteArray& json)
{
    return FamilyFileReader::parse(json, QDir(QStringLiteral("/families")));
}

// A file's JSON and the ChartSettings it must read as. The settings are listed in the order full
// names, life years, photo buttons in pictures.
struct SettingsCase {
    const char* name;
    QByteArray json;
    ChartSettings settings;
};

class FileSettings : public ::testing::TestWithParam<SettingsCase> { };

TEST_P(FileSettings, AreReadWithTheDefaultsForWhatIsLeftOut)
{
    const FamilyFileResult read = parse(GetParam().json);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_EQ(read->family.settings, GetParam().settings);
}

// Together the cases show the defaults: full names off, life years off, photo buttons on. Giving
// only life_years true reads as {false, true, true}, and giving only photo_buttons_in_pictures
// false reads as all three false.
INSTANTIATE_TEST_SUITE_P(Files, FileSettings,
    ::testing::Values(SettingsCase { "a file without settings has the defaults", R"({"self": "Asha"})", {} },
        SettingsCase { "all three given", R"({"self": "Asha", "settings": {"full_names": true,
            "life_years": true, "photo_buttons_in_pictures": false}})",
            { true, true, false } },
        SettingsCase { "one given, the others default",
            R"({"self": "Asha", "settings": {"life_years": true}})", { false, true, true } },
        SettingsCase { "only photo buttons off",
            R"({"self": "Asha", "settings": {"photo_buttons_in_pictures": false}})",
            { false, false, false } }),
    RowName());

// A file that must be refused, and the text its message must contain to point at the bad field.
struct RefusalCase {
    const char* name;
    QByteArray json;
    const char* names; // what the message must name
};

class FileSettingsRefused : public ::testing::TestWithParam<RefusalCase> { };

TEST_P(FileSettingsRefused, NameTheFieldOfTheWrongType)
{
    const FamilyFileResult read = parse(GetParam().json);
    ASSERT_FALSE(read);
    EXPECT_TRUE(read.error().message.contains(QLatin1String(GetParam().names)))
        << read.error().message.toStdString();
}

// The bad field is named by its path in the file, with array indexes. For example, the death of
// the first uncle's first child is uncles[0].children[0].died.
INSTANTIATE_TEST_SUITE_P(Files, FileSettingsRefused,
    ::testing::Values(
        RefusalCase { "settings that are not an object", R"({"self": "A", "settings": true})", "settings" },
        RefusalCase { "a setting that is not true or false",
            R"({"self": "A", "settings": {"full_names": "yes"}})", "settings.full_names" },
        RefusalCase { "a birth that is neither a year nor a date", R"({"self": {"name": "A", "born": true}})",
            "self.born" },
        RefusalCase { "an uncle's child's death of the wrong type",
            R"({"self": "A", "father": "F", "uncles": [{"name": "U", "children": [{"name": "C", "died": [1]}]}]})",
            "uncles[0].children[0].died" }),
    RowName());

// Each person's birth and death are kept exactly as written, under the same key the chart uses for
// that person. People without dates get no entry.
TEST(LifeDatesInFiles, AreKeyedLikeTheChartsViewsAndKeptAsWritten)
{
    const FamilyFileResult read = parse(R"json({"self": {"name": "Asha", "born": "12 MAR 1901"},
        "father": {"name": "Vikram", "died": 1975}, "mother": "Meera", "siblings": ["Kiran", {"name": "Dev", "born": "ABT 1905"}],
        "uncles": ["Suresh", {"name": "Anil", "spouse": {"name": "Anita", "born": "1890", "died": "1950"},
            "children": ["Ravi", {"name": "Tara", "died": "(young)"}]}],
        "maternal_grandmother": {"name": "Sita", "born": "1870"}})json");
    ASSERT_TRUE(read) << read.error().message.toStdString();
    // PersonKey::record takes a row of the family record, so firstSiblingRow + 1 is Dev, the
    // second sibling. The two uncle keys hold the dates of Anil's spouse Anita and of his child
    // Tara. Tara's death is kept even though it contains no year.
    const QHash<QString, LifeDates> expected {
        { PersonKey::record(K::selfRow), { "12 MAR 1901", "" } },
        { PersonKey::record(K::fatherRow), { "", "1975" } },
        { PersonKey::record(K::firstSiblingRow + 1), { "ABT 1905", "" } },
        { PersonKey::uncle(1, 2), { "1890", "1950" } },
        { PersonKey::uncle(1, 4), { "", "(young)" } },
        { MaternalKey::grandMother(), { "1870", "" } },
    };
    EXPECT_EQ(read->family.givenLifeDates(), expected);

    // In the chart: each caption carries its person's years, the rest none.
    ChartScene scene = buildChart(read->chartInput());
    read->family.putLifeYearsInto(scene);
    QHash<QString, QString> shown;
    // Collects only Label views that carry years, from person key to caption text.
    for (const SceneView& view : scene.views) {
        if (view.kind == ViewKind::Label && !view.years.isEmpty())
            shown.insert(view.person, view.years);
    }
    // Only the year is shown, with a dash on the side that is missing: 12 MAR 1901 becomes 1901–,
    // a death alone –1975, and ABT 1905 1905–. Tara's (young) has no year, so her caption carries
    // nothing and she is left out here.
    const QHash<QString, QString> years { { PersonKey::record(K::selfRow), QStringLiteral("1901–") },
        { PersonKey::record(K::fatherRow), QStringLiteral("–1975") },
        { PersonKey::record(K::firstSiblingRow + 1), QStringLiteral("1905–") },
        { PersonKey::uncle(1, 2), QStringLiteral("1890–1950") },
        { MaternalKey::grandMother(), QStringLiteral("1870–") } };
    EXPECT_EQ(shown, years) << "a date without a year shows nothing";
}

// A family with dates in every kind of place, written and read back.
FamilyDocument datedFamily()
{
    const FamilyFileResult read = parse(R"({"self": {"name": "Asha", "born": "12 MAR 1901", "died": "1975"},
        "father": "Vikram", "mother": {"name": "Meera", "died": "BET 1960 AND 1962"},
        "siblings": ["Kiran", "Dev"], "spouse": "Nikhil", "children": ["Ira", {"name": "Om", "born": "2001"}],
        "uncles": [{"name": "Anil", "born": "1930", "spouse": "Anita", "children": [{"name": "Ravi", "died": "2020"}]}],
        "mother_siblings": [{"name": "Lakshmi", "died": "1999"}],
        "settings": {"full_names": true, "photo_buttons_in_pictures": false}})");
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
    // void. A failed parse yields an empty document.
    EXPECT_TRUE(read) << read.error().message.toStdString();
    return read ? read->family : FamilyDocument {};
}

// The dates as the writer would put them in a file, so that two documents are compared by what
// they would save.
QHash<QString, LifeDates> datesOf(const FamilyDocument& document)
{
    return FamilyFileWriter::extrasOf(document).lifeDates;
}

TEST(LifeDatesInFiles, AreWrittenBackExactlyAndReadTheSameTwice)
{
    const FamilyDocument document = datedFamily();
    // Six people carry dates in datedFamily: Asha, Meera, Om, Anil, Ravi and Lakshmi. Asha's birth
    // and death count as one entry.
    ASSERT_EQ(datesOf(document).size(), 6);
    const QByteArray first = FamilyFileWriter::toJson(
        document.record, document.background, {}, document.motherSide, FamilyFileWriter::extrasOf(document));
    const FamilyFileResult read = parse(first);
    ASSERT_TRUE(read) << first.toStdString();
    EXPECT_EQ(read->family.record, document.record);
    EXPECT_EQ(read->family.givenLifeDates(), datesOf(document));
    EXPECT_EQ(read->family.settings, document.settings);
    // Written again from what was read, with the extras rebuilt from the read document; the bytes
    // must equal the first write.
    const QByteArray second = FamilyFileWriter::toJson(read->family.record, read->family.background, {},
        read->family.motherSide, { read->family.givenLifeDates(), read->family.settings });
    EXPECT_EQ(second, first) << "written again, not a byte changes";
    // The self object keeps the order name, born, died. Once the settings differ from the
    // defaults, all three are written, life_years false included.
    EXPECT_TRUE(first.contains(R"("self": {"name": "Asha", "born": "12 MAR 1901", "died": "1975"})"))
        << first.toStdString();
    EXPECT_TRUE(first.contains(
        R"("settings": {"full_names": true, "life_years": false, "photo_buttons_in_pictures": false})"));
}

// With no dates and default settings, passing the extras leaves the bytes unchanged, and neither a
// settings object nor any born field appears.
TEST(LifeDatesInFiles, AFamilyWithTheDefaultsIsWrittenAsBefore)
{
    FamilyDocument document = datedFamily();
    document.lifeDates.clear();
    document.settings = {};
    const QByteArray plain
        = FamilyFileWriter::toJson(document.record, document.background, {}, document.motherSide);
    EXPECT_EQ(FamilyFileWriter::toJson(document.record, document.background, {}, document.motherSide,
                  FamilyFileWriter::extrasOf(document)),
        plain);
    EXPECT_FALSE(plain.contains("settings"));
    EXPECT_FALSE(plain.contains("born"));
}

TEST(LifeDatesInFiles, FollowTheirPersonWhenAnEarlierRowIsRemovedAndAreDroppedWithARename)
{
    FamilyDocument document = datedFamily();
    // Kiran (the first brother) leaves: Dev moves up, and the children move up a row.
    const qint64 omRow = document.record.firstChildRow() + 1;
    document.record.kinvoraVal.removeAt(K::firstSiblingRow);
    document.record.sibling -= 1;
    document.record.setName(K::motherRow, QStringLiteral("Meera R."));
    // After this step the dates are found at their people's new rows, and the renamed mother's
    // dates are gone, as the checks below show.
    document.dropPhotosOfAbsentPeople();
    EXPECT_EQ(document.lifeDatesOf(PersonKey::record(omRow - 1)).born, QStringLiteral("2001"))
        << "Om's birth came along";
    EXPECT_TRUE(document.lifeDatesOf(PersonKey::record(omRow)).isEmpty());
    EXPECT_TRUE(document.lifeDatesOf(PersonKey::record(K::motherRow)).isEmpty())
        << "a renamed person's dates go";
    // Asha's row comes before the removed one, so her death stays where it was.
    EXPECT_EQ(document.lifeDatesOf(PersonKey::record(K::selfRow)).died, QStringLiteral("1975"));
}

TEST(KeptSettings, ComeBackAfterARestartAndAfterASecondChange)
{
    QTemporaryDir dir;
    FamilyDocument document = datedFamily();
    document.settings = { true, true, false };
    const QDateTime when = QDateTime::fromString("2026-03-01T09:15:00.250Z", Qt::ISODateWithMs);
    // Kept at a fixed time. Each restore uses a new KeptFamily on the same folder, as a fresh
    // start of the program would.
    ASSERT_TRUE(KeptFamily(dir.path()).keep(document, when));
    Result<FamilyDocument> back = KeptFamily(dir.path()).restore();
    ASSERT_TRUE(back) << back.error().toStdString();
    EXPECT_EQ(back->settings, document.settings);
    EXPECT_EQ(datesOf(*back), datesOf(document));

    // Two settings turned, a date removed and one added: all of it kept as well.
    document = *back;
    document.settings = { false, true, true };
    // Empty dates remove Asha's entry, and the father gains a birth with no death.
    document.setLifeDates(PersonKey::record(K::selfRow), {});
    document.setLifeDates(PersonKey::record(K::fatherRow), { QStringLiteral("1899"), QString() });
    KeptFamily again(dir.path());
    // Kept a minute later, through yet another KeptFamily on the same folder.
    ASSERT_TRUE(again.keep(document, when.addSecs(60)));
    Result<FamilyDocument> second = KeptFamily(dir.path()).restore();
    ASSERT_TRUE(second) << second.error().toStdString();
    EXPECT_EQ(second->settings, (ChartSettings { false, true, true }));
    EXPECT_EQ(datesOf(*second), datesOf(document));
    EXPECT_TRUE(second->lifeDatesOf(PersonKey::record(K::selfRow)).isEmpty());
    EXPECT_EQ(second->lifeDatesOf(PersonKey::record(K::fatherRow)).born, QStringLiteral("1899"));
}

TEST(SavedSettings, OpenAsTheyWereSavedTwice)
{
    QTemporaryDir dir;
    // A file name with several dots; the settings and dates must still survive saving and opening.
    const QString path = dir.filePath(QStringLiteral("Asha.and.Kiran.v2.json"));
    const FamilyDocument document = datedFamily();
    ASSERT_TRUE(FamilyStore::save(document, path));
    Result<FamilyDocument, FamilyFileError> opened = FamilyStore::open(path);
    ASSERT_TRUE(opened) << opened.error().message.toStdString();
    EXPECT_EQ(opened->settings, document.settings);
    EXPECT_EQ(datesOf(*opened), datesOf(document));
    // Saved again over the same file, this time from what was opened.
    ASSERT_TRUE(FamilyStore::save(*opened, path));
    opened = FamilyStore::open(path);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->settings, document.settings);
    EXPECT_EQ(datesOf(*opened), datesOf(document));
}

// Everything a family holds, each person's photo and dates on their own person.
void expectSameFamily(const FamilyDocument& back, const FamilyDocument& expected)
{
    EXPECT_EQ(back.record, expected.record);
    EXPECT_EQ(back.motherSide, expected.motherSide);
    EXPECT_EQ(back.background, expected.background);
    EXPECT_EQ(back.settings, expected.settings);
    EXPECT_EQ(datesOf(back), datesOf(expected));
    // Photos are compared by count, then each expected person's photo by its pixel at (4, 4). The
    // test photos are each filled with a single colour, so that one pixel tells them apart.
    EXPECT_EQ(back.photos.size(), expected.photos.size());
    for (auto it = expected.photos.constBegin(); it != expected.photos.constEnd(); ++it) {
        const QImage photo = back.photoOf(it.key());
        ASSERT_FALSE(photo.isNull()) << it.key().toStdString();
        EXPECT_EQ(photo.pixelColor(4, 4), it->image.pixelColor(4, 4)) << it.key().toStdString();
    }
}

// A family opened from a file with something in every field goes through the kept
// family (restarting in between) and Save/Open, twice, and comes back the same each time.
TEST(FamilyFields, TravelThroughKeepAndRestoreAndSaveAndOpenTwice)
{
    QTemporaryDir dir;
    for (const auto& [file, colour] :
        { std::pair { "dev.png", Qt::red }, std::pair { "ravi.png", Qt::blue } }) {
        // Two 40 by 40 photos in one colour each, red and blue, placed beside the family file that
        // names them by relative path.
        QImage photo(40, 40, QImage::Format_RGB32);
        photo.fill(colour);
        ASSERT_TRUE(photo.save(dir.filePath(QString::fromLatin1(file))));
    }
    const QString source = dir.filePath(QStringLiteral("source.json"));
    QFile sourceFile(source);
    ASSERT_TRUE(sourceFile.open(QIODevice::WriteOnly));
    sourceFile.write(R"({"self": {"name": "Asha", "born": "1901"}, "father": "Vikram", "mother": "Meera",
        "siblings": ["Kiran", {"name": "Dev", "photo": "dev.png", "died": "1999"}],
        "uncles": [{"name": "Anil", "spouse": {"name": "Anita", "born": "ABT 1890"}}],
        "maternal_grandmother": {"name": "Sita", "died": "1950"},
        "mother_siblings": ["Mohan", {"name": "Lakshmi", "spouse": "Hari", "children": ["Uma", {"name": "Ravi", "photo": "ravi.png"}]}],
        "background": "#112233", "settings": {"full_names": true, "photo_buttons_in_pictures": false}})");
    sourceFile.close();
    const Result<FamilyDocument, FamilyFileError> opened = FamilyStore::open(source);
    ASSERT_TRUE(opened) << opened.error().message.toStdString();
    const FamilyDocument original = *opened;
    // The counts show what the source holds: two photos, dates on Asha, Dev, Anita and Sita, and
    // two siblings of the mother.
    ASSERT_EQ(original.photos.size(), 2);
    ASSERT_EQ(datesOf(original).size(), 4);
    ASSERT_EQ(original.motherSide.siblings.size(), 2);

    FamilyDocument family = original;
    const QDateTime when = QDateTime::fromString("2026-03-01T09:15:00.250Z", Qt::ISODateWithMs);
    // Each round keeps and restores, then saves and opens, and always compares with the original,
    // so a loss in either round is caught. The reopened family feeds the next round.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const QString kept = dir.filePath(QStringLiteral("kept"));
        // The time moves on by the round number in seconds, so the second keep is not stamped with
        // the first one's time.
        ASSERT_TRUE(KeptFamily(kept).keep(family, when.addSecs(round)));
        Result<FamilyDocument> restored = KeptFamily(kept).restore();
        ASSERT_TRUE(restored) << restored.error().toStdString();
        expectSameFamily(*restored, original);

        const QString saved = dir.filePath(QStringLiteral("saved.json"));
        ASSERT_TRUE(FamilyStore::save(*restored, saved));
        Result<FamilyDocument, FamilyFileError> reopened = FamilyStore::open(saved);
        ASSERT_TRUE(reopened) << reopened.error().message.toStdString();
        expectSameFamily(*reopened, original);
        family = *reopened;
    }
}

// render's flags over the file's settings: the centre of an empty photo button shows
// the add-photo icon or stays black.
class RenderFlags : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Writes a self-only family on a black background, with the settings text spliced in before
    // the closing brace, so that text must start with a comma. Truncate lets a rewrite replace a
    // longer earlier file.
    QString family(const QByteArray& settings)
    {
        const QString path = dir.filePath(QStringLiteral("family.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"self": "Asha Rao", "background": "#000000")" + settings + "}");
        return path;
    }

    // Light pixels inside the user's photo button, inside its border.
    int iconInk(const QString& familyPath, const QStringList& flags)
    {
        const QString out = dir.filePath(QStringLiteral("out.png"));
        // Removed first, so that if this run writes nothing, an image from an earlier call cannot
        // be measured.
        QFile::remove(out);
        const CommandRun run = runCommand(QStringList { "render", familyPath, "-o", out } + flags);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        const QImage image(out);
        EXPECT_FALSE(image.isNull());
        // The button's place comes from building the same chart that the command drew.
        const FamilyFileResult read = FamilyFileReader::read(familyPath);
        const ChartScene scene = buildChart(read->chartInput());
        const SceneView* button = nullptr;
        for (const SceneView& view : scene.views) {
            if (view.kind == ViewKind::Button && view.person == PersonKey::record(K::selfRow))
                button = &view;
        }
        EXPECT_NE(button, nullptr);
        // A return of -1 fails both the equal-to-zero and the greater-than-zero checks, so a
        // missing button or image can never pass.
        if (!button || image.isNull())
            return -1;
        // Subtracting the frame's top-left turns scene coordinates into pixel coordinates in the
        // written image.
        const QPointF centre = button->center - scene.frame.topLeft();
        int ink = 0;
        // Counts pixels brighter than gray 110 in an 80 by 80 square around the button's centre.
        // On the black background, only the icon lights any of them.
        for (int y = int(centre.y()) - 40; y < int(centre.y()) + 40; ++y)
            for (int x = int(centre.x()) - 40; x < int(centre.x()) + 40; ++x)
                ink += qGray(image.pixel(x, y)) > 110;
        return ink;
    }
};

TEST_F(RenderFlags, OverrideTheFamilyFilesSettingsEitherWay)
{
    // An empty fragment leaves the file's defaults in force. A flag applies only to its own run,
    // and of two contradicting flags the last one counts.
    const QString asWritten = family({});
    EXPECT_GT(iconInk(asWritten, {}), 0) << "the file's default: the icon";
    EXPECT_EQ(iconInk(asWritten, { "--no-photo-buttons" }), 0);
    EXPECT_GT(iconInk(asWritten, {}), 0) << "the flag of one run is not kept";
    const QString plain = family(R"(, "settings": {"photo_buttons_in_pictures": false})");
    EXPECT_EQ(iconInk(plain, {}), 0) << "the file's setting";
    EXPECT_GT(iconInk(plain, { "--photo-buttons" }), 0) << "the flag wins over the file";
    EXPECT_EQ(iconInk(plain, { "--photo-buttons", "--no-photo-buttons" }), 0) << "the last flag wins";
}

} // namespace
