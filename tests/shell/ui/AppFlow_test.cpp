/*
 * Drives the whole app through its real screens to check that a family typed on the entry form
 * survives chart making, restarts and disk failures. AppHarness serves the single-window test.
 * KeptApp starts AppFlow on a temporary data folder; creating it again on the same folder acts as
 * a restart, after which FamilyFilesFlow offers the kept family and the fake alert presenter
 * answers "Continue". Between steps, settle and the keeper's waitForIdle let queued UI work and
 * background writes finish before files or restored documents are read.
 */
#include "support/AppHarness.h"
#include "support/EntryCells.h"
#include "support/fakes/FakeAlertPresenter.h"
#include "support/fakes/FakeImagePickerController.h"

#include "chart/ChartGeometry.h"
#include "chart/ui/PhotoImport.h"
#include "chart/ui/TreeFrameViewController.h"
#include "core/PersonKey.h"
#include "entry/ui/FamilyMenu.h"
#include "entry/ui/FirstViewController.h"
#include "export/ui/CaptureViewController.h"
#include "platform/ImagePickerController.h"
#include "platform/NavigationController.h"
#include "platform/Notice.h"
#include "platform/PhoneWindow.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "shell/FamilyKeeper.h"
#include "shell/KeptFamily.h"
#include "shell/KeptFamilyTesting.h"
#include "shell/ui/AppFlow.h"
#include "shell/ui/FamilyFilesFlow.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// FormValidation pushes a chart when the form is valid. After settle the top controller is cast,
// so the result is null if no chart came up.
TreeFrameViewController* createChart(AppHarness& app)
{
    app.form()->FormValidation();
    settle();
    return qobject_cast<TreeFrameViewController*>(app.navigation()->topViewController());
}

TEST(AppFlow, AChartMadeAgainForTheSameFamilyKeepsItsBackground)
{
    AppHarness app;
    app.type(0, "asha");
    TreeFrameViewController* first = createChart(app);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->selectimageName, "90A4AE") << "a new family opens on the initial colour";
    // Palette 1, item 3 chooses a colour swatch, and the next chart must start from it.
    first->selectIndex = 1;
    first->didSelectItemAtIndex(first->collectionView(), 3);
    first->goBack();
    settle();

    // Changing another row keeps the same family, so the new chart, a different controller, reuses
    // the background chosen before.
    app.type(1, "vikram");
    TreeFrameViewController* again = createChart(app);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again, first);
    EXPECT_EQ(again->selectimageName, "#E91E63");
    EXPECT_EQ(again->rootBackgroundColor(), QColor("#E91E63"));
}

// The app as started with a data folder: every family typed is kept there.
class KeptApp {
public:
    explicit KeptApp(const QString& folder)
    {
        // The kept folder is given to the flow before its window is created.
        m_flow = new AppFlow;
        m_flow->setKeptFolder(folder);
        m_window = m_flow->createWindow();
        m_window->show();
        QApplication::setActiveWindow(m_window);
        (void)QTest::qWaitForWindowExposed(m_window);
        settle();
    }
    ~KeptApp()
    {
        delete m_window; // quitting finishes the writes
        settle();
    }
    // Copying is deleted because each instance deletes the window it created.
    KeptApp(const KeptApp&) = delete;
    KeptApp& operator=(const KeptApp&) = delete;

