/*
 * Tests DesktopPhotoLibrary, which keeps albums as folders under a pictures folder and saves each
 * image as a PNG file in them. Every call answers later through a callback bound to a context
 * QObject. The fixture gives each test a fresh temporary home whose Pictures subfolder is handed
 * to the library. It turns each asynchronous call into a blocking one by waiting until the
 * callback fills an optional. Later tests drive CustomPhotoAlbum on top of the library, including
 * parameterised cases where a file stands in the album's path and is then removed. The last tests
 * check answer order and that no answer reaches a destroyed context.
 */
#include "export/CustomPhotoAlbum.h"
#include "platform/services/DesktopPhotoLibrary.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

namespace {

// The reason a save failed, for the test's report.
std::string why(const PhotoLibraryOutcome& outcome)
{
    // error() is read only for a failed outcome; a success gives an empty string, so nothing extra
    // is printed.
    return outcome.ok() ? std::string() : outcome.error().message.toStdString();
}

using Status = PhotoLibrary::AuthorizationStatus;

class DesktopLibrary : public ::testing::Test {
protected:
    // The folder is not created here; tests either make it themselves or rely on the library to
    // make it.
    QString pictures() const { return home.path() + QStringLiteral("/Pictures"); }
    // Spins the event loop for up to 10 seconds until the callback fills the optional. On timeout
    // it records a failure and returns a default-constructed T, so the test carries on instead of
    // throwing from value().
    template <class T> T wait(std::optional<T>& answer)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        return answer.value_or(T {});
    }
    // fetch, create, add and authorize share one pattern: a local optional, a callback that fills
    // it, and wait.
    QList<PhotoAlbum> fetch(DesktopPhotoLibrary& library, const QString& title)
    {
        std::optional<QList<PhotoAlbum>> albums;
        library.fetchAlbums(title, &context, [&](const QList<PhotoAlbum>& found) { albums = found; });
        return wait(albums);
    }
    PhotoLibraryOutcome create(DesktopPhotoLibrary& library, const QString& title)
    {
        std::optional<PhotoLibraryOutcome> outcome;
        library.createAlbum(title, &context, [&](const PhotoLibraryOutcome& o) { outcome = o; });
        return wait(outcome);
    }
    PhotoLibraryOutcome add(DesktopPhotoLibrary& library, const PhotoAlbum& album, const QImage& image)
    {
        std::optional<PhotoLibraryOutcome> outcome;
        library.addImage(album, image, &context, [&](const PhotoLibraryOutcome& o) { outcome = o; });
        return wait(outcome);
    }
    Status authorize(DesktopPhotoLibrary& library)
    {
        std::optional<Status> status;
        library.requestAuthorization(&context, [&](Status s) { status = s; });
        return wait(status);
    }

    // A fresh temporary directory for each test, removed when the fixture is destroyed.
    QTemporaryDir home;
    // The receiver that every fixture callback is bound to; it lives as long as the test.
    QObject context;
};

