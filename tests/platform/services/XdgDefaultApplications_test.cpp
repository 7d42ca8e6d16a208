/*
 * Checks how the desktop build finds the default handler for a URL scheme by the XDG rules, and
 * that the mail composer and the URL opener follow that answer. Before each test the fixture
 * points the four XDG config and data variables at folders inside a fresh temporary directory, so
 * only the files a test writes can count, and it puts the old values back afterwards. Tests
 * install desktop entries under a data folder's applications directory and write mimeapps.list or
 * mimeinfo.cache files. They then ask XdgDefaultApplications, DesktopMailComposer or
 * DesktopUrlOpener what handles a scheme.
 */
#include "platform/services/MailComposer.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/XdgDefaultApplications.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A user and a system of their own: every XDG directory inside a temporary folder.
class XdgDesktop : public ::testing::Test {
protected:
    // Each variable's old value is saved before it is replaced, so that TearDown has something to
    // restore.
    void SetUp() override
    {
        for (const char* variable :
            { "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS" })
            saved.append({ variable, qgetenv(variable) });
        qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
        qputenv("XDG_CONFIG_DIRS", path("etc-xdg").toUtf8());
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        qputenv("XDG_DATA_DIRS", path("usr-share").toUtf8());
    }
    void TearDown() override
    {
        for (const auto& [variable, value] : saved)
            qputenv(variable, value);
    }
    // Only builds a path under the temporary root; nothing is created on disk.
    QString path(const char* relative) const { return root.path() + u'/' + QLatin1String(relative); }
    // Creates any missing parent folders, then replaces the file. A failed open ends only this
    // helper, and gtest records the failure against the test.
    void write(const char* relative, const QByteArray& text) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    // Puts a minimal desktop entry with the given name into the system data folder by default.
    // Passing data/applications/ installs it for the user instead. The content is the same for
    // every name.
    void install(const char* desktopFile, const char* where = "usr-share/applications/") const
    {
        write((QByteArray(where) + desktopFile).constData(), "[Desktop Entry]\nName=Mail\nExec=mail %u\n");
    }

    QTemporaryDir root;
    QList<QPair<const char*, QByteArray>> saved;
};

// The MIME type under which mimeapps.list and mimeinfo.cache register a handler for mailto links.
const QString mailto = QStringLiteral("x-scheme-handler/mailto");

// An installed application that no list names is not a default, so the composer reports that it
// cannot send mail.
TEST_F(XdgDesktop, NoHandlerWhereNothingIsRegistered)
{
    install("thunderbird.desktop");
    EXPECT_TRUE(XdgDefaultApplications::defaultApplication(mailto).isEmpty());
    EXPECT_FALSE(DesktopMailComposer().canSendMail());
}

// Both levels name a default. The user's list in the config folder wins, and its first entry is
// taken, even though the system's choice is installed as well.
TEST_F(XdgDesktop, TheUsersDefaultWinsOverTheSystems)
{
    install("thunderbird.desktop");
    install("evolution.desktop", "data/applications/");
    write("etc-xdg/mimeapps.list", "[Default Applications]\nx-scheme-handler/mailto=thunderbird.desktop\n");
    write("config/mimeapps.list",
        "[Default Applications]\nx-scheme-handler/mailto=evolution.desktop;thunderbird.desktop;\n");
    EXPECT_EQ(XdgDefaultApplications::defaultApplication(mailto), QStringLiteral("evolution.desktop"));
    EXPECT_TRUE(DesktopMailComposer().canSendMail());
}

// The user's default has no desktop file, so it is skipped, and the search falls through to the
// mimeapps.list in the system applications folder.
TEST_F(XdgDesktop, ADefaultThatIsNotInstalledDoesNotCount)
{
    install("thunderbird.desktop");
    write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/mailto=gone.desktop\n");
    write("usr-share/applications/mimeapps.list",
        "[Default Applications]\nx-scheme-handler/mailto=thunderbird.desktop\n");
    EXPECT_EQ(XdgDefaultApplications::defaultApplication(mailto), QStringLiteral("thunderbird.desktop"));
}

// With no mimeapps.list anywhere, the mailto line of the cache supplies the handler, and the
// text/plain line plays no part. Once the user's list removes that association, no handler is
// left.
TEST_F(XdgDesktop, TheCacheOfInstalledApplicationsIsTheLastResortUnlessTheUserRemovedIt)
{
    install("kmail.desktop");
    write("usr-share/applications/mimeinfo.cache",
        "[MIME Cache]\nx-scheme-handler/mailto=kmail.desktop;\ntext/plain=kate.desktop;\n");
    EXPECT_EQ(XdgDefaultApplications::defaultApplication(mailto), QStringLiteral("kmail.desktop"));
    write("config/mimeapps.list", "[Removed Associations]\nx-scheme-handler/mailto=kmail.desktop\n");
    EXPECT_TRUE(XdgDefaultApplications::defaultApplication(mailto).isEmpty());
}

// Before any association, neither call finds a handler and openUrl returns false. After the user's
// list adds one, only hasHandler is asked again, so the test never opens the link.
TEST_F(XdgDesktop, AStoreLinkWithoutAHandlerIsNotOpened)
{
    EXPECT_FALSE(DesktopUrlOpener::hasHandler(QUrl(QStringLiteral("itms-apps://itunes.apple.com/app/id1"))));
    EXPECT_FALSE(DesktopUrlOpener().openUrl(QUrl(QStringLiteral("itms-apps://itunes.apple.com/app/id1"))));
    install("store.desktop");
    write("config/mimeapps.list", "[Added Associations]\nx-scheme-handler/itms-apps=store.desktop;\n");
    EXPECT_TRUE(DesktopUrlOpener::hasHandler(QUrl(QStringLiteral("itms-apps://itunes.apple.com/app/id1"))));
}

} // namespace