    FamilyKeeper& keeper() const { return *m_flow->keeper(); }
    NavigationController* navigation() const { return m_flow->navigation(); }
    QWidget* window() const { return m_window; }
    FirstViewController* form() const
    {
        return qobject_cast<FirstViewController*>(navigation()->topViewController());
    }
    // Types into a row of the form on top, key by key, as a keyboard does.
    void type(int row, const QString& text) const
    {
        // Scrolling first puts the row's cell on screen before it is looked up. A row without a
        // text field stops this helper with a failure.
        form()->tableView()->scrollToRow({ 0, row });
        TextField* field = fieldOf(form()->tableView()->cellForRow({ 0, row }));
        ASSERT_NE(field, nullptr) << row;
        field->setFocus(Qt::MouseFocusReason);
        typeText(field, text);
        // Resigning ends editing the way leaving the field does, and settle runs the queued
        // reaction to the edit.
        field->resignFirstResponder();
        settle();
    }
    TreeFrameViewController* createChart() const
    {
        form()->FormValidation();
        settle();
        return qobject_cast<TreeFrameViewController*>(navigation()->topViewController());
    }
    // Through the person's photo button, the chooser's "Gallery" and a picker that hands back `photo`
    // cropped.
    void choosePhoto(TreeFrameViewController* chart, int row, const QImage& photo, FakeAlertPresenter& alerts)
    {
        qint64 buttonTag = 0;
        // Looks for the photo button of the person at `row`. If several match, the last tag wins,
        // and a tag of 0 is taken to mean that none was found.
        for (const SceneView& view : chart->scene().views) {
            if (view.kind == ViewKind::Button && view.person == PersonKey::record(row))
                buttonTag = view.tag;
        }
        ASSERT_NE(buttonTag, 0) << row;
        chart->photoImport()->buttonPressed(buttonTag);
        // The fake picker is installed after the button press and before "Gallery" is chosen, so
        // the chooser uses it. The raw pointer stays usable after ownership moves to photoImport.
        auto picker = std::make_unique<FakeImagePickerController>();
        FakeImagePickerController* fake = picker.get();
        chart->photoImport()->setPicker(std::move(picker));
        ASSERT_TRUE(alerts.trigger(QStringLiteral("Gallery")));
        fake->finishWithImage(photo);
        settle();
    }
    void chooseSwatch(TreeFrameViewController* chart, qint64 palette, int item) const
    {
        // selectIndex picks the palette, and didSelectItemAtIndex then takes the item from that
        // palette.
        chart->selectIndex = palette;
        chart->didSelectItemAtIndex(chart->collectionView(), item);
        settle();
    }
    void showPreview(TreeFrameViewController* chart) const
    {
        ChartCapture capture;
        // A default capture is enough to have the preview pushed.
        emit chart->previewRequested(capture);
        settle();
    }

private:
    AppFlow* m_flow = nullptr;
    PhoneWindow* m_window = nullptr;
};

