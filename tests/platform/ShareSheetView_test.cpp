#include "platform/ShareSheetView.h"

#include "support/AccessibleWidgets.h"
#include "support/AppHarness.h"

#include "platform/Alert.h"
#include "platform/services/MailComposer.h"
#include "platform/services/UrlOpener.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

class DesktopShare : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(844, 390);
        window.show();
        picture.fill(qRgb(10, 120, 200));
    }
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
    const QString text = QStringLiteral("I just love  KinvoraTree App and hope you will love it too. \n ");
    FakeAlertPresenter alerts;
    FakeMailComposer composer;
    FakeUrlOpener opener;
};

TEST_F(DesktopShare, ListsWhatTheDesktopCanDoWithTheItems)
{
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
    ShareSheetView::setFileNameChooser([&](QWidget*, const QString&) { return chosen; });
    share();
    tap(QStringLiteral("Save Image As…"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(chosen + QStringLiteral(".png")); }, 5000));
    const QImage saved(chosen + QStringLiteral(".png"), "png");
    EXPECT_EQ(saved.size(), QSize(60, 30));
    EXPECT_TRUE(alerts.alerts().isEmpty());
}

TEST_F(DesktopShare, APlaceThatCannotBeWrittenIsReported)
{
    QTemporaryDir folder;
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
    const QString file = opener.opened().first().toLocalFile();
    EXPECT_EQ(QImage(file).size(), QSize(60, 30));
    QFile::remove(file);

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

} // namespace
