// The kept families from inside: one family's folder (KeptFamily), the careful
// whole-file write under it, and the keeper that keeps every family apart.
#include "core/WholeFile.h"
#include "shell/FamilyKeeper.h"
#include "shell/KeptFamily.h"

#include "core/MotherSide.h"
#include "core/PersonKey.h"
#include "shell/KeptFamilyTesting.h"
#include "support/CaseName.h"
#include "support/FamilyFixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

// The photo pixels later read at (1, 1), (2, 2) or (3, 3) all lie inside the default 24-pixel
// side.
QImage solid(QRgb colour, int side = 24)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are listed too, and sorted by name, so a leftover temporary file from a write
    // shows up when lists are compared.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A missing file gives an empty array, which never equals the non-empty contents the tests
    // expect.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A family as the app holds it, photos given through the document as the chart does.
struct KeptCase {
    const char* name;
    FamilyFixture family;
    QString background;
    QStringList photoKeys; // each gets its own colour
};

// The colour steps by -30 red, +40 green and +20 blue for each photo: (200,10,10), (170,50,30),
// (140,90,50), (110,130,70). No case has more than four keys, so every channel stays in range and
// each photo is told apart by colour.
FamilyDocument documentOf(const KeptCase& c)
{
    FamilyDocument document;
    document.record = c.family.record();
    document.background = c.background;
    QRgb colour = qRgb(200, 10, 10);
    for (const QString& key : c.photoKeys) {
        document.setPhoto(key, solid(colour));
        colour = qRgb(qRed(colour) - 30, qGreen(colour) + 40, qBlue(colour) + 20);
    }
    return document;
}

const QList<KeptCase>& keptCases()
{
    // The static lambda builds the cases once. ValuesIn uses all of them, and other tests take the
    // married case at index 1 and the repeating one at index 2.
    static const QList<KeptCase> cases = [] {
        QList<KeptCase> list;
        FamilyFixture unmarried;
        unmarried.siblings = { "Kiran", "Dev" };
        list.append({ "an unmarried family with two brothers and no children", unmarried,
            "background_three.png", { PersonKey::record(K::firstSiblingRow + 1) } });

        FamilyFixture married;
        married.father = "Vikram";
        married.siblings = { "Kiran", "", "Dev" };
        married.married = true;
        married.spouse = "Nikhil";
        married.children = { "Ira", "Om" };
        // spouseRow() and firstChildRow() depend on how many sibling rows come first, so the
        // record is built before asking for them.
        const FamilyRecord r = married.record();
        list.append({ "a married family with three sibling rows and two children", married, "#E91E63",
            { PersonKey::record(K::selfRow), PersonKey::record(r.spouseRow()),
                PersonKey::record(r.firstChildRow() + 1) } });

        FamilyFixture repeating;
        repeating.father = "Vikram";
        repeating.mother = "Meera";
        repeating.siblings = { "Dev" };
        repeating.married = true;
        repeating.spouse = "Nikhil";
        // Names repeat among the sibling, the children and an uncle's children, so photos must be
        // held by place, not matched by name.
        repeating.children = { "Dev", "Ira", "Ira", "Om" };
        repeating.uncles
            = { unmarriedUncle("Suresh"), marriedUncle("Anil", "Anita", { "Dev", "Tara", "Ravi" }) };
        const FamilyRecord rr = repeating.record();
        list.append({ "one sibling, four children and uncles whose names repeat", repeating, "#3F51B5",
            { PersonKey::uncle(1, 3), PersonKey::record(rr.firstChildRow()),
                PersonKey::record(rr.firstChildRow() + 2), PersonKey::uncle(0, 0) } });

        FamilyFixture unfinished;
        unfinished.married = true; // married, no spouse typed yet
        list.append({ "an unfinished family, married without a spouse yet", unfinished, "90A4AE", {} });
        return list;
    }();
    return cases;
}

