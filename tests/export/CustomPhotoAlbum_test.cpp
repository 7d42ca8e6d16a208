/*
 * Tests CustomPhotoAlbum against FakePhotoLibrary. A saved image must land in the one album with
 * the exact title. A save must wait while access is being asked and while the album is being
 * created. Each failure is reported with its reason, and saves work again once the cause is gone.
 * Every save goes through the Album fixture. It appends an empty outcome slot and passes a
 * callback that fills that slot, so a test holds a reference and polls it with QTest::qWaitFor
 * while the event loop runs the album's steps. ConsoleLines captures log lines, and two parameter
 * tables replay failure-then-recovery and restart runs.
 */
#include "export/CustomPhotoAlbum.h"
#include "support/CaseName.h"
#include "support/fakes/FakePhotoLibrary.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The reason a save failed, for the test's report.
std::string why(const PhotoLibraryOutcome& outcome)
{
    // error() is read only when the outcome is not ok, so a success reports an empty reason.
    return outcome.ok() ? std::string() : outcome.error().message.toStdString();
}

using Status = PhotoLibrary::AuthorizationStatus;

QImage picture(QRgb color)
{
    // Tests tell stored images apart by pixel(0, 0), so each picture is one solid colour.
    QImage image(12, 6, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Console lines written while it lives.
class ConsoleLines {
public:
    // The handler must be a plain function pointer, so the capture-less lambda writes to the
    // static list. Every message type is captured. The destructor puts back whichever handler was
    // installed before.
    ConsoleLines()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& line) { s_lines << line; });
    }
    ~ConsoleLines() { qInstallMessageHandler(m_previous); }
    const QStringList& lines() const { return s_lines; }

private:
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

class Album : public ::testing::Test {
protected:
    // Saves and remembers how the save ended.
    std::optional<PhotoLibraryOutcome>& save(CustomPhotoAlbum& album, QRgb color = qRgb(200, 10, 10))
    {
        // A deque keeps references to existing elements valid when emplace_back adds more. So a
        // reference returned by an earlier save still points at its slot after later saves. The
        // callback captures the index and writes to outcomes[index].
        outcomes.emplace_back(std::nullopt);
        const size_t index = outcomes.size() - 1;
        album.saveWithImage(
            picture(color), [this, index](const PhotoLibraryOutcome& outcome) { outcomes[index] = outcome; });
        return outcomes[index];
    }
    int albumsTitled(const QString& title) const
    {
        int count = 0;
        for (const PhotoAlbum& album : library.albums())
            count += album.title == title;
        return count;
    }

    FakePhotoLibrary library;
    std::deque<std::optional<PhotoLibraryOutcome>> outcomes;
};

TEST_F(Album, AnExistingAlbumIsReusedAndTheFirstSaveStoresTheImage)
{
    library.setAuthorizationStatus(Status::Authorized);
    library.addAlbum(QStringLiteral("Kinvora Tree"));
    CustomPhotoAlbum album(library);
    auto& outcome = save(album, qRgb(1, 2, 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->ok()) << why(*outcome);
    ASSERT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), 1);
    EXPECT_EQ(library.images(QStringLiteral("Kinvora Tree")).first().pixel(0, 0), qRgb(1, 2, 3));
    // No createAlbum call is logged, so the album that was already there received the image.
    EXPECT_FALSE(library.calls().contains(QStringLiteral("createAlbum Kinvora Tree")));
    EXPECT_EQ(albumsTitled(QStringLiteral("Kinvora Tree")), 1) << "reused, never duplicated";
}

TEST_F(Album, OnlyTheExactTitleIsTheAlbum)
{
    library.setAuthorizationStatus(Status::Authorized);
    // Near misses in case, a trailing space, and a suffix. None of them may receive the image, so
    // a new album with the exact title is created.
    for (const char* other : { "Kinvora tree", "Kinvora Tree ", "Kinvora Tree Old", "kinvora tree" })
        library.addAlbum(QString::fromUtf8(other));
    CustomPhotoAlbum album(library);
    auto& outcome = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->ok());
    EXPECT_EQ(albumsTitled(QStringLiteral("Kinvora Tree")), 1)
        << "created, since no album had the exact title";
    EXPECT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), 1);
    for (const char* other : { "Kinvora tree", "Kinvora Tree ", "Kinvora Tree Old", "kinvora tree" })
        EXPECT_TRUE(library.images(QString::fromUtf8(other)).isEmpty()) << other;
}