TEST_F(DesktopLibrary, AccessIsGrantedWhereThePicturesFolderCanBeWritten)
{
    DesktopPhotoLibrary library(pictures());
    // Before requestAuthorization the status stays NotDetermined.
    EXPECT_EQ(library.authorizationStatus(), Status::NotDetermined) << "not known before asking";
    // Pictures does not exist yet; it is granted because it can still be created.
    EXPECT_EQ(authorize(library), Status::Authorized) << "a folder that does not exist yet but can be made";
    EXPECT_EQ(library.authorizationStatus(), Status::Authorized);

    // A file where the folder should be: nothing can be written there, even as root.
    QFile blocker(home.path() + QStringLiteral("/NotAFolder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A path below a regular file can never become a folder, so creating it fails whatever the
    // permissions.
    DesktopPhotoLibrary blocked(blocker.fileName() + QStringLiteral("/Pictures"));
    EXPECT_EQ(authorize(blocked), Status::Denied);
    // A denied library also offers advice text for the user.
    EXPECT_FALSE(blocked.accessAdvice().isEmpty());
}

TEST_F(DesktopLibrary, AlbumsAreFoundByTheirExactTitleAndNeverMadeTwice)
{
    // These two decoys differ from the wanted title only in case or by a trailing word, so only an
    // exact, case-sensitive match passes.
    ASSERT_TRUE(QDir().mkpath(pictures() + QStringLiteral("/Kinvora tree")));
    ASSERT_TRUE(QDir().mkpath(pictures() + QStringLiteral("/Kinvora Tree Old")));
    DesktopPhotoLibrary library(pictures());
    EXPECT_TRUE(fetch(library, QStringLiteral("Kinvora Tree")).isEmpty());

    EXPECT_TRUE(create(library, QStringLiteral("Kinvora Tree")).ok());
    // A second create succeeds against the folder that already exists and makes no new one.
    EXPECT_TRUE(create(library, QStringLiteral("Kinvora Tree")).ok()) << "an existing album is the album";
    const QList<PhotoAlbum> found = fetch(library, QStringLiteral("Kinvora Tree"));
    ASSERT_EQ(found.size(), 1);
    // An album's identifier is the absolute path of its folder.
    EXPECT_EQ(found.first().identifier, QDir(pictures()).absoluteFilePath(QStringLiteral("Kinvora Tree")));
    // Three folders: the two decoys and the single album.
    EXPECT_EQ(QDir(pictures()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(DesktopLibrary, EachImageBecomesANewPngAndNoneIsReplaced)
{
    DesktopPhotoLibrary library(pictures());
    ASSERT_TRUE(create(library, QStringLiteral("Kinvora Tree")).ok());
    // value(0) gives a default album if nothing was found, so a failed fetch shows up later as a
    // failed save instead of a crash.
    const PhotoAlbum album = fetch(library, QStringLiteral("Kinvora Tree")).value(0);

    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(40, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    EXPECT_TRUE(add(library, album, red).ok());
    // Two saves within the same second get two names instead of the second overwriting the first.
    EXPECT_TRUE(add(library, album, blue).ok()) << "within the same second: a second name, not a replacement";

    // Hidden files are listed too, so a leftover temporary dotfile would raise the count above 2;
    // sorting by name keeps the order stable.
    const QFileInfoList files = QDir(album.identifier).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_EQ(files.size(), 2) << "no temporary file is left behind";
    QList<QRgb> colours;
    for (const QFileInfo& file : files) {
        // Each stored file's name starts with the album's title and a space.
        EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("Kinvora Tree ")))
            << file.fileName().toStdString();
        EXPECT_EQ(file.suffix(), QStringLiteral("png"));
        QImageReader reader(file.absoluteFilePath());
        EXPECT_EQ(reader.format(), QByteArray("png"));
        const QImage stored = reader.read();
        EXPECT_EQ(stored.size(), QSize(40, 20));
        // One pixel from each file tells which of the two images it holds.
        colours << stored.pixel(5, 5);
    }
    EXPECT_TRUE(colours.contains(QColor(Qt::red).rgb()));
    EXPECT_TRUE(colours.contains(QColor(Qt::blue).rgb()));
}

TEST_F(DesktopLibrary, AFreeNameNeverTakesAnExistingFile)
{
    ASSERT_TRUE(QDir().mkpath(pictures()));
    const QDateTime stamp(QDate(2026, 5, 1), QTime(14, 3, 7));
    // The name is the title, the stamp's date, and its time with dots as separators, ending in
    // .png.
    const QString first = DesktopPhotoLibrary::freeFileName(pictures(), stamp);
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Kinvora Tree 2026-05-01 14.03.07.png"));
    // An empty file is enough to make that name taken; the next call then puts " 2" before the
    // extension.
    QFile(first).open(QIODevice::WriteOnly);
    EXPECT_EQ(QFileInfo(DesktopPhotoLibrary::freeFileName(pictures(), stamp)).fileName(),
        QStringLiteral("Kinvora Tree 2026-05-01 14.03.07 2.png"));
}

TEST_F(DesktopLibrary, AnAlbumRemovedMeanwhileIsReportedMissing)
{
    DesktopPhotoLibrary library(pictures());
    ASSERT_TRUE(create(library, QStringLiteral("Kinvora Tree")).ok());
    const PhotoAlbum album = fetch(library, QStringLiteral("Kinvora Tree")).value(0);
    // The folder disappears between fetch and add; addImage must report AlbumMissing instead of
    // recreating it.
    ASSERT_TRUE(QDir(album.identifier).removeRecursively());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    EXPECT_EQ(add(library, album, image).error().kind, PhotoLibraryError::Kind::AlbumMissing);
}

TEST_F(DesktopLibrary, CallsReturnAtOnceAndAnswerOnTheCallersThread)
{
    DesktopPhotoLibrary library(pictures());
    // Set to the thread the callback runs on.
    std::optional<QThread*> answeredOn;
    library.fetchAlbums(QStringLiteral("Kinvora Tree"), &context,
        [&](const QList<PhotoAlbum>&) { answeredOn = QThread::currentThread(); });
    // Even a quick answer is not given inside fetchAlbums itself.
    EXPECT_FALSE(answeredOn.has_value()) << "the answer comes later, through the event loop";
    // The answer arrives on the main thread, where the context lives.
    EXPECT_EQ(wait(answeredOn), QCoreApplication::instance()->thread());
}

TEST_F(DesktopLibrary, ThePicturesFolderFollowsTheUsersDirectories)
{
    // The old values are kept so that the process environment, shared with the other tests, can be
    // put back.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    QDir().mkpath(home.path() + QStringLiteral("/.config"));
    QDir().mkpath(home.path() + QStringLiteral("/Bilder"));
    QFile dirs(home.path() + QStringLiteral("/.config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // A user-dirs file in the usual XDG format, with $HOME standing for the home folder.
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    dirs.close();

    // Constructed with no folder, the library works out the pictures folder from the user's
    // directories.
    DesktopPhotoLibrary library;
    const QString folder = library.picturesFolder();
    // Restored before the expectation, so a failed EXPECT_EQ still leaves the environment as it
    // was.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    EXPECT_EQ(folder, home.path() + QStringLiteral("/Bilder"));
}

TEST_F(DesktopLibrary, TheAlbumSavesIntoThePicturesFolderFromAFreshStart)
{
    DesktopPhotoLibrary library(pictures());
    // The album is set up on a library whose pictures folder does not exist yet, so the save has
    // to make both the folder and the album.
    CustomPhotoAlbum album(library);
    QImage image(30, 10, QImage::Format_RGB32);
    image.fill(qRgb(9, 99, 199));
    std::optional<PhotoLibraryOutcome> outcome;
    album.saveWithImage(image, [&](const PhotoLibraryOutcome& o) { outcome = o; });
    ASSERT_TRUE(wait(outcome).ok()) << why(*outcome);
    const QFileInfoList files = QDir(pictures() + QStringLiteral("/Kinvora Tree")).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // A pixel of the stored file must match the saved colour exactly.
    EXPECT_EQ(QImage(files.first().absoluteFilePath()).pixel(3, 3), qRgb(9, 99, 199));
}

TEST_F(DesktopLibrary, TheAlbumReportsAFolderItCannotWrite)
{
    // A file at the Pictures path keeps the pictures folder from ever being made.
    QFile blocker(home.path() + QStringLiteral("/Pictures"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DesktopPhotoLibrary library(pictures());
    CustomPhotoAlbum album(library);
    std::optional<PhotoLibraryOutcome> outcome;
    album.saveWithImage(
        QImage(4, 4, QImage::Format_RGB32), [&](const PhotoLibraryOutcome& o) { outcome = o; });
    const PhotoLibraryOutcome result = wait(outcome);
    EXPECT_EQ(result.error().kind, PhotoLibraryError::Kind::AccessDenied);
    // The message names the pictures folder, so the user can tell which folder to fix.
    EXPECT_TRUE(result.error().message.contains(pictures())) << "names the folder to fix";
}

// Something on the disk stands in the album's way, and is then moved away. Saves
// fail while it is there and are stored once it is gone, in the same session.
struct InTheWayRow {
    // Printed as the case's description through PrintTo.
    const char* name;
    bool albumMadeFirst; // the album was set up before the obstacle appeared
    const char* blocker; // a file put at this path under the home folder
    // The error kind every save must report while the blocker is there.
    PhotoLibraryError::Kind kind;
};

// Lets gtest print a row by its description instead of its raw bytes.
void PrintTo(const InTheWayRow& row, std::ostream* out)
{
    *out << row.name;
}

class DesktopAlbumInTheWay : public DesktopLibrary, public ::testing::WithParamInterface<InTheWayRow> {
protected:
    // Saves a 16 by 8 image of one colour and blocks until the album answers.
    PhotoLibraryOutcome save(CustomPhotoAlbum& album, QRgb color)
    {
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(color);
        std::optional<PhotoLibraryOutcome> outcome;
        album.saveWithImage(image, [&](const PhotoLibraryOutcome& o) { outcome = o; });
        return wait(outcome);
    }
};

TEST_P(DesktopAlbumInTheWay, SavesFailWhileItIsThereAndAreStoredOnceItIsGone)
{
    const InTheWayRow& row = GetParam();
    const QString albumFolder = pictures() + QStringLiteral("/Kinvora Tree");
    const QString blockerPath = home.path() + u'/' + QString::fromUtf8(row.blocker);
    // Makes the blocker's parent folders, then creates an empty file; QFile closes it on leaving
    // the lambda. The result is whether the file opened.
    auto block = [&] {
        QDir().mkpath(QFileInfo(blockerPath).absolutePath());
        QFile blocker(blockerPath);
        return blocker.open(QIODevice::WriteOnly);
    };
    // Either the album folder exists before the library starts, or the blocker is already in
    // place.
    if (row.albumMadeFirst)
        ASSERT_TRUE(QDir().mkpath(albumFolder));
    else
        ASSERT_TRUE(block()) << "in the way from the start";
    DesktopPhotoLibrary library(pictures());
    CustomPhotoAlbum album(library);
    // Set-up has to finish before the check; the album has an asset collection only when its
    // folder existed beforehand.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !album.isSettingUp(); }, 10000));
    EXPECT_EQ(album.assetCollection().has_value(), row.albumMadeFirst);
    // For the after-set-up row, the folder is swapped for a file of the same name.
    if (row.albumMadeFirst) {
        ASSERT_TRUE(QDir(albumFolder).removeRecursively());
        ASSERT_TRUE(block());
    }

    // Two failing saves, so that the first failure is shown not to change how the second is
    // reported.
    for (QRgb color : { qRgb(200, 0, 0), qRgb(201, 0, 0) }) {
        const PhotoLibraryOutcome failed = save(album, color);
        ASSERT_FALSE(failed.ok()) << "saved although something is in the way";
        EXPECT_EQ(failed.error().kind, row.kind) << why(failed);
    }

    // The blocker goes within the same session; the same album object must now store images
    // without being rebuilt.
    ASSERT_TRUE(QFile::remove(blockerPath));
    for (QRgb color : { qRgb(0, 120, 0), qRgb(0, 0, 220) }) {
        const PhotoLibraryOutcome stored = save(album, color);
        EXPECT_TRUE(stored.ok()) << why(stored);
    }
    const QFileInfoList files = QDir(albumFolder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    // Exactly the two later images: the blocked saves left no file behind.
    ASSERT_EQ(files.size(), 2);
    QList<QRgb> colours;
    for (const QFileInfo& file : files)
        colours << QImage(file.absoluteFilePath()).pixel(2, 2);
    EXPECT_TRUE(colours.contains(qRgb(0, 120, 0)));
    EXPECT_TRUE(colours.contains(qRgb(0, 0, 220)));
}

// One row for each way a file can block: at the album's path before set-up (Failed), at the
// pictures folder (AccessDenied), and at the album's path after set-up (Failed).
INSTANTIATE_TEST_SUITE_P(DesktopLibrary, DesktopAlbumInTheWay,
    ::testing::Values(InTheWayRow { "a file named like the album keeps it from being created", false,
                          "Pictures/Kinvora Tree", PhotoLibraryError::Kind::Failed },
        InTheWayRow { "a file where the pictures folder should be refuses access", false, "Pictures",
            PhotoLibraryError::Kind::AccessDenied },
        InTheWayRow { "the album is removed after set-up and a file takes its name", true,
            "Pictures/Kinvora Tree", PhotoLibraryError::Kind::Failed }),
    RowName());

TEST_F(DesktopLibrary, AnswersComeInTheOrderTheCallsWereMade)
{
    DesktopPhotoLibrary library(pictures());
    QStringList heard;
    // Three calls are made without waiting in between. Because the answers come in call order, the
    // second fetch sees the album that the create made.
    library.fetchAlbums(QStringLiteral("Kinvora Tree"), &context,
        [&](const QList<PhotoAlbum>& albums) { heard << QStringLiteral("fetch %1").arg(albums.size()); });
    library.createAlbum(QStringLiteral("Kinvora Tree"), &context,
        [&](const PhotoLibraryOutcome& outcome) { heard << (outcome.ok() ? "created" : "not created"); });
    library.fetchAlbums(QStringLiteral("Kinvora Tree"), &context,
        [&](const QList<PhotoAlbum>& albums) { heard << QStringLiteral("fetch %1").arg(albums.size()); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 3; }, 10000));
    EXPECT_EQ(heard, QStringList({ "fetch 0", "created", "fetch 1" }));
}

TEST_F(DesktopLibrary, NoAnswerReachesACallerThatIsGone)
{
    DesktopPhotoLibrary library(pictures());
    bool heard = false;
    {
        // Destroyed at the end of this block, before the event loop can deliver the fetch's
        // answer.
        QObject leaving;
        library.fetchAlbums(
            QStringLiteral("Kinvora Tree"), &leaving, [&](const QList<PhotoAlbum>&) { heard = true; });
    }
    // Lets the library finish the work already started before the next call is made.
    library.waitForDone();
    std::optional<QList<PhotoAlbum>> later;
    // A second fetch to a living context; by the time its answer is heard, the first answer would
    // have been delivered too.
    library.fetchAlbums(
        QStringLiteral("Kinvora Tree"), &context, [&](const QList<PhotoAlbum>& a) { later = a; });
    wait(later);
    EXPECT_FALSE(heard);
}

} // namespace