// photos is keyed by person key, so looking up each kept key in back also shows no key moved. An
// ASSERT here returns only from this helper.
void expectSame(const FamilyDocument& back, const FamilyDocument& kept)
{
    EXPECT_EQ(back.record, kept.record);
    EXPECT_EQ(back.background, kept.background);
    EXPECT_EQ(back.photos.size(), kept.photos.size());
    for (auto it = kept.photos.constBegin(); it != kept.photos.constEnd(); ++it) {
        const QImage photo = back.photoOf(it.key());
        ASSERT_FALSE(photo.isNull()) << it.key().toStdString();
        EXPECT_EQ(photo.pixel(3, 3), it->image.pixel(3, 3)) << it.key().toStdString();
        EXPECT_EQ(back.photos.value(it.key()).place, it->place) << it.key().toStdString();
        EXPECT_EQ(back.photos.value(it.key()).name, it->name) << it.key().toStdString();
    }
}

class KeptFamilies : public ::testing::TestWithParam<KeptCase> { };

TEST_P(KeptFamilies, ComeBackWholeAfterARestartAndAfterASecondChange)
{
    QTemporaryDir dir;
    FamilyDocument document = documentOf(GetParam());
    // The time has milliseconds, so the summary must keep the changed time to the millisecond.
    const QDateTime first = QDateTime::fromString("2026-03-01T09:15:00.250Z", Qt::ISODateWithMs);
    {
        // This KeptFamily is destroyed before the next is made, as at the end of one run and the
        // start of the next.
        KeptFamily kept(dir.path());
        ASSERT_TRUE(kept.keep(document, first));
    }
    KeptFamily again(dir.path()); // the next start
    Result<FamilyDocument> back = again.restore();
    ASSERT_TRUE(back) << back.error().toStdString();
    expectSame(*back, document);
    // summary() is static and reads only the folder, so the list of families can show name and
    // time without a full restore.
    const Result<KeptFamily::Summary> summary = KeptFamily::summary(dir.path());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->name, KeptFamily::displayName(document.record));
    EXPECT_EQ(summary->changed, first);

    // A second change: another background, one photo replaced, one more name.
    document = *back;
    document.background = QStringLiteral("background_fifteen.png");
    // The unfinished case has no photos, so only the background and the name change there.
    if (!GetParam().photoKeys.isEmpty())
        document.setPhoto(GetParam().photoKeys.last(), solid(qRgb(1, 2, 3)));
    document.record.setName(K::grandMotherRow, QStringLiteral("Lata"));
    ASSERT_TRUE(again.keep(document, first.addSecs(60)));
    // A fresh KeptFamily reads the second state, so nothing held in memory by again can hide a
    // file that was not written.
    Result<FamilyDocument> second = KeptFamily(dir.path()).restore();
    ASSERT_TRUE(second) << second.error().toStdString();
    expectSame(*second, document);
    // Each photo is a .png in the family folder itself, so the file count must equal the number of
    // photo keys.
    EXPECT_EQ(filesIn(dir.path()).filter(QStringLiteral(".png")).size(), GetParam().photoKeys.size())
        << "a replaced photo's old file goes once the family names the new one";
}

INSTANTIATE_TEST_SUITE_P(Families, KeptFamilies, ::testing::ValuesIn(keptCases()), RowName());

TEST(KeptFamily, APhotoThatDidNotChangeIsNotWrittenAgain)
{
    QTemporaryDir dir;
    FamilyDocument document = documentOf(keptCases()[1]);
    KeptFamily kept(dir.path());
    ASSERT_TRUE(kept.keep(document, QDateTime::currentDateTimeUtc()));
    const QStringList before = filesIn(dir.path());
    // Only a name changes, so the family file is rewritten while every photo stays as it was.
    document.record.setName(K::motherRow, QStringLiteral("Meera"));
    ASSERT_TRUE(kept.keep(document, QDateTime::currentDateTimeUtc()));
    // Equal file lists mean no new photo file was written beside the old ones.
    EXPECT_EQ(filesIn(dir.path()), before);
    // After a restart the restored photos count as written too.
    KeptFamily again(dir.path());
    Result<FamilyDocument> back = again.restore();
    ASSERT_TRUE(back);
    back->record.setName(K::grandFatherRow, QStringLiteral("Raghav"));
    ASSERT_TRUE(again.keep(*back, QDateTime::currentDateTimeUtc()));
    EXPECT_EQ(filesIn(dir.path()), before);
}

