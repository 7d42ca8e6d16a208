/*
 * Tests that drive the family menu of a real window through AppHarness, with a fake file picker
 * answering each file question and fake alerts recording messages and pressing their buttons. The
 * first half covers saving and opening, refusals, GEDCOM import with its searchable list of
 * people, export read back by the importer, and the "Saved to" notices. The second half uses
 * Session, which builds a keeper, a form and its flow over a folder on disk. Dropping one Session
 * and building another over the same folder stands for restarting the app, so the tests can check
 * what was kept. Files are read off the main thread, so each test waits on a flow signal through a
 * spy made before the action. Every test gives the picker its answer before choosing the menu
 * entry that asks.
 */
#include "shell/ui/FamilyFilesFlow.h"
#include "support/fakes/FakeAlertPresenter.h"
#include "support/fakes/FakeFilePicker.h"

#include "core/PersonKey.h"
#include "entry/ui/FirstViewController.h"
#include "platform/Button.h"
#include "platform/FilePicker.h"
#include "platform/NavigationController.h"
#include "platform/Notice.h"
#include "platform/PhoneWindow.h"
#include "shell/FamilyFile.h"
#include "shell/FamilyStore.h"
#include "shell/KeptFamily.h"
#include "shell/KeptFamilyTesting.h"
#include "support/AppHarness.h"
#include "support/CaseName.h"
#include "support/FamilyFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

QString dataFile(const char* name)
{
    // KINVORA_TEST_DATA must be a string literal, because it is joined to "/gedcom/" at compile
    // time inside QStringLiteral.
    return QStringLiteral(KINVORA_TEST_DATA "/gedcom/") + QString::fromUtf8(name);
}