TEST_F(Album, FirstStartKeepsTheSaveUntilAccessIsGrantedAndTheAlbumExists)
{
    ConsoleLines console;
    // Prompts stay open until answerPrompt, so the save must stay pending with no outcome while
    // both requests wait.
    library.setAnswersLater(true);
    CustomPhotoAlbum album(library);
    auto& outcome = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return library.waitingPrompts() == 2; }))
        << "both requests are made while access is not yet decided";
    EXPECT_FALSE(outcome.has_value()) << "nothing is confirmed while the user has not answered";
    EXPECT_EQ(album.pendingSaves(), 1);
    EXPECT_EQ(library.prompts(), 2) << "both requests are made while access is not yet decided";

    // A single answer releases both waiting requests. The queued save is then written, and the
    // logged retry line shows the creation was tried again.
    library.answerPrompt(Status::Authorized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->ok()) << why(*outcome);
    EXPECT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), 1)
        << "the early save is written, not dropped";
    EXPECT_EQ(albumsTitled(QStringLiteral("Kinvora Tree")), 1);
    EXPECT_TRUE(console.lines().contains(QStringLiteral("trying again to create the album")));
}

TEST_F(Album, ASaveMadeWhileTheAlbumIsBeingCreatedIsWrittenOnceItExists)
{
    library.setAuthorizationStatus(Status::Authorized);
    // The creation is held open, so both saves arrive while the album is still being made. One
    // held creation means the second save did not start another.
    library.setHoldsCreations(true);
    CustomPhotoAlbum album(library);
    auto& first = save(album, qRgb(10, 0, 0));
    auto& second = save(album, qRgb(20, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return library.heldCreations() == 1; }));
    EXPECT_FALSE(first.has_value()) << "no confirmation before the album exists";
    EXPECT_EQ(album.pendingSaves(), 2);
    library.finishCreations();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.has_value() && second.has_value(); }));
    EXPECT_TRUE(first->ok());
    EXPECT_TRUE(second->ok());
    const QList<QImage> stored = library.images(QStringLiteral("Kinvora Tree"));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].pixel(0, 0), qRgb(10, 0, 0)) << "in the order asked for";
    EXPECT_EQ(stored[1].pixel(0, 0), qRgb(20, 0, 0));
    // One createAlbum for two saves, which were written in the order they were asked for.
    EXPECT_EQ(library.calls().count(QStringLiteral("createAlbum Kinvora Tree")), 1);
}

TEST_F(Album, DeniedAccessIsReportedForEverySaveAndNoAlbumIsMade)
{
    ConsoleLines console;
    library.setPromptAnswer(Status::Denied);
    CustomPhotoAlbum album(library);
    auto& first = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.has_value(); }));
    // The message carries the fake's advice on how to allow access. The second save is refused as
    // well, and no album is ever created.
    EXPECT_EQ(first->error().kind, PhotoLibraryError::Kind::AccessDenied);
    EXPECT_TRUE(first->error().message.contains(library.accessAdvice())) << "says how to allow it";
    EXPECT_TRUE(console.lines().contains(
        QStringLiteral("should really prompt the user to let them know it's failed")));

    auto& second = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.has_value(); }));
    EXPECT_EQ(second->error().kind, PhotoLibraryError::Kind::AccessDenied);
    EXPECT_TRUE(library.albums().isEmpty());
}

TEST_F(Album, AccessGivenAfterARefusalLetsTheNextSaveThrough)
{
    library.setAuthorizationStatus(Status::Denied);
    CustomPhotoAlbum album(library);
    auto& refused = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.has_value(); }));
    EXPECT_FALSE(refused->ok());

    // The earlier refusal is not kept: once the status is Authorized, the next save goes through.
    library.setAuthorizationStatus(Status::Authorized);
    auto& stored = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored.has_value(); }));
    EXPECT_TRUE(stored->ok()) << why(*stored);
    EXPECT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), 1);
}

TEST_F(Album, AFailedCreationIsReportedWithItsReason)
{
    ConsoleLines console;
    library.setAuthorizationStatus(Status::Authorized);
    library.setCreationError(QStringLiteral("disk full"));
    CustomPhotoAlbum album(library);
    auto& outcome = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->ok());
    EXPECT_TRUE(outcome->error().message.contains(QStringLiteral("disk full")));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("error disk full")));
    // After a failed creation, assetCollection stays empty instead of holding a half-made album.
    EXPECT_FALSE(album.assetCollection().has_value());
}