// Photos keep where their person stands, so after a restart they still follow their
// person when an earlier row goes, even between people of the same name; families kept
// before places were written get them from the record they were kept with.
TEST(KeptFamily, PhotosFollowTheirPersonWhenAnEarlierRowIsRemovedAfterARestart)
{
    for (const bool earlierFormat : { false, true }) {
        SCOPED_TRACE(earlierFormat ? "kept without places" : "kept with places");
        QTemporaryDir dir;
        FamilyFixture family;
        // Two siblings share a name, so only a photo's place can tell which of them it belongs to.
        family.siblings = { "Tara", "Kiran", "Dev", "Kiran" };
        family.married = true;
        family.spouse = "Nikhil";
        family.children = { "Ira" };
        FamilyDocument document;
        document.record = family.record();
        document.setPhoto(PersonKey::record(K::firstSiblingRow + 2), solid(qRgb(0, 200, 0))); // Dev
        document.setPhoto(
            PersonKey::record(K::firstSiblingRow + 3), solid(qRgb(0, 0, 200))); // the second Kiran
        ASSERT_TRUE(KeptFamily(dir.path()).keep(document, QDateTime::currentDateTimeUtc()));
        // Dropping role and uncle from each photo entry gives the form of a family kept before
        // places were written. restore() must then work out the places from the kept record.
        if (earlierFormat) {
            QFile file(QDir(dir.path()).filePath(KeptFamily::familyFileName));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
            file.close();
            QJsonObject photos = root.value("photos").toObject();
            for (const QString& key : photos.keys()) {
                QJsonObject photo = photos.value(key).toObject();
                photo.remove("role");
                photo.remove("uncle");
                photos.insert(key, photo);
            }
            root.insert("photos", photos);
            ASSERT_TRUE(WholeFile::write(file.fileName(), QJsonDocument(root).toJson()));
        }
        Result<FamilyDocument> back = KeptFamily(dir.path()).restore();
        ASSERT_TRUE(back);
        // Removing the sibling at firstSiblingRow + 1 shifts the later siblings up one row. The
        // green photo moves from + 2 to + 1 and the blue from + 3 to + 2.
        ASSERT_TRUE(back->record.removeCell(K::firstSiblingRow + 1)); // the first Kiran goes
        back->dropPhotosOfAbsentPeople();
        const QImage dev = back->photoOf(PersonKey::record(K::firstSiblingRow + 1));
        const QImage kiran = back->photoOf(PersonKey::record(K::firstSiblingRow + 2));
        ASSERT_FALSE(dev.isNull());
        ASSERT_FALSE(kiran.isNull());
        // The colours show each photo followed its own person. Matching by name alone would give
        // the blue photo of the second Kiran to the first.
        EXPECT_EQ(dev.pixel(1, 1), qRgb(0, 200, 0));
        EXPECT_EQ(kiran.pixel(1, 1), qRgb(0, 0, 200));
    }
}

// A family kept by this version, byte for byte as keep() writes it: every later version
// must still give it back whole, people, places, photos, dates and settings.
const QByteArray keptFixture = R"({
    "background": "background_seven.png",
    "changed": "2026-03-01T09:15:00.250Z",
    "child": 1,
    "finalArraySibling": [
        [
            "Anil",
            "",
            "Anita",
            ""
        ]
    ],
    "kinvoraVal": [
        "Asha",
        "Vikram",
        "",
        "Meera",
        "",
        "",
        "Tara",
        "Kiran",
        "",
        "Nikhil",
        "Ira",
        ""
    ],
    "lifeDates": {
        "maternal/grandfather": {
            "born": "",
            "died": "1950",
            "name": "Gopal",
            "role": "maternal grandfather",
            "uncle": ""
        },
        "record/9": {
            "born": "ABT 1948",
            "died": "",
            "name": "Nikhil",
            "role": "spouse",
            "uncle": ""
        }
    },
    "motherSide": {
        "grandFather": "Gopal",
        "grandMother": "",
        "siblings": [
            [
                "Mohan",
                ""
            ]
        ]
    },
    "photos": {
        "record/7": {
            "file": "record-7.mfq1x2k0-1.png",
            "name": "Kiran",
            "role": "sibling",
            "uncle": ""
        },
        "uncle/0/2": {
            "file": "uncle-0-2.mfq1x2k0-2.png",
            "name": "Anita",
            "role": "uncle's spouse",
            "uncle": "Anil"
        }
    },
    "settings": {
        "fullNames": true,
        "lifeYears": true,
        "photoButtonsInPictures": false
    },
    "sibling": 2
}
)";