QString onlyFamilyFolder(const QString& root)
{
    // Returns an empty string unless exactly one family folder exists, so callers catch both none
    // and a second family by checking for emptiness.
    const QStringList folders
        = QDir(root + QStringLiteral("/families")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return folders.size() == 1 ? root + QStringLiteral("/families/") + folders.first() : QString();
}

QByteArray familyBytes(const QString& folder)
{
    // A missing or unreadable file gives empty bytes.
    QFile file(folder + QStringLiteral("/family.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Photos and backgrounds chosen on the chart are kept the moment they change, and
// "Continue" at the next start brings the whole family back: the last choice wins
// (two backgrounds, two photos of the same person), in both palettes.
TEST(KeptFamilyInTheApp, PhotosAndBackgroundChosenOnTheChartComeBackAfterARestart)
{
    // As the row names show, palette 1 holds colours and palette 0 pictures. Each row picks a
    // swatch in the other palette first, then the final one in row.palette, so the kept background
    // must be the second choice.
    const struct {
        const char* name;
        qint64 palette;
        int first, second;
    } rows[] = {
        { "colour after picture", 1, 2, 5 },
        { "picture after colour", 0, 3, 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        FakeAlertPresenter alerts;
        QString chosen;
        {
            KeptApp app(dir.path());
            app.type(FamilyRecord::selfRow, QStringLiteral("asha"));
            app.type(FamilyRecord::fatherRow, QStringLiteral("vikram"));
            TreeFrameViewController* chart = app.createChart();
            ASSERT_NE(chart, nullptr);
            app.chooseSwatch(chart, 1 - row.palette, row.first);
            app.chooseSwatch(chart, row.palette, row.second);
            chosen = chart->selectimageName;
            // Two photos are given to the same person, and the blue one, chosen last, must be the
            // one kept.
            app.choosePhoto(chart, FamilyRecord::selfRow, solidImage(qRgb(250, 0, 0)), alerts);
            app.choosePhoto(
                chart, FamilyRecord::selfRow, solidImage(qRgb(0, 0, 250)), alerts); // changed her mind
            app.choosePhoto(chart, FamilyRecord::fatherRow, solidImage(qRgb(0, 250, 0)), alerts);
            // The test waits for the keeper's writes before reading them back; recent().value(0)
            // is the newest kept family.
            app.keeper().waitForIdle();
            const Result<FamilyDocument> kept = restoreNow(app.keeper(), app.keeper().recent().value(0).id);
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->background, chosen) << "kept before the app is closed";
        }
        // The first app is gone at this point and its window deleted; a second KeptApp on the same
        // folder acts as the restart.
        alerts.clear();
        KeptApp next(dir.path());
        FamilyFilesFlow* files = next.form()->findChild<FamilyFilesFlow*>();
        QSignalSpy offered(files, &FamilyFilesFlow::keptFamilyOffered);
        QSignalSpy restored(files, &FamilyFilesFlow::keptFamilyRestored);
        files->offerKeptFamily();
        // The signal may already have fired during offerKeptFamily, so the spy is checked before
        // waiting.
        ASSERT_TRUE(!offered.isEmpty() || offered.wait(20000));
        ASSERT_EQ(alerts.lastMessage(), QStringLiteral("Continue with Asha's family?"));
        ASSERT_TRUE(alerts.trigger(QStringLiteral("Continue")));
        ASSERT_TRUE(!restored.isEmpty() || restored.wait(20000));
        // The father's name, typed in lower case, comes back capitalised.
        EXPECT_EQ(next.form()->record().kinvoraVal[FamilyRecord::fatherRow], QStringLiteral("Vikram"));
        TreeFrameViewController* chart = next.createChart();
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->selectimageName, chosen);
        const FamilyDocument& family = *chart->family();
        // The photos are solid colours, so any pixel shows which photo was kept.
        EXPECT_EQ(family.photoOf(PersonKey::record(FamilyRecord::selfRow)).pixel(1, 1), qRgb(0, 0, 250));
        EXPECT_EQ(family.photoOf(PersonKey::record(FamilyRecord::fatherRow)).pixel(1, 1), qRgb(0, 250, 0));
    }
}

// The mother's side given in her sheet is kept with the family and comes back with
// "Continue" after a restart, and the chart made then draws it.
TEST(KeptFamilyInTheApp, TheMothersSideComesBackAfterARestart)
{
    QTemporaryDir dir;
    FakeAlertPresenter alerts;
    MotherSide side;
    side.grandMother = QStringLiteral("Sita");
    // One sibling gives two fields and the other four, so both short and full entries must
    // round-trip.
    side.siblings = { { "Mohan", "" }, { "Lakshmi", "", "Hari", "Uma" } };
    {
        KeptApp app(dir.path());
        app.type(FamilyRecord::selfRow, QStringLiteral("asha"));
        app.type(FamilyRecord::motherRow, QStringLiteral("meera"));
        app.form()->finishPassingMotherSide(side);
        app.keeper().waitForIdle();
        const Result<FamilyDocument> kept = restoreNow(app.keeper(), app.keeper().recent().value(0).id);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->motherSide, side) << "kept at once";
    }
    KeptApp next(dir.path());
    FamilyFilesFlow* files = next.form()->findChild<FamilyFilesFlow*>();
    QSignalSpy offered(files, &FamilyFilesFlow::keptFamilyOffered);
    QSignalSpy restored(files, &FamilyFilesFlow::keptFamilyRestored);
    files->offerKeptFamily();
    ASSERT_TRUE(!offered.isEmpty() || offered.wait(20000));
    ASSERT_TRUE(alerts.trigger(QStringLiteral("Continue")));
    ASSERT_TRUE(!restored.isEmpty() || restored.wait(20000));
    EXPECT_EQ(next.form()->motherSide(), side);
    TreeFrameViewController* chart = next.createChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->family()->motherSide, side);
    // The chart made after restoring must contain the mother's cousin box, so the restored side is
    // drawn, not just stored.
    EXPECT_NE(chart->scene().find(ViewKind::Box, ChartTag::motherCousinBox), nullptr);
}

// After "Continue", a photo still follows its person when an earlier row is removed
// in the form, and a chart made twice shows it at the person's new place both times.
TEST(KeptFamilyInTheApp, PhotosFollowTheirPersonAcrossContinueAndARowRemoved)
{
    QTemporaryDir dir;
    FakeAlertPresenter alerts;
    constexpr int first = FamilyRecord::firstSiblingRow;
    {
        KeptApp app(dir.path());
        FamilyRecord record;
        // Two added sibling cells give three sibling rows: first, first + 1 and first + 2.
        record.addSiblingCell();
        record.addSiblingCell();
        record.setName(FamilyRecord::selfRow, QStringLiteral("Asha"));
        record.setName(first, QStringLiteral("Tara"));
        record.setName(first + 1, QStringLiteral("Kiran"));
        record.setName(first + 2, QStringLiteral("Dev"));
        app.form()->setRecord(record);
        TreeFrameViewController* chart = app.createChart();
        ASSERT_NE(chart, nullptr);
        // Photos go to the first and third siblings and the middle one has none, so removing the
        // middle row moves only the third.
        app.choosePhoto(chart, first, solidImage(qRgb(10, 200, 10)), alerts);
        app.choosePhoto(chart, first + 2, solidImage(qRgb(10, 10, 200)), alerts);
        app.keeper().waitForIdle();
    }
    alerts.clear();
    KeptApp next(dir.path());
    FamilyFilesFlow* files = next.form()->findChild<FamilyFilesFlow*>();
    QSignalSpy offered(files, &FamilyFilesFlow::keptFamilyOffered);
    QSignalSpy restored(files, &FamilyFilesFlow::keptFamilyRestored);
    files->offerKeptFamily();
    ASSERT_TRUE(!offered.isEmpty() || offered.wait(20000));
    ASSERT_TRUE(alerts.trigger(QStringLiteral("Continue")));
    ASSERT_TRUE(!restored.isEmpty() || restored.wait(20000));
    FamilyRecord edited = next.form()->record();
    ASSERT_TRUE(edited.removeCell(first + 1)); // Kiran goes; Dev moves up a row
    next.form()->setRecord(edited);
    // The chart is made twice with goBack in between, so a second chart from the same edited
    // record must place the photos the same way.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        TreeFrameViewController* chart = next.createChart();
        ASSERT_NE(chart, nullptr);
        const FamilyDocument& family = *chart->family();
        // Photos are looked up by each person's current row: they follow the person, not the row
        // they were chosen on.
        EXPECT_EQ(family.photoOf(PersonKey::record(first)).pixel(1, 1), qRgb(10, 200, 10)) << "Tara";
        EXPECT_EQ(family.photoOf(PersonKey::record(first + 1)).pixel(1, 1), qRgb(10, 10, 200)) << "Dev";
        chart->goBack();
        settle();
    }
}

