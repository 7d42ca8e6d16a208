/*
 * Checks BoundedFile::read, which gives either the bytes of a path up to a limit, with a flag set
 * when there was more, or an error message. Regular files, pipes and named pipes are read.
 * Devices, folders, missing paths and symbolic link loops are refused, the last three with the
 * system's own error text.
 */
#include "shell/BoundedFile.h"

#include "support/CaseName.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

class BoundedFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Makes a named pipe that only the owner can read and write. A failure is recorded with the
    // errno text, but the path is still returned.
    QString fifo(const char* name) const
    {
        const QString p = path(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0) << std::strerror(errno);
        return p;
    }
};

TEST_F(BoundedFileTest, AFileIsReadWhole)
{
    QFile file(path("family.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"self\": \"Me\"}");
    file.close();
    const auto contents = BoundedFile::read(file.fileName(), 100);
    ASSERT_TRUE(contents.ok()) << contents.error().toStdString();
    EXPECT_EQ(contents->bytes, "{\"self\": \"Me\"}");
    EXPECT_FALSE(contents->overLimit);
}

// A pipe has no size to check first: reading itself must stop.
TEST_F(BoundedFileTest, APipeIsReadNoFurtherThanOneBytePastTheLimit)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const QByteArray text(3000, 'x'); // fits even a one-page pipe buffer: written before reading
    ASSERT_EQ(::write(ends[1], text.constData(), size_t(text.size())), text.size());
    ::close(ends[1]);
    // The read end is reached again through /dev/fd, so the pipe is read by path. With a limit of
    // 1000 and 3000 bytes waiting, reading stops at 1001: the one byte past the limit is what sets
    // overLimit.
    const auto contents = BoundedFile::read(QStringLiteral("/dev/fd/%1").arg(ends[0]), 1000);
    ::close(ends[0]);
    ASSERT_TRUE(contents.ok()) << contents.error().toStdString();
    EXPECT_TRUE(contents->overLimit);
    EXPECT_EQ(contents->bytes.size(), 1001);
}

TEST_F(BoundedFileTest, APipeWithNoWriterReadsAsEmptyInsteadOfWaiting)
{
    const QString p = fifo("silent");
    // The read runs on another thread, so that an open which blocks cannot hang the test itself.
    auto reading = std::async(std::launch::async, [&] { return BoundedFile::read(p, 100); });
    const bool finished = reading.wait_for(10s) == std::future_status::ready;
    if (!finished) {
        // Let the stuck reader go so that the test can end.
        const int fd = ::open(QFile::encodeName(p).constData(), O_WRONLY);
        ::close(fd);
    }
    // Asserted only after the rescue, because the destructor of a std::async future waits for its
    // thread to finish.
    ASSERT_TRUE(finished) << "opening a pipe with no writer blocked";
    const auto contents = reading.get();
    ASSERT_TRUE(contents.ok()) << contents.error().toStdString();
    EXPECT_TRUE(contents->bytes.isEmpty());
}

struct RefusedCase {
    const char* name;
    QString path;
    QString message;
};

class BoundedFileRefusal : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(BoundedFileRefusal, SaysWhatThePathIs)
{
    const auto contents = BoundedFile::read(GetParam().path, 100);
    ASSERT_FALSE(contents.ok()) << GetParam().name;
    EXPECT_EQ(contents.error().toStdString(), GetParam().message.toStdString());
}

// Both devices are refused before anything is read, so the endless stream of /dev/zero is never
// consumed. The folder and the missing file report strerror's text for EISDIR and ENOENT.
INSTANTIATE_TEST_SUITE_P(Paths, BoundedFileRefusal,
    ::testing::Values(RefusedCase { "an endless device", "/dev/zero", "a device, not a file" },
        RefusedCase { "an empty device", "/dev/null", "a device, not a file" },
        RefusedCase { "a folder", "/", QString::fromLocal8Bit(std::strerror(EISDIR)) },
        RefusedCase {
            "a missing file", "/nonexistent/family.json", QString::fromLocal8Bit(std::strerror(ENOENT)) }),
    RowName());

// Two links point at each other, so opening either one fails with ELOOP.
TEST_F(BoundedFileTest, ASymbolicLinkLoopIsToldInTheSystemsWords)
{
    const QString first = path("first"), second = path("second");
    ASSERT_TRUE(QFile::link(second, first));
    ASSERT_TRUE(QFile::link(first, second));
    const auto contents = BoundedFile::read(first, 100);
    ASSERT_FALSE(contents.ok());
    EXPECT_EQ(contents.error().toStdString(), std::strerror(ELOOP));
}

} // namespace