TEST(KeptFamily, AFamilyKeptByThisVersionIsRestoredExactlyAndKeptAgainUnchanged)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // The fixture and the two photo files it names are written directly, without keep(), so
    // restore() is tested on exactly these bytes.
    ASSERT_TRUE(WholeFile::write(folder.filePath(KeptFamily::familyFileName), keptFixture));
    ASSERT_TRUE(solid(qRgb(200, 0, 0)).save(folder.filePath("record-7.mfq1x2k0-1.png")));
    ASSERT_TRUE(solid(qRgb(0, 0, 200)).save(folder.filePath("uncle-0-2.mfq1x2k0-2.png")));

    KeptFamily kept(dir.path());
    const Result<FamilyDocument> back = kept.restore();
    ASSERT_TRUE(back) << back.error().toStdString();
    FamilyFixture family;
    family.self = "Asha";
    family.father = "Vikram";
    family.mother = "Meera";
    family.siblings = { "Tara", "Kiran" };
    family.married = true;
    family.spouse = "Nikhil";
    family.children = { "Ira" };
    family.uncles = { marriedUncle("Anil", "Anita", {}) };
    EXPECT_EQ(back->record, family.record());
    EXPECT_EQ(back->motherSide.grandFather, QStringLiteral("Gopal"));
    EXPECT_TRUE(back->motherSide.grandMother.isEmpty());
    EXPECT_EQ(back->motherSide.siblings, (QList<QStringList> { { "Mohan", "" } }));
    EXPECT_EQ(back->background, QStringLiteral("background_seven.png"));
    EXPECT_EQ(back->settings, (ChartSettings { true, true, false }));

    ASSERT_EQ(back->photos.size(), 2);
    // Key record/7 in the fixture is row firstSiblingRow + 1, the second sibling.
    const FamilyDocument::Photo kiran = back->photos.value(PersonKey::record(K::firstSiblingRow + 1));
    EXPECT_EQ(kiran.name, QStringLiteral("Kiran"));
    EXPECT_EQ(kiran.place, (FamilyDocument::Place { QStringLiteral("sibling"), QString() }));
    EXPECT_EQ(back->photoOf(PersonKey::record(K::firstSiblingRow + 1)).pixel(3, 3), qRgb(200, 0, 0));
    const FamilyDocument::Photo anita = back->photos.value(PersonKey::uncle(0, 2));
    EXPECT_EQ(anita.name, QStringLiteral("Anita"));
    EXPECT_EQ(
        anita.place, (FamilyDocument::Place { QStringLiteral("uncle's spouse"), QStringLiteral("Anil") }));
    EXPECT_EQ(back->photoOf(PersonKey::uncle(0, 2)).pixel(3, 3), qRgb(0, 0, 200));

    ASSERT_EQ(back->lifeDates.size(), 2);
    // The fixture key maternal/grandfather is what MaternalKey::grandFather() names.
    const FamilyDocument::Dates gopal = back->lifeDates.value(MaternalKey::grandFather());
    EXPECT_EQ(gopal.name, QStringLiteral("Gopal"));
    EXPECT_EQ(gopal.place.role, QStringLiteral("maternal grandfather"));
    EXPECT_EQ(gopal.dates, (LifeDates { QString(), QStringLiteral("1950") }));
    const FamilyDocument::Dates nikhil = back->lifeDates.value(PersonKey::record(9));
    EXPECT_EQ(nikhil.name, QStringLiteral("Nikhil"));
    EXPECT_EQ(nikhil.place.role, QStringLiteral("spouse"));
    EXPECT_EQ(back->lifeDatesOf(PersonKey::record(9)), (LifeDates { QStringLiteral("ABT 1948"), QString() }));

    const Result<KeptFamily::Summary> summary = KeptFamily::summary(dir.path());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->name, QStringLiteral("Asha"));
    EXPECT_EQ(summary->changed, QDateTime::fromString("2026-03-01T09:15:00.250Z", Qt::ISODateWithMs));

    // Kept again as it came back: the same bytes, the same photo files, and it restores the same.
    ASSERT_TRUE(kept.keep(*back, summary->changed));
    // Byte equality also covers key order, indentation and the final newline, so any change in how
    // keep() writes the file fails here.
    EXPECT_EQ(bytesOf(folder.filePath(KeptFamily::familyFileName)), keptFixture);
    EXPECT_EQ(filesIn(dir.path()),
        (QStringList { "family.json", "record-7.mfq1x2k0-1.png", "uncle-0-2.mfq1x2k0-2.png" }));
    const Result<FamilyDocument> again = KeptFamily(dir.path()).restore();
    ASSERT_TRUE(again);
    expectSame(*again, *back);
    EXPECT_EQ(again->settings, back->settings);
    EXPECT_EQ(again->motherSide, back->motherSide);
}

