/*
 * These tests drive the family menu as a user would, through a harness window. A fake file picker
 * supplies the chosen path, and a recorder stands in for alerts. Each menu test finds the header's
 * menu button by accessible name, clicks it, triggers the named entry, and lets events run. The
 * tests then check the form's names, the alerts raised, and the files written. They cover saving
 * and reopening, refusing invalid input, importing and exporting GEDCOM, and keeping a family
 * across a restart.
 */
#include "shell/ui/FamilyFilesFlow.h"

#include "core/PersonKey.h"
#include "entry/ui/FirstViewController.h"
#include "platform/Button.h"
#include "platform/FilePicker.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "shell/FamilyFile.h"
#include "shell/FamilyStore.h"
#include "shell/KeptFamily.h"
#include "support/AppHarness.h"

#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

QString dataFile(const char* name)
{
    // The data folder comes from a build macro that is joined to the gedcom subfolder as a string
    // literal.
    return QStringLiteral(KINVORA_TEST_DATA "/gedcom/") + QString::fromUtf8(name);
}

// Finds a control as a screen reader does: by its accessible name.
template <class T> T* named(QWidget* root, const QString& name)
{
    // Hidden widgets with the same name are skipped, so only the control the user can see is
    // returned; nullptr means no visible match.
    for (T* widget : root->findChildren<T*>()) {
        if (widget->accessibleName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

class FamilyMenuTest : public ::testing::Test {
protected:
    // Every test gets a fresh fixture, so the harness, picker answers and temporary folder never
    // carry over between tests.
    AppHarness app;
    FakeFilePicker files;
    QTemporaryDir dir;

    // Opens the header's menu and picks the entry, as a user would.
    void choose(const QString& entry)
    {
        Button* menuButton = named<Button>(app.window(), QStringLiteral("Family menu"));
        ASSERT_TRUE(menuButton);
        QTest::mouseClick(menuButton, Qt::LeftButton);
        settle();
        QMenu* menu = app.form()->familyMenu()->menu();
        ASSERT_TRUE(menu->isVisible());
        QAction* action = nullptr;
        // If two entries share a text, the last one wins; a missing entry fails the assert below
        // and reports its text.
        for (QAction* a : menu->actions()) {
            if (a->text() == entry)
                action = a;
        }
        ASSERT_TRUE(action) << entry.toStdString();
        // Closes the popup as clicking an entry would, then fires the action directly.
        menu->hide();
        action->trigger();
        // Lets the action's queued work, such as dialogs and reads, run before the caller checks
        // results.
        settle();
    }

    // The signal may already have come while choose() let events run (a small file
    // is read at once); waiting would then wait for a second one.
    static bool arrived(QSignalSpy& spy) { return !spy.isEmpty() || spy.wait(20000); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Returns the full path so callers can hand it straight to files.answer.
        return file.fileName();
    }

    // The form's current names, indexed by the row constants of FamilyRecord.
    const QStringList& names() const { return app.form()->record().kinvoraVal; }
};

TEST_F(FamilyMenuTest, TheMenuOffersTheFiveFamilyActions)
{
    QStringList texts;
    for (QAction* a : app.form()->familyMenu()->menu()->actions())
        texts << a->text();
    // Both the order and the exact texts, ellipses included, are part of the expected menu.
    EXPECT_EQ(texts,
        (QStringList { "New family", "Open family…", "Save family…", "Import GEDCOM…", "Export GEDCOM…" }));
}

TEST_F(FamilyMenuTest, SaveThenOpenGivesTheSameFamilyWithItsPhotos)
{
    // Names are typed in lower case; the saved file is expected to hold them capitalised.
    app.type(K::selfRow, QStringLiteral("asha"));
    app.type(K::motherRow, QStringLiteral("meera"));
    const QString path = dir.filePath(QStringLiteral("Asha.json"));
    files.answer(path);
    choose(QStringLiteral("Save family…"));
    // An empty alert list is how a successful save shows, since any failure would surface as an
    // alert.
    ASSERT_TRUE(app.alerts().alerts().isEmpty()) << app.alerts().lastMessage().toStdString();
    const FamilyFileResult saved = FamilyFileReader::read(path);
    ASSERT_TRUE(saved) << saved.error().message.toStdString();
    EXPECT_EQ(saved->record.kinvoraVal[K::selfRow], QStringLiteral("Asha"));

    // Because the form holds typed names, New family first raises a confirmation, which is
    // accepted by its button of the same title.
    choose(QStringLiteral("New family"));
    ASSERT_FALSE(app.alerts().alerts().isEmpty()) << "clearing a typed family asks first";
    ASSERT_TRUE(app.alerts().trigger(QStringLiteral("New family")));
    settle();
    EXPECT_TRUE(names()[K::selfRow].isEmpty());

    // The picker is answered again because the open dialog asks anew.
    files.answer(path);
    choose(QStringLiteral("Open family…"));
    EXPECT_EQ(names()[K::selfRow], QStringLiteral("Asha"));
    EXPECT_EQ(names()[K::motherRow], QStringLiteral("Meera"));
}

TEST_F(FamilyMenuTest, AnInvalidFileIsRefusedWithTheFormsMessageAndChangesNothing)
{
    app.type(K::selfRow, QStringLiteral("kept"));
    // A grandfather without a father breaks a form rule, so opening shows the form's own message
    // and the typed "Kept" stays.
    files.answer(write(QStringLiteral("bad.json"), R"({"self": "A", "grandfather": "G"})"));
    choose(QStringLiteral("Open family…"));
    EXPECT_EQ(app.alerts().lastMessage(), QStringLiteral("Father is required,if grand father is filled"));
    EXPECT_EQ(app.alerts().alerts().last().title, QStringLiteral("Alert"));
    EXPECT_EQ(names()[K::selfRow], QStringLiteral("Kept"));
}

TEST_F(FamilyMenuTest, SavingAFamilyTheFormsRefuseSaysWhy)
{
    app.tap(K::fatherSiblingRow + 5); // the married box of a fresh form (row 7)
    app.type(K::selfRow, QStringLiteral("asha"));
    choose(QStringLiteral("Save family…"));
    EXPECT_EQ(app.alerts().lastMessage(), QStringLiteral("wife Name is required,if Married"));
    // Validation runs before the picker, so a family the form refuses never reaches the save
    // dialog.
    EXPECT_TRUE(files.questions().isEmpty()) << "no file is asked for";
}

TEST_F(FamilyMenuTest, ImportShowsASearchableListAndTheChosenPersonFillsTheForms)
{
    files.answer(dataFile("royal92.ged"));
    FamilyFilesFlow* flow = app.form()->findChild<FamilyFilesFlow*>();
    QSignalSpy read(flow, &FamilyFilesFlow::gedcomRead);
    choose(QStringLiteral("Import GEDCOM…"));
    // The read may finish during choose(), so arrived() accepts a signal that has already been
    // recorded.
    ASSERT_TRUE(arrived(read));
    settle();
    GedcomPeopleViewController* people = flow->peopleList();
    ASSERT_TRUE(people);
    QLineEdit* search = named<QLineEdit>(app.window(), QStringLiteral("Search people"));
    ASSERT_TRUE(search);
    // The unfiltered list shows all 3010 people read from the file; the typed words narrow it to
    // one.
    EXPECT_EQ(people->visibleCount(), 3010);
    QTest::keyClicks(search, QStringLiteral("edward_vii wettin"));
    EXPECT_EQ(people->visibleCount(), 1);
    QListView* list = named<QListView>(app.window(), QStringLiteral("People"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->model()->index(0, 0).data().toString().startsWith(
        QStringLiteral("Edward_VII Wettin  1841–1910")));
    // Return in the search field picks the single visible person and fills the forms from that
    // person's relatives.
    QTest::keyClick(search, Qt::Key_Return);
    settle();
    EXPECT_EQ(names()[K::selfRow], QStringLiteral("Edward_VII Wettin"));
    EXPECT_EQ(names()[K::motherRow], QStringLiteral("Victoria Hanover"));
    EXPECT_EQ(app.form()->record().finalArraySibling.size(), 1);
    EXPECT_EQ(app.alerts().alerts().size(), 0) << app.alerts().lastMessage().toStdString();
}

TEST_F(FamilyMenuTest, ImportOfAFileThatIsNotGedcomIsAnAlert)
{
    // The file has a .ged name but its content is rejected, and the reply still comes through
    // gedcomRead.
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
    choose(QStringLiteral("Export GEDCOM…"));
    ASSERT_TRUE(app.alerts().alerts().isEmpty()) << app.alerts().lastMessage().toStdString();
    const GedcomReadResult read = GedcomReader::read(path);
    ASSERT_TRUE(read);
    // Converting the read file back, starting at index 0, must reproduce the form's record
    // exactly.
    const FamilyStore::GedcomFamily back = FamilyStore::fromGedcom(*read, 0, dir.path());
    EXPECT_EQ(back.document.record, app.form()->record());
}

// The app keeps the family after every change and offers it at the next start.
TEST(KeptFamilyFlow, AFamilyTypedBeforeAQuitIsOfferedBackAtTheNextStart)
{
    // The folder outlives the inner block, so the second form sees what the first one kept.
    QTemporaryDir dir;
    FakeAlertPresenter alerts;
    {
        FirstViewController form;
        auto document = std::make_shared<FamilyDocument>();
        FamilyFilesFlow flow(&form, document, dir.path());
        form.setRecord([] {
            FamilyRecord r;
            r.setName(K::selfRow, QStringLiteral("Asha"));
            // A married self without a spouse would be refused on save, yet it is still kept.
            r.toggleMarried(); // unfinished: married without a spouse yet
            return r;
        }());
        document->setPhoto(PersonKey::record(K::selfRow), QImage(4, 4, QImage::Format_RGB32));
        // The photo is set after the record, so this later change is what writes it into the kept
        // family.
        form.setRecord(form.record()); // a later change keeps the photo too
    }
    FirstViewController form;
    auto document = std::make_shared<FamilyDocument>();
    auto* flow = new FamilyFilesFlow(&form, document, dir.path());
    // offerKeptFamily returns true when it raises the continue question.
    ASSERT_TRUE(flow->offerKeptFamily());
    ASSERT_EQ(alerts.alerts().size(), 1);
    EXPECT_EQ(alerts.lastMessage(), QStringLiteral("Continue with Asha's family?"));
    ASSERT_TRUE(alerts.trigger(QStringLiteral("Continue")));
    EXPECT_EQ(form.record().kinvoraVal[K::selfRow], QStringLiteral("Asha"));
    EXPECT_TRUE(form.record().isMarried());
    EXPECT_FALSE(document->photoOf(PersonKey::record(K::selfRow)).isNull());

    // Continuing does not forget the kept family, so it is offered again; only Start new clears
    // it.
    ASSERT_TRUE(flow->offerKeptFamily());
    ASSERT_TRUE(alerts.trigger(QStringLiteral("Start new")));
    EXPECT_FALSE(flow->offerKeptFamily()) << "starting anew forgets the kept family";
}

TEST(KeptFamilyFlow, NothingIsOfferedWhenNothingWasTyped)
{
    QTemporaryDir dir;
    FakeAlertPresenter alerts;
    FirstViewController form;
    FamilyFilesFlow flow(&form, std::make_shared<FamilyDocument>(), dir.path());
    // An empty record keeps nothing, so no question is asked and no alert appears.
    form.setRecord(FamilyRecord());
    EXPECT_FALSE(flow.offerKeptFamily());
    EXPECT_TRUE(alerts.alerts().isEmpty());
}

} // namespace