// Home (from the preview) starts a new family on a fresh form; the family before it
// is kept as it was, twice over, and both are there at the next start.
TEST(KeptFamilyInTheApp, HomeStartsANewFamilyAndLeavesTheKeptOnesAlone)
{
    QTemporaryDir dir;
    FakeAlertPresenter alerts;
    QByteArray ashaBytes;
    QString ashaFolder;
    {
        KeptApp app(dir.path());
        app.type(FamilyRecord::selfRow, QStringLiteral("asha"));
        TreeFrameViewController* chart = app.createChart();
        ASSERT_NE(chart, nullptr);
        // Choosing a palette 1 swatch makes a change that is kept, which gives the first family
        // its folder and bytes.
        app.chooseSwatch(chart, 1, 4);
        app.keeper().waitForIdle();
        ashaFolder = onlyFamilyFolder(dir.path());
        ASSERT_FALSE(ashaFolder.isEmpty());
        ashaBytes = familyBytes(ashaFolder);
        for (const QString& name : { QStringLiteral("bela"), QStringLiteral("chandra") }) {
            SCOPED_TRACE(name.toStdString());
            // Each round starts from the chart on top: in the first round the first family's
            // chart, later the one made at the end of the previous round.
            app.showPreview(qobject_cast<TreeFrameViewController*>(app.navigation()->topViewController()));
            auto* preview = qobject_cast<CaptureViewController*>(app.navigation()->topViewController());
            ASSERT_NE(preview, nullptr);
            preview->didSelectRowAtIndexPath(nullptr, { 0, 2 }); // "Home"
            settle();
            ASSERT_NE(app.form(), nullptr) << "Home pushes a fresh entry form";
            EXPECT_EQ(app.form()->record(), FamilyRecord());
            EXPECT_TRUE(alerts.alerts().isEmpty()) << "Home does not ask: nothing is lost";
            app.type(FamilyRecord::selfRow, name);
            app.keeper().waitForIdle();
            EXPECT_EQ(familyBytes(ashaFolder), ashaBytes) << "the new family is kept apart";
            // The fresh form's menu already lists the families kept before it, newest first.
            QStringList recent;
            // Menu entries read as a name, a dash and details; only the part before the dash is
            // compared.
            for (QAction* action : app.form()->familyMenu()->recentMenu()->actions())
                recent << action->text().section(QStringLiteral(" — "), 0, 0);
            // The newest entry is the name just typed, capitalised, and the oldest is the first
            // family.
            EXPECT_EQ(recent.value(0), name.at(0).toUpper() + name.mid(1));
            EXPECT_EQ(recent.last(), QStringLiteral("Asha"));
            ASSERT_NE(app.createChart(), nullptr);
        }
    }
    KeptApp next(dir.path());
    // loadRecent fills the list asynchronously, and recentChanged marks when it is ready.
    QSignalSpy changed(&next.keeper(), &FamilyKeeper::recentChanged);
    next.keeper().loadRecent();
    ASSERT_TRUE(changed.wait(20000));
    QStringList names;
    for (const FamilyKeeper::Entry& entry : next.keeper().recent())
        names << entry.name;
    // Newest first: the two families started from Home, then the first one.
    EXPECT_EQ(names, (QStringList { "Chandra", "Bela", "Asha" }));
}