TEST(KeptFamily, DamagedOrMissingFamiliesAreRefusedWithAReason)
{
    QTemporaryDir dir;
    // An empty folder has no family file, so there is nothing to restore.
    EXPECT_FALSE(KeptFamily(dir.path()).restore());
    const QString path = QDir(dir.path()).filePath(KeptFamily::familyFileName);
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        { "an empty file", "" },
        { "half a file", "{\"kinvoraVal\": [\"Asha\", \"\"" },
        { "not an object", "[1, 2]" },
    };
    // Each damaged file replaces the one before it, and both restore() and summary() must refuse
    // it.
    for (const auto& c : damaged) {
        ASSERT_TRUE(WholeFile::write(path, c.bytes));
        EXPECT_FALSE(KeptFamily(dir.path()).restore()) << c.what;
        EXPECT_FALSE(KeptFamily::summary(dir.path())) << c.what;
    }
}

// A write that fails (here: the file-size limit a full disk also gives) leaves the
// previous family whole, every time, and the next write once there is room succeeds.
TEST(KeptFamily, AFailedWriteLeavesThePreviousCopyAndTheNextOneAfterwardsSucceeds)
{
    QTemporaryDir dir;
    FamilyDocument document = documentOf(keptCases()[2]);
    KeptFamily kept(dir.path());
    ASSERT_TRUE(kept.keep(document, QDateTime::currentDateTimeUtc()));
    const QString json = QDir(dir.path()).filePath(KeptFamily::familyFileName);
    const QByteArray good = bytesOf(json);
    const QStringList files = filesIn(dir.path());
    // Above 600 bytes, good.size() - 20 is still a positive limit. The second limit then lets most
    // of a new file through and stops it near the end.
    ASSERT_GT(good.size(), 600);

    // 100 bytes stops a write almost at once, and good.size() - 20 stops it close to the end, so
    // both an early and a late failure are covered.
    for (const rlim_t limit : { rlim_t(100), rlim_t(good.size() - 20) }) {
        SCOPED_TRACE(limit);
        // The limit holds only for the scope of full, and the second attempt under each limit
        // shows a failure does not spoil the next try.
        FileSizeLimit full(limit);
        for (int attempt = 0; attempt < 2; ++attempt) {
            document.record.setName(K::grandFatherRow, QStringLiteral("Raghav %1").arg(attempt));
            // Each attempt also gives uncle(1, 3) a new photo, so a photo file has to be written
            // as well as the family file.
            document.setPhoto(PersonKey::uncle(1, 3), solid(qRgb(9, 9, attempt)));
            const Result<void> result = kept.keep(document, QDateTime::currentDateTimeUtc());
            ASSERT_FALSE(result) << "attempt " << attempt;
            EXPECT_TRUE(result.error().contains(QLatin1String("too large"))) << result.error().toStdString();
            EXPECT_EQ(bytesOf(json), good) << "attempt " << attempt;
            EXPECT_EQ(filesIn(dir.path()), files) << "nothing half-written is left behind";
        }
    }
    // Outside the limit's scope, the same keeper must write the changed family at once.
    document.record.setName(K::grandFatherRow, QStringLiteral("Raghav"));
    ASSERT_TRUE(kept.keep(document, QDateTime::currentDateTimeUtc()));
    Result<FamilyDocument> back = KeptFamily(dir.path()).restore();
    ASSERT_TRUE(back);
    expectSame(*back, document);
}

