#include "shell/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("WholeFile", text);
}

} // namespace

namespace WholeFile {

Result<void> write(const QString& path, const QByteArray& bytes, const QString& shownName)
{
    const QString shown = shownName.isEmpty() ? QDir::toNativeSeparators(path) : shownName;
    QSaveFile file(path);
    errno = 0;
    auto failed = [&](QString cause) {
        // A failed flush leaves Qt without a reason; the system's is the one to tell.
        const int code = errno;
        if (code != 0 && (cause.isEmpty() || cause == QLatin1String("Unknown error")))
            cause = QString::fromLocal8Bit(std::strerror(code));
        file.cancelWriting();
        return Failure(tr("Could not write %1: %2").arg(shown, cause));
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    if (file.write(bytes) != bytes.size())
        return failed(file.errorString());
    // The last bytes are still buffered: a failure to store them shows only here.
    // commit() would write them too without reporting it, and go on to replace the file.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    if (file.size() != bytes.size())
        return failed(tr("only %1 of %2 bytes were stored").arg(file.size()).arg(bytes.size()));
    if (!file.commit())
        return Failure(tr("Could not write %1: %2").arg(shown, file.errorString()));
    return {};
}

} // namespace WholeFile
