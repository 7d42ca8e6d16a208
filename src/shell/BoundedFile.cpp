#include "shell/BoundedFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("BoundedFile", text);
}

QString systemMessage(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads until the end or one byte past the limit.
Result<BoundedFile::Contents> readAll(int fd, qint64 limit)
{
    BoundedFile::Contents contents;
    constexpr qint64 chunk = 1 << 16;
    for (;;) {
        const qint64 room = limit + 1 - contents.bytes.size();
        if (room <= 0)
            break;
        const qsizetype at = contents.bytes.size();
        contents.bytes.resize(at + qMin(room, chunk));
        const ssize_t got = ::read(fd, contents.bytes.data() + at, size_t(contents.bytes.size() - at));
        if (got < 0 && errno == EINTR) {
            contents.bytes.resize(at);
            continue;
        }
        if (got < 0) {
            const int error = errno;
            return Failure(systemMessage(error));
        }
        contents.bytes.resize(at + got);
        if (got == 0)
            break;
    }
    contents.overLimit = contents.bytes.size() > limit;
    return contents;
}

// What a path is when it is not something to read a family from; empty when it is.
QString refusal(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return systemMessage(EISDIR);
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return tr("a device, not a file");
    if (S_ISSOCK(status.st_mode))
        return tr("a socket, not a file");
    return {};
}

} // namespace

namespace BoundedFile {

Result<std::unique_ptr<QFile>> openRegular(const QString& path)
{
    if (isStandardInput(path))
        return std::unique_ptr<QFile>();
    // Looked at before it is opened: opening a pipe and closing it again could
    // leave its writer with nobody to write to. Whatever is not a regular file,
    // or cannot be looked at, is left to read() and its messages.
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::unique_ptr<QFile>();
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return Failure(systemMessage(error));
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failure(file->errorString());
    }
    return file;
}

Result<Contents> read(const QString& path, qint64 limit)
{
    if (isStandardInput(path))
        return readAll(STDIN_FILENO, limit);
    // Without blocking, so that opening a pipe with no writer does not wait for one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return Failure(systemMessage(error));
    }
    struct stat status;
    QString refused;
    if (::fstat(fd, &status) != 0)
        refused = systemMessage(errno);
    else
        refused = refusal(status);
    if (refused.isEmpty()) {
        // Reads may wait again: a pipe's writer is then given the time it needs.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        Result<Contents> contents = readAll(fd, limit);
        ::close(fd);
        return contents;
    }
    ::close(fd);
    return Failure(refused);
}

} // namespace BoundedFile
