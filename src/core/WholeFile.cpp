#include "core/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("WholeFile", text);
}

enum class Target { Missing, Regular, Stream, Other };

Target targetKind(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return Target::Missing;
    if (S_ISREG(info.st_mode))
        return Target::Regular;
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
        return Target::Stream;
    return Target::Other;
}

// Runs the producer and makes sure every byte it wrote reached the file: the last
// ones are still buffered, and a failure to store them shows only on the flush.
Result<void> produceInto(QFileDevice& file, const WholeFile::Producer& produce)
{
    errno = 0;
    if (auto produced = produce(file); !produced)
        return Failure(WholeFile::causeOf(file, produced.error()));
    const qint64 written = file.pos();
    errno = 0;
    if (file.error() != QFileDevice::NoError || !file.flush())
        return Failure(WholeFile::causeOf(file, file.errorString()));
    if (file.isSequential())
        return {};
    if (file.size() != written)
        return Failure(tr("only %1 of %2 bytes were stored").arg(file.size()).arg(written));
    return {};
}

Result<void> streamInto(const QString& path, const WholeFile::Producer& produce)
{
    QFile stream(path);
    errno = 0;
    if (!stream.open(QIODevice::WriteOnly))
        return Failure(WholeFile::causeOf(stream, stream.errorString()));
    return produceInto(stream, produce);
}

} // namespace

namespace WholeFile {

// A write that stored only part of its bytes leaves no reason ("Unknown error");
// writing the rest again fails at once and keeps the system's, and errno holds it
// when Qt has none.
QString causeOf(QIODevice& device, QString cause)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    if (file && file->error() != QFileDevice::NoError) {
        errno = 0;
        if (file->isOpen())
            file->flush();
        cause = file->errorString();
    }
    const int code = errno;
    if (code != 0 && (cause.isEmpty() || cause == QLatin1String("Unknown error")))
        cause = QString::fromLocal8Bit(std::strerror(code));
    return cause;
}

Result<void> store(const QString& path, const Producer& produce)
{
    switch (targetKind(path)) {
    case Target::Stream:
        return streamInto(path, produce);
    case Target::Other:
        return Failure(tr("it is not a regular file"));
    case Target::Missing:
    case Target::Regular:
        break;
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Failure(WholeFile::causeOf(file, file.errorString()));
    if (auto produced = produceInto(file, produce); !produced) {
        file.cancelWriting();
        return produced;
    }
    if (!file.commit())
        return Failure(file.errorString());
    return {};
}

Result<void> store(const QString& path, const QByteArray& bytes)
{
    return store(path, [&bytes](QIODevice& device) -> Result<void> {
        if (device.write(bytes) != bytes.size())
            return Failure(device.errorString());
        return {};
    });
}

Result<QString> storeNew(
    const QString& folder, const std::function<QString()>& nextName, const Producer& produce)
{
    // Written under a hidden temporary name and then renamed, so the folder never
    // shows a half-written file; the rename refuses to replace a file.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".kinvora-XXXXXX")));
    errno = 0;
    if (!file.open())
        return Failure(WholeFile::causeOf(file, file.errorString()));
    if (auto produced = produceInto(file, produce); !produced)
        return Failure(produced.error());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = nextName();
        if (file.rename(name)) {
            file.setAutoRemove(false);
            return name;
        }
        if (!QFileInfo::exists(name))
            return Failure(file.errorString());
    }
    return Failure(tr("no free file name was found"));
}

Result<void> write(const QString& path, const QByteArray& bytes, const QString& shownName)
{
    if (auto stored = store(path, bytes); !stored) {
        const QString shown = shownName.isEmpty() ? QDir::toNativeSeparators(path) : shownName;
        return Failure(tr("Could not write %1: %2").arg(shown, stored.error()));
    }
    return {};
}

} // namespace WholeFile