TEST(WholeFile, AWriteCutShortByTheLimitLeavesTheOldFileAndSaysHowMuchWasStored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("family.v2.backup.json");
    // The old file is 5000 bytes, larger than the 3000-byte limit, so its survival cannot come
    // from the limit alone.
    ASSERT_TRUE(WholeFile::write(path, QByteArray(5000, 'a')));
    {
        // Below the write buffer: only the final flush can find out.
        FileSizeLimit limit(3000);
        // 3001 is one byte over the limit, 4096 fills a write buffer, and 70000 spans many
        // buffers; every one must fail and leave the 5000 bytes.
        for (const qsizetype size : { qsizetype(3001), qsizetype(4096), qsizetype(70000) }) {
            const Result<void> result = WholeFile::write(path, QByteArray(size, 'b'));
            EXPECT_FALSE(result) << size;
            EXPECT_EQ(bytesOf(path), QByteArray(5000, 'a')) << size;
        }
    }
    ASSERT_TRUE(WholeFile::write(path, QByteArray(70000, 'c')));
    EXPECT_EQ(bytesOf(path), QByteArray(70000, 'c'));
    // Only the target file remains, so a failed write leaves no temporary file behind.
    EXPECT_EQ(filesIn(dir.path()), QStringList { "family.v2.backup.json" });
}

// ---- The keeper: many families, one folder each, off the main thread.

FamilyDocument named(const QString& self, int siblings, int children, const QString& background = "90A4AE")
{
    FamilyFixture family;
    family.self = self;
    family.siblings = numberedNames(self + QStringLiteral(" sib"), siblings);
    family.married = children > 0;
    family.spouse = family.married ? self + QStringLiteral(" spouse") : QString();
    family.children = numberedNames(self + QStringLiteral(" kid"), children);
    FamilyDocument document;
    document.record = family.record();
    document.background = background;
    return document;
}

void loadNow(FamilyKeeper& keeper)
{
    // loadRecent() answers later through recentChanged, so the spy waits up to 20 seconds; an
    // ASSERT failure here returns only from this helper.
    QSignalSpy changed(&keeper, &FamilyKeeper::recentChanged);
    keeper.loadRecent();
    ASSERT_TRUE(changed.wait(20000));
}

QStringList namesOf(const QList<FamilyKeeper::Entry>& entries)
{
    QStringList names;
    for (const FamilyKeeper::Entry& entry : entries)
        names << entry.name;
    return names;
}