TEST_F(Album, AFailedWriteIsReportedWithItsReason)
{
    library.setAuthorizationStatus(Status::Authorized);
    library.addAlbum(QStringLiteral("Kinvora Tree"));
    library.setWriteError(QStringLiteral("the library is busy"));
    CustomPhotoAlbum album(library);
    auto& outcome = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->ok());
    EXPECT_TRUE(outcome->error().message.contains(QStringLiteral("the library is busy")));
}

TEST_F(Album, AnAlbumRemovedAfterSetUpIsCreatedAgainForTheSave)
{
    library.setAuthorizationStatus(Status::Authorized);
    library.addAlbum(QStringLiteral("Kinvora Tree"));
    CustomPhotoAlbum album(library);
    // Waits until set-up has found the existing album, so the later removal happens after the
    // album object holds it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return album.assetCollection().has_value(); }));
    const PhotoAlbum before = *album.assetCollection();

    library.removeAlbums(QStringLiteral("Kinvora Tree"));
    auto& outcome = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->ok()) << why(*outcome);
    EXPECT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), 1);
    ASSERT_TRUE(album.assetCollection().has_value());
    // A new identifier shows that the save created a replacement album rather than writing into
    // the removed one.
    EXPECT_NE(album.assetCollection()->identifier, before.identifier);
}

TEST_F(Album, AnAlbumRemovedThatCannotBeCreatedAgainIsReported)
{
    library.setAuthorizationStatus(Status::Authorized);
    library.addAlbum(QStringLiteral("Kinvora Tree"));
    CustomPhotoAlbum album(library);
    ASSERT_TRUE(QTest::qWaitFor([&] { return album.assetCollection().has_value(); }));

    library.removeAlbums(QStringLiteral("Kinvora Tree"));
    library.setCreationError(QStringLiteral("read-only library"));
    auto& outcome = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->ok());
    EXPECT_TRUE(outcome->error().message.contains(QStringLiteral("read-only library")));
}

// A failure met by a save, and its cause gone again. Every save after the cause is
// gone must be stored: an album left "setting up" after a failure silently keeps
// every later save waiting.
struct AfterFailureRow {
    const char* name;
    void (*prepare)(FakePhotoLibrary&); // the library before the album is made
    void (*breakIt)(FakePhotoLibrary&); // once set-up has ended
    void (*mendIt)(FakePhotoLibrary&);
    PhotoLibraryError::Kind kind;
    const char* reason; // in the failure's message
    int creations; // album creations asked for in all
};

// googletest prints a parameter with PrintTo when one is found, so failure reports show the row's
// name instead of its bytes.
void PrintTo(const AfterFailureRow& row, std::ostream* out)
{
    *out << row.name;
}

// Combines the Album fixture with a row parameter, so save() and the outcome deque work for the
// table-driven test.
class AlbumAfterFailure : public Album, public ::testing::WithParamInterface<AfterFailureRow> { };

TEST_P(AlbumAfterFailure, FailsEachSaveWhileBrokenAndStoresEverySaveOnceMended)
{
    const AfterFailureRow& row = GetParam();
    row.prepare(library);
    CustomPhotoAlbum album(library);
    // The break is applied only after set-up has ended, whether it succeeded or failed, so it
    // cannot race with set-up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !album.isSettingUp(); }));
    row.breakIt(library);

    // Twice while broken: the second is answered too, with the same reason.
    for (QRgb color : { qRgb(90, 0, 0), qRgb(91, 0, 0) }) {
        auto& failed = save(album, color);
        ASSERT_TRUE(QTest::qWaitFor([&] { return failed.has_value(); })) << "a save while broken is answered";
        ASSERT_FALSE(failed->ok());
        EXPECT_EQ(failed->error().kind, row.kind) << why(*failed);
        EXPECT_TRUE(failed->error().message.contains(QString::fromUtf8(row.reason))) << why(*failed);
        EXPECT_FALSE(album.isSettingUp()) << "set-up ends with the failure";
    }

    row.mendIt(library);
    // Twice once mended, with different pictures: both stored, in order.
    for (QRgb color : { qRgb(0, 150, 0), qRgb(0, 0, 250) }) {
        auto& stored = save(album, color);
        ASSERT_TRUE(QTest::qWaitFor([&] { return stored.has_value(); }))
            << "a save after the cause is gone is answered";
        EXPECT_TRUE(stored->ok()) << why(*stored);
    }
    const QList<QImage> images = library.images(QStringLiteral("Kinvora Tree"));
    // Exactly the two mended saves were stored; the failed ones left nothing.
    ASSERT_EQ(images.size(), 2) << "nothing of the failed saves was stored";
    EXPECT_EQ(images[0].pixel(0, 0), qRgb(0, 150, 0));
    EXPECT_EQ(images[1].pixel(0, 0), qRgb(0, 0, 250));
    EXPECT_EQ(albumsTitled(QStringLiteral("Kinvora Tree")), 1);
    EXPECT_EQ(library.calls().count(QStringLiteral("createAlbum Kinvora Tree")), row.creations);
    // No save stays queued after all four have been answered.
    EXPECT_EQ(album.pendingSaves(), 0);
}