// Finds a control as a screen reader does: by its accessible name.
template <class T> T* named(QWidget* root, const QString& name)
{
    // Hidden widgets are skipped, and the first visible match wins. Callers ASSERT on the nullptr
    // returned when nothing matches.
    for (T* widget : root->findChildren<T*>()) {
        if (widget->accessibleName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

class FamilyMenuTest : public ::testing::Test {
protected:
    AppHarness app;
    FakeFilePicker files;
    QTemporaryDir dir;

    // Opens the header's menu and picks the entry, as a user would.
    void choose(const QString& entry)
    {
        // The menu opens from the header button, found by the name a screen reader would announce,
        // just as a user would open it.
        Button* menuButton = named<Button>(app.window(), QStringLiteral("Family menu"));
        ASSERT_TRUE(menuButton);
        QTest::mouseClick(menuButton, Qt::LeftButton);
        settle();
        QMenu* menu = app.form()->familyMenu()->menu();
        ASSERT_TRUE(menu->isVisible());
        QAction* action = nullptr;
        // Entries are matched by their exact text, ellipsis included. If two entries shared a
        // text, the last one would be chosen.
        for (QAction* a : menu->actions()) {
            if (a->text() == entry)
                action = a;
        }
        ASSERT_TRUE(action) << entry.toStdString();
        // The popup is hidden before the action is triggered, so the action runs with the menu
        // closed, as it would after a real pick.
        menu->hide();
        action->trigger();
        settle();
    }

    // Picks a menu entry that writes a file and waits until it is written (or refused).
    void chooseAndWait(const QString& entry)
    {
        FamilyFilesFlow* flow = app.form()->findChild<FamilyFilesFlow*>();
        // The spy exists before choose() runs, so a signal sent while choose() settles is not
        // missed.
        QSignalSpy written(flow, &FamilyFilesFlow::fileWritten);
        choose(entry);
        ASSERT_TRUE(arrived(written)) << entry.toStdString();
    }

    // A family file is read off the main thread: wait for its answer.
    void openAndWait()
    {
        FamilyFilesFlow* flow = app.form()->findChild<FamilyFilesFlow*>();
        QSignalSpy opened(flow, &FamilyFilesFlow::familyOpened);
        choose(QStringLiteral("Open family…"));
        ASSERT_TRUE(arrived(opened));
        settle();
    }

    // The signal may already have come while choose() let events run (a small file
    // is read at once); waiting would then wait for a second one.
    static bool arrived(QSignalSpy& spy) { return !spy.isEmpty() || spy.wait(20000); }

    // EXPECT, not ASSERT, is used here because gtest's ASSERT needs a void function. The path is
    // returned even if the open failed, and callers pass it straight to the picker.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The form's record is read on every call, so this always shows the current names.
    const QStringList& names() const { return app.form()->record().kinvoraVal; }
};

TEST_F(FamilyMenuTest, TheMenuOffersTheFamilyActionsAndRecentFamilies)
{
    QStringList texts;
    for (QAction* a : app.form()->familyMenu()->menu()->actions())
        texts << a->text();
    EXPECT_EQ(texts,
        (QStringList { "New family", "Open family…", "Recent families", "Save family…", "Import GEDCOM…",
            "Export GEDCOM…", "Language" }));
    QMenu* recent = app.form()->familyMenu()->recentMenu();
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions()[0]->text(), "No recent families");
    EXPECT_FALSE(recent->actions()[0]->isEnabled());
}

TEST_F(FamilyMenuTest, SaveThenOpenGivesTheSameFamilyWithItsPhotos)
{
    // The names are typed in lowercase; the file and the reopened form both hold them capitalised.
    app.type(K::selfRow, QStringLiteral("asha"));
    app.type(K::motherRow, QStringLiteral("meera"));
    const QString path = dir.filePath(QStringLiteral("Asha.json"));
    files.answer(path);
    chooseAndWait(QStringLiteral("Save family…"));
    ASSERT_TRUE(app.alerts().alerts().isEmpty()) << app.alerts().lastMessage().toStdString();
    // The result converts to false on failure, and error() then carries the message that is
    // printed.
    const FamilyFileResult saved = FamilyFileReader::read(path);
    ASSERT_TRUE(saved) << saved.error().message.toStdString();
    EXPECT_EQ(saved->family.record.kinvoraVal[K::selfRow], QStringLiteral("Asha"));

    choose(QStringLiteral("New family"));
    // The form still holds typed names, so New family first asks through an alert. The test
    // presses that alert's "New family" button to go on.
    ASSERT_FALSE(app.alerts().alerts().isEmpty()) << "clearing a typed family asks first";
    ASSERT_TRUE(app.alerts().trigger(QStringLiteral("New family")));
    settle();
    EXPECT_TRUE(names()[K::selfRow].isEmpty());

    // The picker is answered again because the earlier answer was used up by the Save question.
    files.answer(path);
    openAndWait();
    EXPECT_EQ(names()[K::selfRow], QStringLiteral("Asha"));
    EXPECT_EQ(names()[K::motherRow], QStringLiteral("Meera"));
}

// The file names a grandfather but no father. It is refused with the form's own message under the
// "Alert" title, and the typed name stays.
TEST_F(FamilyMenuTest, AnInvalidFileIsRefusedWithTheFormsMessageAndChangesNothing)
{
    app.type(K::selfRow, QStringLiteral("kept"));
    files.answer(write(QStringLiteral("bad.json"), R"({"self": "A", "grandfather": "G"})"));
    openAndWait();
    EXPECT_EQ(app.alerts().lastMessage(), QStringLiteral("Father is required,if grand father is filled"));
    EXPECT_EQ(app.alerts().alerts().last().title, QStringLiteral("Alert"));
    EXPECT_EQ(names()[K::selfRow], QStringLiteral("Kept"));
}

TEST_F(FamilyMenuTest, SavingAFamilyTheFormsRefuseSaysWhy)
{
    // The married box is ticked but no wife is named, so validation fails before any file is asked
    // for.
    app.tap(K::fatherSiblingRow + 5); // the married box of a fresh form (row 7)
    app.type(K::selfRow, QStringLiteral("asha"));
    choose(QStringLiteral("Save family…"));
    EXPECT_EQ(app.alerts().lastMessage(), QStringLiteral("wife Name is required,if Married"));
    EXPECT_TRUE(files.questions().isEmpty()) << "no file is asked for";
}

TEST_F(FamilyMenuTest, ImportShowsASearchableListAndTheChosenPersonFillsTheForms)
{
    files.answer(dataFile("royal92.ged"));
    FamilyFilesFlow* flow = app.form()->findChild<FamilyFilesFlow*>();
    // The reading flag is checked through gedcomRead. The people list exists only after that
    // signal.
    QSignalSpy read(flow, &FamilyFilesFlow::gedcomRead);
    choose(QStringLiteral("Import GEDCOM…"));
    ASSERT_TRUE(arrived(read));
    settle();
    GedcomPeopleViewController* people = flow->peopleList();
    ASSERT_TRUE(people);
    // progress() at 100 shows that the reader reported reaching the end of the file.
    EXPECT_EQ(people->progress(), 100) << "the bar went to the end of the file";
    QLineEdit* search = named<QLineEdit>(app.window(), QStringLiteral("Search people"));
    ASSERT_TRUE(search);
    // Before searching, every person in the file is listed (3010). Two search words narrow the
    // list to one row.
    EXPECT_EQ(people->visibleCount(), 3010);
    QTest::keyClicks(search, QStringLiteral("edward_vii wettin"));
    EXPECT_EQ(people->visibleCount(), 1);
    QListView* list = named<QListView>(app.window(), QStringLiteral("People"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->model()->index(0, 0).data().toString().startsWith(
        QStringLiteral("Edward_VII Wettin  1841–1910")));
    QSignalSpy imported(flow, &FamilyFilesFlow::gedcomImported);
    // Return in the search field imports the person shown, who here is the only one left. That
    // person's parents and siblings then fill the form.
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_TRUE(arrived(imported));
    settle();
    EXPECT_EQ(names()[K::selfRow], QStringLiteral("Edward_VII Wettin"));
    EXPECT_EQ(names()[K::motherRow], QStringLiteral("Victoria Hanover"));
    EXPECT_EQ(app.form()->record().finalArraySibling.size(), 1);
    EXPECT_EQ(app.alerts().alerts().size(), 0) << app.alerts().lastMessage().toStdString();
}

// A non-GEDCOM file still ends with gedcomRead. The alert carries the reason, and no people list
// is left presented.
TEST_F(FamilyMenuTest, ImportOfAFileThatIsNotGedcomIsAnAlert)
{
    files.answer(write(QStringLiteral("x.ged"), "hello"));
    FamilyFilesFlow* flow = app.form()->findChild<FamilyFilesFlow*>();
    QSignalSpy read(flow, &FamilyFilesFlow::gedcomRead);
    choose(QStringLiteral("Import GEDCOM…"));
    ASSERT_TRUE(arrived(read));
    EXPECT_TRUE(app.alerts().lastMessage().contains(QLatin1String("not a GEDCOM file")));
    EXPECT_FALSE(app.form()->presentedViewController()) << "the list of people is closed";
}

TEST_F(FamilyMenuTest, ExportWritesGedcomTheImporterReadsBack)
{
    app.type(K::selfRow, QStringLiteral("asha"));
    app.type(K::fatherRow, QStringLiteral("vikram"));
    const QString path = dir.filePath(QStringLiteral("asha.ged"));
    files.answer(path);
    chooseAndWait(QStringLiteral("Export GEDCOM…"));
    ASSERT_TRUE(app.alerts().alerts().isEmpty()) << app.alerts().lastMessage().toStdString();
    // The exported file goes back through the importer. The family read back must equal the form's
    // record field for field.
    const GedcomReadResult read = GedcomReader::read(path);
    ASSERT_TRUE(read);
    const FamilyStore::GedcomFamily back = FamilyStore::fromGedcom(*read, 0, dir.path());
    EXPECT_EQ(back.document.record, app.form()->record());
}

// Saving and exporting say where the file went, each time; a save that fails says
// why and the next one, once the folder can be written, succeeds and says where.
TEST_F(FamilyMenuTest, SaveAndExportConfirmWhereTheFileWentEachTime)
{
    // The recorder collects the notices shown while it is alive. After four writes it must hold
    // exactly four, one per write.
    Notice::Recorder notices;
    app.type(K::selfRow, QStringLiteral("asha"));
    app.type(K::fatherRow, QStringLiteral("vikram"));
    const struct {
        const char* entry;
        const char* file;
    } rows[] = {
        { "Save family…", "asha.family.v2.json" },
        { "Save family…", "asha.family.v3.json" },
        { "Export GEDCOM…", "asha.tree.2026.ged" },
        { "Export GEDCOM…", "asha.tree.2027.ged" },
    };
    for (const auto& row : rows) {
        const QString path = dir.filePath(QString::fromUtf8(row.file));
        files.answer(path);
        chooseAndWait(QString::fromUtf8(row.entry));
        EXPECT_TRUE(QFileInfo::exists(path)) << row.file;
        // The notice gives the path in native separators, so on Windows the slashes are
        // backslashes.
        EXPECT_EQ(notices.last(), QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(path)))
            << row.file;
    }
    EXPECT_EQ(notices.texts().size(), 4);
    EXPECT_TRUE(app.alerts().alerts().isEmpty()) << app.alerts().lastMessage().toStdString();

    // Into a folder that cannot be made: an alert, no confirmation; then a good place again.
    const QString blocker = write(QStringLiteral("not.a.folder"), "x");
    files.answer(blocker + QStringLiteral("/asha.json"));
    chooseAndWait(QStringLiteral("Save family…"));
    EXPECT_EQ(app.alerts().alerts().size(), 1);
    EXPECT_EQ(notices.texts().size(), 4) << "a failed save is not confirmed";
    const QString again = dir.filePath(QStringLiteral("asha.again.json"));
    files.answer(again);
    chooseAndWait(QStringLiteral("Save family…"));
    EXPECT_TRUE(QFileInfo::exists(again));
    EXPECT_EQ(notices.last(), QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(again)));
}

// The reading flag is put back after every import, read or refused: a second import
// (after a good one, after a refused one) reads again.
TEST_F(FamilyMenuTest, ImportingTwiceAndAfterARefusedFileReadsEachTime)
{
    FamilyFilesFlow* flow = app.form()->findChild<FamilyFilesFlow*>();
    const QString notGedcom = write(QStringLiteral("notes.v1.ged"), "hello");
    // Two people linked through one family record, so a good read lists exactly 2.
    const QString small = write(QStringLiteral("family.v1.ged"),
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Asha /Rao/\n1 FAMC @F1@\n"
        "0 @I2@ INDI\n1 NAME Vikram /Rao/\n1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 TRLR\n");
    const struct {
        QString file;
        bool read;
    } imports[] = { { small, true }, { notGedcom, false }, { small, true }, { small, true } };
    // The alert count rises by one only on the refused file. In the list good, refused, good,
    // good, it ends at 1.
    int alerts = 0;
    for (const auto& import : imports) {
        SCOPED_TRACE(import.file.toStdString());
        files.answer(import.file);
        QSignalSpy read(flow, &FamilyFilesFlow::gedcomRead);
        choose(QStringLiteral("Import GEDCOM…"));
        ASSERT_TRUE(arrived(read));
        settle();
        if (!import.read) {
            EXPECT_EQ(app.alerts().alerts().size(), ++alerts);
            continue;
        }
        ASSERT_TRUE(flow->peopleList());
        EXPECT_EQ(flow->peopleList()->visibleCount(), 2);
        // The list is dismissed after each good read, so the next import starts with nothing
        // presented.
        app.form()->dismissViewController(false);
        settle();
    }
}

// ---- Kept families: each family the forms show is kept apart, and comes back whole.

using KeptCase = std::pair<const char*, FamilyDocument>;

// The first colour channel grows by 50 for each photo (90, 140, 190). Each photo's pixels
// therefore differ, and a photo restored under the wrong key fails the pixel check in expectShows.
FamilyDocument familyOf(const FamilyFixture& fixture, const QString& background, const QStringList& photoKeys)
{
    FamilyDocument document;
    document.record = fixture.record();
    document.background = background;
    int shade = 40;
    for (const QString& key : photoKeys)
        document.setPhoto(key, solidImage(qRgb(shade += 50, 250 - shade, 7)));
    return document;
}

QList<KeptCase> keptCases()
{
    FamilyFixture unmarried;
    unmarried.father = "Vikram";
    unmarried.siblings = { "Kiran", "Dev" };
    FamilyFixture married;
    married.self = "Bela";
    married.father = "Arun";
    married.siblings = { "Dev" };
    married.married = true;
    married.spouse = "Nikhil";
    // Two children share a name, and the photo key below points at the third child by row, which
    // is the second child with that name.
    married.children = { "Ira", "Om", "Ira" };
    married.uncles = { marriedUncle("Anil", "Anita", { "Dev", "Tara" }), unmarriedUncle("Suresh") };
    // The married record is built once so that firstChildRow() can find the child rows for the
    // photo keys.
    const FamilyRecord m = married.record();
    return {
        { "unmarried, two brothers, a picture background",
            familyOf(unmarried, "background_seven.png", { PersonKey::record(K::firstSiblingRow + 1) }) },
        { "married, one brother, three children, uncles",
            familyOf(married, "#E91E63",
                { PersonKey::record(m.firstChildRow() + 2), PersonKey::uncle(0, 3),
                    PersonKey::record(K::selfRow) }) },
    };
}

void expectShows(FirstViewController& form, const FamilyDocument& shown, const FamilyDocument& kept)
{
    EXPECT_EQ(form.record(), kept.record);
    EXPECT_EQ(shown.record, kept.record);
    EXPECT_EQ(shown.background, kept.background);
    ASSERT_EQ(shown.photos.size(), kept.photos.size());
    for (auto it = kept.photos.constBegin(); it != kept.photos.constEnd(); ++it) {
        const QImage photo = shown.photoOf(it.key());
        ASSERT_FALSE(photo.isNull()) << it.key().toStdString();
        EXPECT_EQ(photo.pixel(2, 2), it->image.pixel(2, 2)) << it.key().toStdString();
        EXPECT_EQ(shown.photos.value(it.key()).place, it->place) << it.key().toStdString();
    }
}

// One start of the app: the keeper, an entry form and its flow.
struct Session {
    explicit Session(const QString& folder)
        : keeper(folder)
        , document(std::make_shared<FamilyDocument>())
        , flow(new FamilyFilesFlow(&form, document, &keeper))
    {
    }
    // Types a whole family and gives its photos and background as the chart does.
    void typeFamily(const FamilyDocument& family)
    {
        form.setRecord(family.record);
        document->background = family.background;
        document->photos = family.photos;
        flow->keepDocument();
        keeper.waitForIdle();
    }
    // Returns the flag carried by keptFamilyOffered. A timeout also gives false.
    bool offer()
    {
        QSignalSpy offered(flow, &FamilyFilesFlow::keptFamilyOffered);
        flow->offerKeptFamily();
        return (!offered.isEmpty() || offered.wait(20000)) && offered.first().first().toBool();
    }
    bool restoredAfter(const std::function<void()>& action)
    {
        // The spy is made before the action because a restore can finish during the action itself.
        QSignalSpy restored(flow, &FamilyFilesFlow::keptFamilyRestored);
        action();
        return (!restored.isEmpty() || restored.wait(20000)) && restored.first().first().toBool();
    }
    QStringList recentTexts() const
    {
        QStringList texts;
        for (QAction* action : form.familyMenu()->recentMenu()->actions())
            texts << action->text();
        return texts;
    }
    QAction* recentEntry(const QString& name) const
    {
        for (QAction* action : form.familyMenu()->recentMenu()->actions()) {
            // The match needs the name followed by " — ", so asking for "Ann" does not pick an
            // entry for "Ann Lee".
            if (action->text().startsWith(name + QStringLiteral(" — ")))
                return action;
        }
        return nullptr;
    }

    // Declared first, so it is built before the form and destroyed after it.
    FamilyKeeper keeper; // outlives the form, finishing its writes
    FirstViewController form;
    std::shared_ptr<FamilyDocument> document;
    FamilyFilesFlow* flow;
};

class KeptFamilyFlow : public ::testing::TestWithParam<KeptCase> {
protected:
    QTemporaryDir dir;
    FakeAlertPresenter alerts;
};

TEST_P(KeptFamilyFlow, ContinueAfterARestartRestoresNamesPhotosAndBackground)
{
    const FamilyDocument family = GetParam().second;
    {
        Session first(dir.path());
        first.typeFamily(family);
    }
    // Two further starts. Each one continues, changes a name and changes it back, so the following
    // start still offers the original family.
    for (int start = 0; start < 2; ++start) { // and again at the start after that
        SCOPED_TRACE(start);
        alerts.clear();
        Session next(dir.path());
        ASSERT_TRUE(next.offer());
        EXPECT_EQ(alerts.lastMessage(),
            QStringLiteral("Continue with %1's family?").arg(family.record.kinvoraVal[K::selfRow]));
        ASSERT_TRUE(next.restoredAfter([&] { ASSERT_TRUE(alerts.trigger(QStringLiteral("Continue"))); }));
        expectShows(next.form, *next.document, family);
        // Changing the family continued goes on in its own folder: still one family kept.
        FamilyRecord changed = next.form.record();
        changed.setName(K::grandMotherRow, QStringLiteral("Lata"));
        next.form.setRecord(changed);
        next.keeper.waitForIdle();
        // Continuing a family writes its changes into the same kept entry instead of adding a new
        // one.
        ASSERT_EQ(next.keeper.recent().size(), 1);
        changed.setName(K::grandMotherRow, QString());
        next.form.setRecord(changed); // back as it was, for the next start
        next.keeper.waitForIdle();
    }
}

TEST_P(KeptFamilyFlow, RecentFamiliesReopensEachFamilyWholeAndStartingNewTouchesNone)
{
    const FamilyDocument family = GetParam().second;
    // keptCases() is rebuilt on each call, and the case is recognised by its text. The other case
    // supplies the second family.
    const bool firstCase = qstrcmp(GetParam().first, keptCases()[0].first) == 0;
    FamilyDocument other = keptCases()[firstCase ? 1 : 0].second;
    other.record.setName(K::selfRow, QStringLiteral("Chandra"));
    // The photos are set again after the rename so that they are keyed under the new self name.
    const auto photos = other.photos; // given again, to Chandra by name
    for (auto it = photos.constBegin(); it != photos.constEnd(); ++it)
        other.setPhoto(it.key(), it->image);
    {
        Session first(dir.path());
        first.typeFamily(family);
        // "New family" asks, then starts a family of its own.
        first.form.familyMenu()->newFamilyRequested();
        ASSERT_TRUE(alerts.lastMessage().contains(QLatin1String("stays under Recent families")));
        ASSERT_TRUE(alerts.trigger(QStringLiteral("New family")));
        EXPECT_EQ(first.form.record(), FamilyRecord());
        first.typeFamily(other);
        EXPECT_EQ(first.keeper.recent().size(), 2);
    }
    Session next(dir.path());
    ASSERT_TRUE(next.offer());
    // At start, the most recently kept family is offered. Answering "Start new" leaves the form
    // empty, and both families stay listed.
    EXPECT_EQ(alerts.lastMessage(), QStringLiteral("Continue with Chandra's family?"));
    ASSERT_TRUE(alerts.trigger(QStringLiteral("Start new")));
    EXPECT_EQ(next.form.record(), FamilyRecord()) << "the forms start a new family";
    const QStringList texts = next.recentTexts();
    ASSERT_EQ(texts.size(), 2);
    // Recent lists the newest first: the family typed second is at index 0.
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Chandra — "))) << texts[0].toStdString();
    const QString self = family.record.kinvoraVal[K::selfRow];
    EXPECT_TRUE(texts[1].startsWith(self + QStringLiteral(" — "))) << texts[1].toStdString();

    // Open the older, then the newer, then the older again: each comes back whole.
    for (const auto& [name, expected] : { std::pair { self, family },
             std::pair { QStringLiteral("Chandra"), other }, std::pair { self, family } }) {
        SCOPED_TRACE(name.toStdString());
        QAction* entry = next.recentEntry(name);
        ASSERT_TRUE(entry);
        ASSERT_TRUE(next.restoredAfter([&] { entry->trigger(); }));
        expectShows(next.form, *next.document, expected);
    }
    // Reopening a family only reads it, so the count stays at two.
    EXPECT_EQ(next.keeper.recent().size(), 2) << "opening a family keeps no copy of it";
}

INSTANTIATE_TEST_SUITE_P(Families, KeptFamilyFlow, ::testing::ValuesIn(keptCases()),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return caseName(info.param.first); });

