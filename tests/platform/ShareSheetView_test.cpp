/*
 * Tests the desktop share sheet that ShareSheetView::show opens over a window for a text and a
 * picture. Each test opens the sheet with share and presses an entry found by its accessible name
 * with tap. It then checks the effect: the clipboard, a PNG written where the file name chooser
 * says, a file handed to the fake URL opener, an alert recorded by the fake alert presenter, or a
 * notice caught by Notice::Recorder. The fakes are fixture members that live for the whole test,
 * while the chooser is a static hook that TearDown clears.
 */
#include "platform/ShareSheetView.h"
#include "support/fakes/FakeAlertPresenter.h"
#include "support/fakes/FakeMailComposer.h"
#include "support/fakes/FakeUrlOpener.h"

#include "support/AccessibleWidgets.h"
#include "support/AppHarness.h"

#include "platform/Alert.h"
#include "platform/Notice.h"
#include "platform/services/MailComposer.h"
#include "platform/services/UrlOpener.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class DesktopShare : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(844, 390);
        window.show();
        // A single colour lets a copied or saved image be checked through one pixel.
        picture.fill(qRgb(10, 120, 200));
    }
    // The chooser is static, so a lambda that captures a test's locals would dangle in later tests
    // unless it is cleared.
    void TearDown() override { ShareSheetView::setFileNameChooser({}); }
    ShareSheetView* share(SharePresentation presentation = {})
    {
        ShareSheetView* view = ShareSheetView::show(&window, { text, picture }, presentation);
        settle();
        return view;
    }
    void tap(const QString& name)
    {
        QWidget* entry = findByAccessibleName(&window, name);
        ASSERT_NE(entry, nullptr) << name.toStdString();
        QTest::mouseClick(entry, Qt::LeftButton, {}, entry->rect().center());
        settle();
    }

    QWidget window;
    QImage picture { 60, 30, QImage::Format_RGB32 };
    // The double space, trailing newline and trailing space check that the text is shared
    // unchanged, not trimmed.
    const QString text = QStringLiteral("I just love  KinvoraTree App and hope you will love it too. \n ");
    FakeAlertPresenter alerts;
    FakeMailComposer composer;
    FakeUrlOpener opener;
};

TEST_F(DesktopShare, ListsWhatTheDesktopCanDoWithTheItems)
{
    // With no mail program able to send, the Email entry must be absent.
    composer.setCanSendMail(false);
    share();
    for (const char* entry :
        { "Copy Image", "Copy Text", "Save Image As…", "Open in Image Viewer", "Cancel" })
        EXPECT_NE(findByAccessibleName(&window, QString::fromUtf8(entry)), nullptr) << entry;
    EXPECT_EQ(findByAccessibleName(&window, QStringLiteral("Email")), nullptr)
        << "no mail program registered";
    tap(QStringLiteral("Cancel"));
    EXPECT_EQ(findByAccessibleName(&window, QStringLiteral("Copy Text")), nullptr)
        << "Cancel closes the sheet";
}

TEST_F(DesktopShare, TheAppsOwnActivitiesComeAfterTheDesktopsAndRunOnceEachTime)
{
    int printed = 0;
    SharePresentation presentation;
    // Each application activity is a title and a callback; pressing it must run the callback once
    // and close the sheet.
    presentation.applicationActivities.append({ QStringLiteral("Print…"), [&printed] { ++printed; } });
    for (int round = 1; round <= 2; ++round) {
        share(presentation);
        QWidget* print = findByAccessibleName(&window, QStringLiteral("Print…"));
        QWidget* viewer = findByAccessibleName(&window, QStringLiteral("Open in Image Viewer"));
        ASSERT_NE(print, nullptr);
        ASSERT_NE(viewer, nullptr);
        EXPECT_GT(print->mapTo(&window, QPoint()).y(), viewer->mapTo(&window, QPoint()).y())
            << "after the desktop's entries";
        tap(QStringLiteral("Print…"));
        EXPECT_EQ(printed, round);
        EXPECT_EQ(findByAccessibleName(&window, QStringLiteral("Print…")), nullptr) << "the sheet closed";
    }
    // A later share without the presentation must not remember the earlier activity.
    share();
    EXPECT_EQ(findByAccessibleName(&window, QStringLiteral("Print…")), nullptr) << "offered only when given";
}

TEST_F(DesktopShare, CopiesTheTextAndThePicture)
{
    share();
    tap(QStringLiteral("Copy Text"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    share();
    tap(QStringLiteral("Copy Image"));
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(5, 5), qRgb(10, 120, 200));
}

TEST_F(DesktopShare, SavesThePictureAsAPngWhereTheUserChose)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("family"));
    // The chooser returns a name without an extension, and the file is expected with .png added.
    ShareSheetView::setFileNameChooser([&](QWidget*, const QString&) { return chosen; });
    share();
    tap(QStringLiteral("Save Image As…"));
    // The file is waited for rather than checked at once after tap.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(chosen + QStringLiteral(".png")); }, 5000));
    const QImage saved(chosen + QStringLiteral(".png"), "png");
    EXPECT_EQ(saved.size(), QSize(60, 30));
    EXPECT_TRUE(alerts.alerts().isEmpty());
}