TEST(FamilyKeeper, KeepsEveryFamilyApartAndListsThemNewestFirstAfterARestart)
{
    QTemporaryDir dir;
    const QList<FamilyDocument> families { named("Asha", 3, 1), named("Bela", 0, 4, "background_two.png"),
        named("Asha", 1, 2, "#E91E63") }; // two families of the same name
    QStringList ids;
    {
        FamilyKeeper keeper(dir.path());
        for (const FamilyDocument& family : families) {
            ids << keeper.newId();
            FamilyDocument typed = family;
            typed.record.setName(K::fatherRow, QStringLiteral("first"));
            // Two keeps in a row with no wait: the second, later state must be what ends up kept.
            keeper.keep(ids.last(), typed); // an earlier state, replaced below
            keeper.keep(ids.last(), family);
            // waitForIdle() blocks until the background writes are done, so each family is on disk
            // before the next starts.
            keeper.waitForIdle();
        }
        // A set of the ids being the same size shows newId() never gave the same id twice.
        EXPECT_EQ(ids.size(), QSet<QString>(ids.cbegin(), ids.cend()).size());
        // This name list reads the same in either order, so only the ids below fix the
        // newest-first order.
        EXPECT_EQ(namesOf(keeper.recent()), (QStringList { "Asha", "Bela", "Asha" }));
    }
    FamilyKeeper keeper(dir.path());
    loadNow(keeper);
    const QList<FamilyKeeper::Entry> recent = keeper.recent();
    ASSERT_EQ(recent.size(), 3);
    // After a restart the last family kept comes first.
    EXPECT_EQ(recent[0].id, ids[2]);
    EXPECT_EQ(recent[1].id, ids[1]);
    EXPECT_EQ(recent[2].id, ids[0]);
    EXPECT_GE(recent[0].changed, recent[1].changed);
    for (int i = 0; i < 3; ++i) {
        const Result<FamilyDocument> back = restoreNow(keeper, ids[i]);
        ASSERT_TRUE(back) << i;
        expectSame(*back, families[i]);
    }
}

TEST(FamilyKeeper, ListsTheLastTwentyAndLosesNone)
{
    QTemporaryDir dir;
    {
        FamilyKeeper keeper(dir.path());
        for (int i = 0; i < 23; ++i)
            keeper.keep(keeper.newId(), named(QStringLiteral("Family %1").arg(i), i % 4, i % 3));
        keeper.waitForIdle();
    }
    FamilyKeeper keeper(dir.path());
    loadNow(keeper);
    QStringList expected;
    for (int i = 22; i > 2; --i)
        expected << QStringLiteral("Family %1").arg(i);
    EXPECT_EQ(namesOf(keeper.recent()), expected);
    // Only twenty are listed, but the folder count of 23 shows the three oldest families are still
    // on disk.
    EXPECT_EQ(QDir(dir.filePath("families")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 23);
}

TEST(FamilyKeeper, AFormNobodyTypedInIsNotKeptButAFamilyEmptiedLaterIs)
{
    QTemporaryDir dir;
    FamilyKeeper keeper(dir.path());
    const QString id = keeper.newId();
    keeper.keep(id, FamilyDocument());
    keeper.waitForIdle();
    // A document with nothing typed is not written at all, not even an empty folder.
    EXPECT_FALSE(QFileInfo::exists(keeper.folderOf(id)));
    keeper.keep(id, named("Asha", 1, 0));
    keeper.waitForIdle();
    ASSERT_EQ(namesOf(keeper.recent()), QStringList { "Asha" });
    keeper.keep(id, FamilyDocument()); // the user cleared every name
    keeper.waitForIdle();
    // Once kept, a family emptied later is written but dropped from the list.
    EXPECT_TRUE(keeper.recent().isEmpty()) << "a family without a name is not offered";
    // Restoring by id still works and gives the empty record.
    const Result<FamilyDocument> back = restoreNow(keeper, id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->record, FamilyRecord());
}

TEST(FamilyKeeper, AFamilyKeptByEarlierVersionsIsMovedIntoAFolderOfItsOwnOnce)
{
    QTemporaryDir dir;
    // The earlier layout: family.json and "<key>.png" photos straight in the folder.
    FamilyFixture family;
    family.siblings = { "Kiran", "Dev" };
    const FamilyRecord record = family.record();
    ASSERT_TRUE(solid(qRgb(0, 120, 0)).save(dir.filePath("record-7.png")));
    // The earlier form: photo entries with no place, and a file name with no distinguishing part,
    // in the same folder as family.json.
    QJsonObject root { { "kinvoraVal", QJsonArray::fromStringList(record.kinvoraVal) },
        { "finalArraySibling", QJsonArray() }, { "sibling", record.sibling }, { "child", record.child },
        { "background", "background_four.png" },
        { "photos",
            QJsonObject { { "record/7", QJsonObject { { "name", "Dev" }, { "file", "record-7.png" } } } } } };
    ASSERT_TRUE(WholeFile::write(dir.filePath("family.json"), QJsonDocument(root).toJson()));

    // A second start must find the family already moved and must not move or list it twice.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        FamilyKeeper keeper(dir.path());
        loadNow(keeper);
        ASSERT_EQ(keeper.recent().size(), 1);
        // family.self was never set, so the listed name is the fixture's default self name.
        EXPECT_EQ(keeper.recent()[0].name, "Asha");
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("family.json")));
        const Result<FamilyDocument> back = restoreNow(keeper, keeper.recent()[0].id);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->record, record);
        EXPECT_EQ(back->background, "background_four.png");
        EXPECT_EQ(back->photoOf("record/7").pixel(2, 2), qRgb(0, 120, 0));
        // The move fills in the photo's place from the kept record, since the earlier form had
        // none.
        EXPECT_EQ(back->photos.value("record/7").place.role, "sibling");
    }
}