// In the first three rows the cause is already in place at set-up, so breakIt does nothing. In the
// last two, set-up succeeds and the break comes afterwards. creations is 0 in the busy-library row
// because the album already exists there and only writing fails.
INSTANTIATE_TEST_SUITE_P(Album, AlbumAfterFailure,
    ::testing::Values(
        AfterFailureRow { "the album cannot be created until the disk has room again",
            [](FakePhotoLibrary& l) {
                l.setAuthorizationStatus(Status::Authorized);
                l.setCreationError(QStringLiteral("disk full"));
            },
            [](FakePhotoLibrary&) {}, [](FakePhotoLibrary& l) { l.setCreationError(QString()); },
            PhotoLibraryError::Kind::Failed, "disk full", 4 },
        AfterFailureRow { "the user refuses access at the prompt and allows it later in the settings",
            [](FakePhotoLibrary& l) { l.setPromptAnswer(Status::Denied); }, [](FakePhotoLibrary&) {},
            [](FakePhotoLibrary& l) { l.setAuthorizationStatus(Status::Authorized); },
            PhotoLibraryError::Kind::AccessDenied, "Allow access in the settings.", 1 },
        AfterFailureRow { "access is restricted and then lifted",
            [](FakePhotoLibrary& l) { l.setAuthorizationStatus(Status::Restricted); },
            [](FakePhotoLibrary&) {},
            [](FakePhotoLibrary& l) { l.setAuthorizationStatus(Status::Authorized); },
            PhotoLibraryError::Kind::AccessDenied, "Allow access in the settings.", 1 },
        AfterFailureRow { "writing fails while the library is busy and works once it is free",
            [](FakePhotoLibrary& l) {
                l.setAuthorizationStatus(Status::Authorized);
                l.addAlbum(QStringLiteral("Kinvora Tree"));
            },
            [](FakePhotoLibrary& l) { l.setWriteError(QStringLiteral("the library is busy")); },
            [](FakePhotoLibrary& l) { l.setWriteError(QString()); }, PhotoLibraryError::Kind::Failed,
            "the library is busy", 0 },
        AfterFailureRow { "the album is removed and cannot be made again until the library is writable",
            [](FakePhotoLibrary& l) {
                l.setAuthorizationStatus(Status::Authorized);
                l.addAlbum(QStringLiteral("Kinvora Tree"));
            },
            [](FakePhotoLibrary& l) {
                l.removeAlbums(QStringLiteral("Kinvora Tree"));
                l.setCreationError(QStringLiteral("read-only library"));
            },
            [](FakePhotoLibrary& l) { l.setCreationError(QString()); }, PhotoLibraryError::Kind::Failed,
            "read-only library", 3 }),
    RowName());

TEST_F(Album, SavesWaitingWhenTheCreationFailsAreAllToldAndTheNextSaveTriesAgain)
{
    library.setAuthorizationStatus(Status::Authorized);
    library.setHoldsCreations(true);
    // The creation is both held and failing, so all three saves queue behind the same attempt.
    library.setCreationError(QStringLiteral("disk full"));
    CustomPhotoAlbum album(library);
    auto& first = save(album, qRgb(1, 0, 0));
    auto& second = save(album, qRgb(2, 0, 0));
    auto& third = save(album, qRgb(3, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return library.heldCreations() == 1; }));
    // Finishing the held creation must answer all three waiting saves with its failure.
    library.finishCreations();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first && second && third; }));
    for (const auto* outcome : { &first, &second, &third })
        EXPECT_TRUE(!(*outcome)->ok() && (*outcome)->error().message.contains(QStringLiteral("disk full")));

    library.setCreationError(QString());
    auto& later = save(album, qRgb(4, 0, 0));
    // After the error is cleared, the next save starts a new held creation instead of reusing the
    // failed one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return library.heldCreations() == 1; })) << "created again";
    library.finishCreations();
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.has_value(); }));
    EXPECT_TRUE(later->ok()) << why(*later);
    ASSERT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), 1);
    // Only the later save is stored, because the three failed saves were not kept for a retry.
    EXPECT_EQ(library.images(QStringLiteral("Kinvora Tree")).first().pixel(0, 0), qRgb(4, 0, 0));
}