// A full disk (here the file-size limit) is told once in a notice that says why, not
// at every key; the family is kept at the first change once there is room.
TEST(KeptFamilyInTheApp, AFailedKeepIsToldOnceAndTheNextChangeAfterwardsKeepsTheFamily)
{
    QTemporaryDir dir;
    FakeAlertPresenter alerts;
    Notice::Recorder notices;
    KeptApp app(dir.path());
    app.type(FamilyRecord::selfRow, QStringLiteral("asha"));
    app.keeper().waitForIdle();
    const QString folder = onlyFamilyFolder(dir.path());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const QByteArray before = familyBytes(folder);
        ASSERT_FALSE(before.isEmpty());
        {
            // The limit holds only inside this block; leaving it lifts the limit before the next
            // change.
            FileSizeLimit full(100);
            app.type(FamilyRecord::fatherRow, QStringLiteral("vik"));
            app.keeper().waitForIdle();
            app.type(FamilyRecord::motherRow, QStringLiteral("meera"));
            app.keeper().waitForIdle();
            EXPECT_EQ(familyBytes(folder), before) << "the previous copy stays whole";
        }
        // Two keeps failed in this block but only one notice was added. The count grows by one
        // each round because the successful keep at the end of a round lets the next failure be
        // told again.
        ASSERT_EQ(notices.texts().size(), round + 1) << "once per failure, not once per key";
        EXPECT_TRUE(notices.last().startsWith(QStringLiteral("Your family could not be kept")));
        EXPECT_TRUE(notices.last().contains(QLatin1String("too large"))) << notices.last().toStdString();
        EXPECT_TRUE(alerts.alerts().isEmpty()) << "a notice, not an alert";
        // The notice is a widget in the window, and its accessible name carries the same text.
        Notice* shown = app.window()->findChild<Notice*>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->accessibleName(), notices.last());

        // A different name each round makes each round's keep a real change.
        app.type(
            FamilyRecord::grandFatherRow, round == 0 ? QStringLiteral("raghav") : QStringLiteral("ravi"));
        app.keeper().waitForIdle();
        const Result<FamilyDocument> kept = restoreNow(app.keeper(), app.keeper().recent().value(0).id);
        ASSERT_TRUE(kept);
        // The whole record, including the rows typed while the disk was full, is kept once there
        // is room.
        EXPECT_EQ(kept->record, app.form()->record()) << "kept once there is room";
    }
}

