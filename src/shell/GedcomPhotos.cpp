/*
 * Matches each person key's photo link from a GEDCOM file to a readable picture here, and records
 * both its absolute path and its path relative to the output folder. findFile tries the link as
 * given, then with backslashes turned to slashes, then only its last name, each relative to the
 * GEDCOM folder. Links that match no picture are counted into a single note that names the first
 * of them.
 */
#include "shell/GedcomPhotos.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace {

QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("GedcomPhotos", text, disambiguation, n);
}

// Example: "C:\Photos\ann.jpg" is tried as is, then as "C:/Photos/ann.jpg", then as "ann.jpg",
// which finds the picture if it lies beside the GEDCOM file.
QString findFile(const QString& link, const QDir& folder)
{
    QString path = link.trimmed();
    const QUrl url(path);
    if (url.isLocalFile())
        path = url.toLocalFile();
    QStringList candidates { path };
    if (path.contains(u'\\')) {
        QString slashes = path;
        slashes.replace(u'\\', u'/');
        candidates << slashes << QFileInfo(slashes).fileName();
    }
    for (const QString& candidate : candidates) {
        if (candidate.isEmpty())
            continue;
        const QFileInfo info(folder, candidate);
        // Only pictures: a link is no way to have any other file read.
        if (info.isFile() && info.isReadable()
            && !QImageReader::imageFormat(info.absoluteFilePath()).isEmpty())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return {};
}

} // namespace

GedcomPhotos GedcomPhotos::resolve(
    const QList<std::pair<QString, QString>>& links, const QDir& gedcomFolder, const QDir& outputFolder)
{
    GedcomPhotos photos;
    int missing = 0;
    QString firstMissing;
    for (const auto& [key, link] : links) {
        const QString file = findFile(link, gedcomFolder);
        if (file.isEmpty()) {
            // Only the first missing link is remembered, but the count covers all of them.
            if (missing++ == 0)
                firstMissing = link;
            continue;
        }
        photos.absolutePaths.insert(key, file);
        photos.relativePaths.insert(key, outputFolder.relativeFilePath(file));
    }
    if (missing > 0)
        photos.notes.append(
            tr("%n photo(s) the file links to are not on this computer and were left out (the "
               "first: %1).",
                "", missing)
                .arg(firstMissing));
    return photos;
}