TEST_F(DesktopShare, APlaceThatCannotBeWrittenIsReported)
{
    QTemporaryDir folder;
    // A plain file is made and then used as if it were a folder, so writing x.png beneath it
    // fails.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ShareSheetView::setFileNameChooser(
        [&](QWidget*, const QString&) { return blocker.fileName() + QStringLiteral("/x.png"); });
    share();
    tap(QStringLiteral("Save Image As…"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.alerts().isEmpty(); }, 5000));
    EXPECT_EQ(alerts.alerts().last().title, QStringLiteral("Image Not Saved"));
}

TEST_F(DesktopShare, OpensThePictureInTheImageViewerOrSaysWhereItIs)
{
    share();
    tap(QStringLiteral("Open in Image Viewer"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.opened().isEmpty(); }, 5000));
    // The picture was written to a local file whose URL went to the opener, and the test deletes
    // that file.
    const QString file = opener.opened().first().toLocalFile();
    EXPECT_EQ(QImage(file).size(), QSize(60, 30));
    QFile::remove(file);

    // When the opener reports failure an alert appears, but the file was still written and handed
    // over, so it is removed as well.
    opener.setOpens(false);
    share();
    tap(QStringLiteral("Open in Image Viewer"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.alerts().isEmpty(); }, 5000));
    EXPECT_EQ(alerts.alerts().last().title, QStringLiteral("Could Not Open Image"));
    QFile::remove(opener.opened().last().toLocalFile());
}

TEST_F(DesktopShare, APopoverStaysInsideASmallWindow)
{
    ShareSheetView* view
        = share({ SharePresentation::Style::Popover, QRect(100, 100, 0, 0), QSize(768, 600) });
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(window.rect().contains(view->cardGeometry())) << "clamped to the 844 x 390 window";
    EXPECT_LE(view->cardGeometry().width(), 768);
}

// Each entry that does its work quietly says so in a notice, every time it is used;
// a save that fails says why in an alert instead, and the next good one confirms again.
TEST_F(DesktopShare, CopyAndSaveConfirmWhatTheyDidInANoticeEachTime)
{
    Notice::Recorder notices;
    QTemporaryDir folder;
    QString chosen;
    ShareSheetView::setFileNameChooser([&](QWidget*, const QString&) { return chosen; });
    QFile blocker(folder.filePath(QStringLiteral("not.a.folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The rows run in order with a new sheet for each, so the counts of notices and alerts build
    // up across them.
    const struct {
        const char* entry;
        QString file; // for Save Image As…; empty: a copy
        QString notice; // empty: an alert instead
    } rows[] = {
        { "Copy Image", {}, "Image copied" },
        { "Copy Text", {}, "Text copied" },
        { "Copy Image", {}, "Image copied" },
        { "Save Image As…", folder.filePath("tree.2026.final.png"),
            "Saved to " + folder.filePath("tree.2026.final.png") },
        { "Save Image As…", blocker.fileName() + "/x.png", {} },
        { "Save Image As…", folder.filePath("tree.v2"), "Saved to " + folder.filePath("tree.v2.png") },
        { "Copy Text", {}, "Text copied" },
    };
    // For example, the name tree.v2 is saved as tree.v2.png and a name already ending in .png is
    // kept, while the failing save between them adds an alert and no notice.
    int expectedNotices = 0;
    int expectedAlerts = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry + (" " + row.file.toStdString()));
        chosen = row.file;
        share();
        tap(QString::fromUtf8(row.entry));
        if (row.notice.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.alerts().size() == expectedAlerts + 1; }, 20000));
            ++expectedAlerts;
            EXPECT_EQ(notices.texts().size(), expectedNotices);
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return notices.texts().size() == expectedNotices + 1; }, 20000));
        ++expectedNotices;
        EXPECT_EQ(notices.last(), row.notice);
        EXPECT_EQ(alerts.alerts().size(), expectedAlerts);
        // The sheet closed after the press, yet the notice it raised is still a child of the
        // window.
        EXPECT_NE(window.findChild<Notice*>(), nullptr) << "the notice outlives the sheet";
    }
}

// From the keyboard: focus starts on the first entry, Tab and Shift+Tab go round the
// sheet's entries only, Return or Space presses, Esc cancels; each time the sheet opens.
TEST_F(DesktopShare, TheKeyboardStaysInTheSheetAndEscCancels)
{
    // Without mail the sheet has five entries, which fixes the Tab order checked below.
    composer.setCanSendMail(false);
    // This focusable button lies outside the sheet, and Tab must never reach it.
    auto* behind = new QPushButton(QStringLiteral("Behind"), &window);
    behind->show();
    QApplication::setActiveWindow(&window);
    Notice::Recorder notices;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ShareSheetView* view = share();
        ASSERT_NE(view, nullptr);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->accessibleName(), QStringLiteral("Copy Image"));
        QStringList walked;
        // Six Tabs from Copy Image pass all five entries and wrap round to Copy Text, which shows
        // that focus cycles within the sheet.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->accessibleName();
        }
        EXPECT_EQ(walked,
            (QStringList { "Copy Text", "Save Image As…", "Open in Image Viewer", "Cancel", "Copy Image",
                "Copy Text" }));
        // Shift+Tab from Copy Text steps back to Copy Image.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Copy Image"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        EXPECT_EQ(findByAccessibleName(&window, QStringLiteral("Copy Text")), nullptr)
            << "Esc closes the sheet";
        EXPECT_TRUE(notices.texts().isEmpty()) << "Esc does nothing else";
    }
    share();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab from the first entry lands on Copy Text, and Return presses it as a click would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // "Copy Text"
    settle();
    EXPECT_EQ(notices.texts(), QStringList { "Text copied" });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

} // namespace