// What a screen reader finds on screen under `node` whose name holds `text`, in the
// order it walks the window: it walks every node and asks each whether it shows.
QList<QAccessibleInterface*> showingNamed(QAccessibleInterface* node, const QString& text)
{
    QList<QAccessibleInterface*> found;
    // A null child ends its branch. The walk is depth first, parent before children, and the
    // children of hidden nodes are still visited.
    if (!node)
        return found;
    if (!node->state().invisible && node->text(QAccessible::Name).contains(text))
        found.append(node);
    for (int i = 0; i < node->childCount(); ++i)
        found += showingNamed(node->child(i), text);
    return found;
}

// After Preview and Home a fresh form is on top, the first family's chart hidden under
// it: "Recent families" is found by a screen reader as the only thing on screen named
// after that family, and a click where it says the row is opens the family. Twice, the
// second time from the family just opened.
TEST(KeptFamilyInTheApp, ARecentFamilyIsOpenedByAClickAfterPreviewAndHome)
{
    QTemporaryDir dir;
    KeptApp app(dir.path());
    app.type(FamilyRecord::selfRow, QStringLiteral("asha rao"));
    app.type(FamilyRecord::fatherRow, QStringLiteral("vikram rao"));
    TreeFrameViewController* chart = app.createChart();
    ASSERT_NE(chart, nullptr);
    app.showPreview(chart);
    auto* preview = qobject_cast<CaptureViewController*>(app.navigation()->topViewController());
    ASSERT_NE(preview, nullptr);
    preview->didSelectRowAtIndexPath(nullptr, { 0, 2 }); // "Home"
    settle();
    ASSERT_NE(app.form(), nullptr);
    // The chart being hidden is a precondition for the single match expected below.
    ASSERT_FALSE(chart->isVisible()) << "the chart is under the new form";
    app.type(FamilyRecord::selfRow, QStringLiteral("bela sen"));
    app.keeper().waitForIdle();

    for (const QString& family : { QStringLiteral("Asha Rao"), QStringLiteral("Bela Sen") }) {
        SCOPED_TRACE(family.toStdString());
        FamilyMenu* menu = app.form()->familyMenu();
        QTest::mouseClick(menu->button(), Qt::LeftButton);
        settle();
        // The recent list is filled asynchronously, so the test waits until both families are
        // listed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->recentMenu()->actions().size() == 2; }, 20000));
        QAction* recent = nullptr;
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == QStringLiteral("Recent families"))
                recent = action;
        }
        ASSERT_NE(recent, nullptr);
        // Clicks the centre of the "Recent families" action to open its submenu as a user would,
        // rather than triggering the action from code.
        QTest::mouseClick(menu->menu(), Qt::LeftButton, {}, menu->menu()->actionGeometry(recent).center());
        settle();
        ASSERT_TRUE(menu->recentMenu()->isVisible());

        // The whole window is searched, so the name shown anywhere else on screen would add a
        // second match.
        const QList<QAccessibleInterface*> named
            = showingNamed(QAccessible::queryAccessibleInterface(app.window()), family);
        ASSERT_EQ(named.size(), 1) << "only the recent family's row is on screen with that name";
        EXPECT_EQ(named[0]->role(), QAccessible::MenuItem);
        // The accessible rect is in global coordinates; it is mapped into the window to find the
        // widget drawn at that point.
        const QPoint at = app.window()->mapFromGlobal(named[0]->rect().center());
        QWidget* under = app.window()->childAt(at);
        ASSERT_EQ(under, menu->recentMenu()) << "nothing covers the row";
        // The click goes to that widget at the same point in its own coordinates.
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(app.window(), at));
        // Opening is asynchronous; it has succeeded once the form's self row holds the family's
        // name.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return app.form()->record().kinvoraVal.value(FamilyRecord::selfRow) == family; }, 20000));
        EXPECT_FALSE(menu->isOpen());
    }
    // The family opened last has no father, so an empty father row shows that the earlier record
    // was replaced, not merged.
    EXPECT_EQ(app.form()->record().kinvoraVal.value(FamilyRecord::fatherRow), QString())
        << "Bela's family has no father named";
}

} // namespace
