#include "export/CustomPhotoAlbum.h"
#include "platform/services/FakePhotoLibrary.h"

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
    return outcome.ok() ? std::string() : outcome.error().message.toStdString();
}

using Status = PhotoLibrary::AuthorizationStatus;

QImage picture(QRgb color)
{
    QImage image(12, 6, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Console lines written while it lives.
class ConsoleLines {
public:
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
        outcomes.emplace_back(std::nullopt);
        const size_t index = outcomes.size() - 1;
        album.saveWithImage(
            picture(color), [this, index](const PhotoLibraryOutcome& outcome) { outcomes[index] = outcome; });
        return outcomes[index];
    }
    void settle(int milliseconds = 20) { QTest::qWait(milliseconds); }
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
    EXPECT_FALSE(library.calls().contains(QStringLiteral("createAlbum Kinvora Tree")));
    EXPECT_EQ(albumsTitled(QStringLiteral("Kinvora Tree")), 1) << "reused, never duplicated";
}

TEST_F(Album, OnlyTheExactTitleIsTheAlbum)
{
    library.setAuthorizationStatus(Status::Authorized);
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
    library.setAnswersLater(true);
    CustomPhotoAlbum album(library);
    auto& outcome = save(album);
    settle();
    EXPECT_FALSE(outcome.has_value()) << "nothing is confirmed while the user has not answered";
    EXPECT_EQ(album.pendingSaves(), 1);
    EXPECT_EQ(library.prompts(), 2) << "both requests are made while access is not yet decided";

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
    library.setCreationDelay(80);
    CustomPhotoAlbum album(library);
    auto& first = save(album, qRgb(10, 0, 0));
    auto& second = save(album, qRgb(20, 0, 0));
    settle(30);
    EXPECT_FALSE(first.has_value()) << "no confirmation before the album exists";
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.has_value() && second.has_value(); }));
    EXPECT_TRUE(first->ok());
    EXPECT_TRUE(second->ok());
    const QList<QImage> stored = library.images(QStringLiteral("Kinvora Tree"));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].pixel(0, 0), qRgb(10, 0, 0)) << "in the order asked for";
    EXPECT_EQ(stored[1].pixel(0, 0), qRgb(20, 0, 0));
    EXPECT_EQ(library.calls().count(QStringLiteral("createAlbum Kinvora Tree")), 1);
}

TEST_F(Album, DeniedAccessIsReportedForEverySaveAndNoAlbumIsMade)
{
    ConsoleLines console;
    library.setPromptAnswer(Status::Denied);
    CustomPhotoAlbum album(library);
    auto& first = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.has_value(); }));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return album.assetCollection().has_value(); }));
    const PhotoAlbum before = *album.assetCollection();

    library.removeAlbums(QStringLiteral("Kinvora Tree"));
    auto& outcome = save(album);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->ok()) << why(*outcome);
    EXPECT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), 1);
    ASSERT_TRUE(album.assetCollection().has_value());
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

TEST(SharedAlbum, IsMadeOnceEvenWhenFirstUsedFromSeveralThreads)
{
    // The shared album keeps its library for the whole process.
    static FakePhotoLibrary* library = new FakePhotoLibrary;
    library->setAuthorizationStatus(Status::Authorized);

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
    EXPECT_EQ(seen.front()->thread(), QCoreApplication::instance()->thread())
        << "it answers on the main thread";
    EXPECT_EQ(&CustomPhotoAlbum::sharedInstance(), seen.front());

    std::optional<PhotoLibraryOutcome> outcome;
    CustomPhotoAlbum::sharedInstance().saveWithImage(
        picture(qRgb(5, 5, 5)), [&](const PhotoLibraryOutcome& o) { outcome = o; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->ok());
    EXPECT_EQ(library->calls().count(QStringLiteral("createAlbum Kinvora Tree")), 1) << "set up once";
}

} // namespace