TEST(FamilyKeeper, AFailureIsToldOnceUntilAWriteSucceedsAndTheFamilyIsWrittenWhenThereIsRoom)
{
    QTemporaryDir dir;
    FamilyKeeper keeper(dir.path());
    QSignalSpy failed(&keeper, &FamilyKeeper::keepingFailed);
    const QString asha = keeper.newId();
    const QString bela = keeper.newId();
    keeper.keep(asha, named("Asha", 2, 1));
    keeper.waitForIdle();
    ASSERT_EQ(failed.size(), 0);
    {
        // A 64-byte limit makes every family write fail while it lasts.
        FileSizeLimit full(64);
        keeper.keep(asha, named("Asha", 2, 3));
        keeper.waitForIdle();
        keeper.keep(bela, named("Bela", 4, 0));
        keeper.waitForIdle();
        EXPECT_EQ(failed.size(), 1) << "two failed writes, one notice";
        EXPECT_TRUE(failed.first().first().toString().contains(QLatin1String("too large")));
        // The second family has never been written, so the list still shows only the first.
        EXPECT_EQ(namesOf(keeper.recent()), QStringList { "Asha" });
        const Result<FamilyDocument> previous = restoreNow(keeper, asha);
        ASSERT_TRUE(previous);
        EXPECT_EQ(previous->record, named("Asha", 2, 1).record) << "the previous copy stays";
    }
    // The cause is gone: the next change keeps it, and the family that failed alongside too.
    keeper.keep(asha, named("Asha", 2, 4));
    keeper.waitForIdle();
    // A success brings no new notice, and the failure notice is allowed again only after it.
    EXPECT_EQ(failed.size(), 1);
    const Result<FamilyDocument> asha2 = restoreNow(keeper, asha);
    const Result<FamilyDocument> bela2 = restoreNow(keeper, bela);
    ASSERT_TRUE(asha2);
    ASSERT_TRUE(bela2);
    EXPECT_EQ(asha2->record, named("Asha", 2, 4).record);
    EXPECT_EQ(bela2->record, named("Bela", 4, 0).record);
    // Full again after a success: told again.
    {
        FileSizeLimit full(64);
        keeper.keep(asha, named("Asha", 1, 1));
        keeper.waitForIdle();
    }
    EXPECT_EQ(failed.size(), 2);
}

TEST(FamilyKeeper, AWriteWaitingWhenTheAppQuitsIsFinished)
{
    QTemporaryDir dir;
    QString id;
    {
        FamilyKeeper keeper(dir.path());
        id = keeper.newId();
        // Four keeps without waiting, then the keeper is destroyed at once; the last state has
        // four siblings and one child.
        for (int siblings = 1; siblings <= 4; ++siblings)
            keeper.keep(id, named("Asha", siblings, 5 - siblings));
    }
    FamilyKeeper keeper(dir.path());
    // A new keeper restores by id without loading the list first.
    const Result<FamilyDocument> back = restoreNow(keeper, id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->record, named("Asha", 4, 1).record) << "the last change is the one kept";
}

} // namespace
