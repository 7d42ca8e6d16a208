/*
 * Saves the chart picture end to end the way a user would, through the app harness, with a
 * temporary home directory. FreshUser points HOME and XDG_CONFIG_HOME into that directory in SetUp
 * and restores them in TearDown. saveAsAUserWould types a name, taps the form's last row and then
 * the named controls, waiting first for the capture screen and then for any alert. One test checks
 * the saved image and the success message; the other blocks the pictures folder with a plain file
 * and checks for the failure alert and the absence of the folder.
 */
#include "support/AccessibleWidgets.h"
#include "support/AppHarness.h"

#include "entry/ui/FirstViewController.h"
#include "export/ui/CaptureViewController.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/TableView.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fresh user: a home and configuration of its own, an empty pictures folder.
class FreshUser : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each old value is kept so TearDown can put it back after the test.
        for (const char* variable : { "HOME", "XDG_CONFIG_HOME" })
            m_saved.append({ variable, qgetenv(variable) });
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    }
    void TearDown() override
    {
        // Puts back the values saved in SetUp.
        for (const auto& [variable, value] : m_saved)
            qputenv(variable, value);
    }
    // The folder the save is expected to create under Pictures in the temporary home.
    QString albumFolder() const { return home.path() + QStringLiteral("/Pictures/Kinvora Tree"); }

    // Finds the control by accessible name anywhere in the window, clicks its centre, then lets
    // events settle. A failed ASSERT here returns only from this helper, not from the calling
    // test.
    void tapNamed(const QString& name)
    {
        QWidget* control = findByAccessibleName(app.window(), name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        settle();
    }
    // Name -> "Create Family Tree" -> "Options" -> "Preview" -> "Actions" -> "Save".
    void saveAsAUserWould()
    {
        app.type(0, QStringLiteral("Asha"));
        // The form's last row in section 0 is the create button named in the comment above.
        app.tap(app.form()->tableView()->numberOfRows(0) - 1);
        tapNamed(QStringLiteral("Options"));
        tapNamed(QStringLiteral("Preview"));
        // The preview's picture is drawn off the window's thread.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return qobject_cast<CaptureViewController*>(app.navigation()->topViewController()); }));
        tapNamed(QStringLiteral("Actions"));
        tapNamed(QStringLiteral("Save"));
        // Waits up to 30 seconds for any alert, success or failure, so both tests can read the
        // message afterwards.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app.alerts().alerts().isEmpty(); }, 30000));
    }

    QTemporaryDir home;
    AppHarness app;

private:
    QList<QPair<const char*, QByteArray>> m_saved;
};

TEST_F(FreshUser, SavesTheScreenPictureIntoTheAppsAlbum)
{
    saveAsAUserWould();
    EXPECT_EQ(app.alerts().lastMessage(), QStringLiteral("Image saved successfully"));
    const QFileInfoList files = QDir(albumFolder()).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QImage saved(files.first().absoluteFilePath());
    // The expected pixel size of the saved screen picture.
    ASSERT_EQ(saved.size(), QSize(2532, 1170));
    // The chart's black boxes are in it; the corner under the back button is the background.
    int dark = 0;
    // Samples every third pixel in both directions and counts those with a gray level below 30;
    // more than 1000 dark samples means the drawn boxes are present.
    for (int y = 0; y < saved.height(); y += 3) {
        for (int x = 0; x < saved.width(); x += 3)
            dark += qGray(saved.pixel(x, y)) < 30;
    }
    EXPECT_GT(dark, 1000);
    // The sampled pixel must be exactly this background colour, so no control was drawn there.
    EXPECT_EQ(saved.pixel(34 * 3, 34 * 3), qRgb(0x90, 0xA4, 0xAE)) << "no back button";
}

TEST_F(FreshUser, APicturesFolderThatCannotBeWrittenGivesTheNotSavedAlertAndNoFile)
{
    // A file where the folder should be: not writable, even for the administrator.
    QFile blocker(home.path() + QStringLiteral("/Pictures"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    saveAsAUserWould();
    EXPECT_EQ(app.alerts().alerts().last().title, QStringLiteral("Image Not Saved"));
    EXPECT_NE(app.alerts().lastMessage(), QStringLiteral("Image saved successfully"));
    // A failed save leaves no album folder behind.
    EXPECT_FALSE(QFileInfo(albumFolder()).exists());
}

} // namespace