// A restart is a new album object on the library the last one left behind.
struct RestartRow {
    const char* name;
    const char* creationError; // of the first run; gone at the restart
    int firstRunImages;
};

void PrintTo(const RestartRow& row, std::ostream* out)
{
    *out << row.name;
}

class AlbumAfterRestart : public Album, public ::testing::WithParamInterface<RestartRow> { };

TEST_P(AlbumAfterRestart, FindsTheAlbumTheLastRunLeftAndNeverMakesASecond)
{
    library.setAuthorizationStatus(Status::Authorized);
    library.setCreationError(QString::fromUtf8(GetParam().creationError));
    {
        CustomPhotoAlbum firstRun(library);
        for (QRgb color : { qRgb(7, 0, 0), qRgb(8, 0, 0), qRgb(9, 0, 0) }) {
            auto& outcome = save(firstRun, color);
            ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
        }
    }
    ASSERT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), GetParam().firstRunImages);
    const int creationsBefore = int(library.calls().count(QStringLiteral("createAlbum Kinvora Tree")));

    library.setCreationError(QString());
    CustomPhotoAlbum restarted(library);
    auto& outcome = save(restarted, qRgb(0, 0, 77));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->ok()) << why(*outcome);
    const QList<QImage> images = library.images(QStringLiteral("Kinvora Tree"));
    ASSERT_EQ(images.size(), GetParam().firstRunImages + 1);
    EXPECT_EQ(images.last().pixel(0, 0), qRgb(0, 0, 77));
    EXPECT_EQ(albumsTitled(QStringLiteral("Kinvora Tree")), 1);
    // The first row stored 3 images, so the restart must find that album and create none. In the
    // second row every creation failed with 0 images, so exactly 1 creation is expected.
    EXPECT_EQ(library.calls().count(QStringLiteral("createAlbum Kinvora Tree")) - creationsBefore,
        GetParam().firstRunImages > 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Album, AlbumAfterRestart,
    ::testing::Values(RestartRow { "after a run that made the album and saved three pictures", "", 3 },
        RestartRow { "after a run whose every creation failed", "disk full", 0 }),
    RowName());

TEST(SharedAlbum, IsMadeOnceEvenWhenFirstUsedFromSeveralThreads)
{
    // The shared album keeps its library for the whole process.
    static FakePhotoLibrary* library = new FakePhotoLibrary;
    library->setAuthorizationStatus(Status::Authorized);

    // Every thread spins until go is set, so all eight call sharedInstance at nearly the same
    // moment, racing on first use.
    std::atomic<bool> go = false;
    std::vector<CustomPhotoAlbum*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&, i] {
            while (!go)
                std::this_thread::yield();
            seen[i] = &CustomPhotoAlbum::sharedInstance();
        });
    }
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    for (CustomPhotoAlbum* album : seen)
        EXPECT_EQ(album, seen.front());
    // The instance was first reached from worker threads, yet it belongs to the main thread, where
    // its callbacks run.
    EXPECT_EQ(seen.front()->thread(), QCoreApplication::instance()->thread())
        << "it answers on the main thread";
    EXPECT_EQ(&CustomPhotoAlbum::sharedInstance(), seen.front());

    std::optional<PhotoLibraryOutcome> outcome;
    CustomPhotoAlbum::sharedInstance().saveWithImage(
        picture(qRgb(5, 5, 5)), [&](const PhotoLibraryOutcome& o) { outcome = o; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->ok());
    // Only one createAlbum is logged, showing that the eight concurrent first uses set up a single
    // album.
    EXPECT_EQ(library->calls().count(QStringLiteral("createAlbum Kinvora Tree")), 1) << "set up once";
}

} // namespace