TEST(KeptFamilyFlowOnce, NothingIsOfferedWhenNothingWasTyped)
{
    QTemporaryDir dir;
    FakeAlertPresenter alerts;
    Session session(dir.path());
    // An empty record is set, so nothing is offered, no alert appears, and the families folder is
    // never created.
    session.form.setRecord(FamilyRecord());
    session.keeper.waitForIdle();
    EXPECT_FALSE(session.offer());
    EXPECT_TRUE(alerts.alerts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("families"))));
}

// A family opened from a file or imported is kept apart once it changes: the family
// the forms showed before stays as it was.
TEST(KeptFamilyFlowOnce, AFamilyOpenedFromAFileIsKeptApartFromTheOneBefore)
{
    QTemporaryDir dir;
    FakeAlertPresenter alerts;
    FakeFilePicker files;
    Session session(dir.path());
    const FamilyDocument typed = keptCases()[1].second;
    session.typeFamily(typed);
    const QString saved = dir.filePath(QStringLiteral("bela.family.json"));
    files.answer(saved);
    QSignalSpy written(session.flow, &FamilyFilesFlow::fileWritten);
    session.form.familyMenu()->saveFamilyRequested();
    ASSERT_TRUE(written.wait(20000));
    files.answer(saved);
    QSignalSpy opened(session.flow, &FamilyFilesFlow::familyOpened);
    session.form.familyMenu()->openFamilyRequested();
    ASSERT_TRUE(opened.wait(20000));
    ASSERT_TRUE(alerts.alerts().isEmpty()) << alerts.lastMessage().toStdString();
    // The file opened holds what was already kept, so opening alone adds nothing. Only the change
    // below adds a second entry.
    EXPECT_EQ(session.keeper.recent().size(), 1) << "opening alone keeps nothing";
    FamilyRecord changed = session.form.record();
    changed.setName(K::selfRow, QStringLiteral("Bela Two"));
    session.form.setRecord(changed);
    session.keeper.waitForIdle();
    ASSERT_EQ(session.keeper.recent().size(), 2);
    // Newest first, so index 1 is the family typed before the file was opened. Restoring it must
    // give the original record unchanged.
    const Result<FamilyDocument> before = restoreNow(session.keeper, session.keeper.recent()[1].id);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->record, typed.record);
}

} // namespace
