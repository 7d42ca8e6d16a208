/*
 * Serves a photo library from folders. Each request reads the pictures folder on the calling
 * thread and runs its work on m_queue, whose single thread takes requests in order. runLater then
 * hands the result to the handler on the context's thread. Albums are subfolders found by exact
 * name and identified by their absolute path, which addImage later writes into. Only
 * requestAuthorization changes the object's state, writing the status that authorizationStatus()
 * reads from any thread.
 */
#include "platform/services/DesktopPhotoLibrary.h"
#include "platform/services/ImageFileWriter.h"
#include "platform/services/LaterAnswer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("DesktopPhotoLibrary", text);
}

// The folder can be written, or the nearest folder that exists above it can, so it
// can be made.
bool canWriteFolder(const QString& path)
{
    // Climbs to the nearest folder that exists: for a missing Pictures/new under a writable
    // Pictures the answer is true. Reaching the root, whose parent is itself, without finding one
    // gives false.
    QFileInfo info(path);
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            return false;
        info = QFileInfo(parent);
    }
    return info.isDir() && info.isWritable();
}

QList<PhotoAlbum> albumsTitled(const QString& folder, const QString& title)
{
    // Listed and compared exactly: a case-insensitive file system must not make
    // "kinvora tree" count as the album.
    QList<PhotoAlbum> albums;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // A missing folder lists nothing, so the result is then empty.
        if (entry.fileName() == title)
            albums.append(PhotoAlbum { entry.absoluteFilePath(), title });
    }
    return albums;
}

PhotoLibraryOutcome writeNewPicture(const QString& folder, const QImage& image)
{
    // Checked at each save, since the album folder can be removed after it was fetched.
    if (!QFileInfo(folder).isDir())
        return Failure(PhotoLibraryError {
            PhotoLibraryError::Kind::AlbumMissing, tr("The album folder %1 no longer exists.").arg(folder) });
    const Result<QString> stored = WholeFile::storeNew(
        folder, [&folder] { return DesktopPhotoLibrary::freeFileName(folder, QDateTime::currentDateTime()); },
        ImageFileWriter::png(image));
    if (!stored)
        return Failure(PhotoLibraryError {
            PhotoLibraryError::Kind::Failed, tr("Could not write the picture: %1").arg(stored.error()) });
    return PhotoLibraryOutcome();
}

} // namespace

DesktopPhotoLibrary::DesktopPhotoLibrary(const QString& picturesFolder)
    : m_picturesFolder(picturesFolder)
{
    // One thread makes the pool a serial queue: a createAlbum queued before an addImage has
    // finished when the save starts.
    m_queue.setMaxThreadCount(1);
}

DesktopPhotoLibrary::~DesktopPhotoLibrary()
{
    // Queued work can capture this (requestAuthorization does), so the object waits for it before
    // it goes.
    m_queue.waitForDone();
}

QString DesktopPhotoLibrary::picturesFolder() const
{
    if (!m_picturesFolder.isEmpty())
        return m_picturesFolder;
    // Looked up again at each call, so a change of the user's pictures folder is followed.
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString DesktopPhotoLibrary::accessAdvice() const
{
    return tr("Make sure the pictures folder %1 exists and you may write to it, then save again.")
        .arg(picturesFolder());
}

void DesktopPhotoLibrary::waitForDone()
{
    m_queue.waitForDone();
}

QString DesktopPhotoLibrary::freeFileName(const QString& folder, const QDateTime& stamp)
{
    const QString stem = QStringLiteral("%1/Kinvora Tree %2")
                             .arg(folder, stamp.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")));
    QString name = stem + QStringLiteral(".png");
    // Example: when the stem's ".png" and " 2.png" both exist, the loop stops at " 3.png".
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = QStringLiteral("%1 %2.png").arg(stem).arg(number);
    return name;
}

void DesktopPhotoLibrary::requestAuthorization(QObject* context, AuthorizationHandler handler)
{
    // Read on the caller's thread and captured by value, so the worker gets a fixed path.
    const QString folder = picturesFolder();
    runLater(
        &m_queue,
        [this, folder] {
            const AuthorizationStatus status
                = canWriteFolder(folder) ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
            // Stored atomically so authorizationStatus() on another thread sees the answer.
            m_status = status;
            return status;
        },
        context, std::move(handler));
}

void DesktopPhotoLibrary::fetchAlbums(const QString& title, QObject* context, AlbumsHandler handler)
{
    const QString folder = picturesFolder();
    runLater(
        &m_queue, [folder, title] { return albumsTitled(folder, title); }, context, std::move(handler));
}

void DesktopPhotoLibrary::createAlbum(const QString& title, QObject* context, OutcomeHandler handler)
{
    const QString folder = picturesFolder();
    runLater(
        &m_queue,
        [folder, title]() -> PhotoLibraryOutcome {
            // An album of that title that exists already is the album: never a second one.
            if (title.isEmpty() || title.contains(u'/') || title == QLatin1String(".")
                || title == QLatin1String(".."))
                return Failure(PhotoLibraryError {
                    PhotoLibraryError::Kind::Failed, tr("\"%1\" is not an album title.").arg(title) });
            // mkpath succeeds for a folder that already exists, so an existing album is reused as
            // it is.
            if (!QDir().mkpath(folder + u'/' + title))
                return Failure(PhotoLibraryError { PhotoLibraryError::Kind::Failed,
                    tr("Could not create the folder \"%1\" in %2.").arg(title, folder) });
            return PhotoLibraryOutcome();
        },
        context, std::move(handler));
}

void DesktopPhotoLibrary::addImage(
    const PhotoAlbum& album, const QImage& image, QObject* context, OutcomeHandler handler)
{
    // The album's identifier is the folder path albumsTitled gave it.
    const QString folder = album.identifier;
    runLater(
        &m_queue, [folder, image] { return writeNewPicture(folder, image); }, context, std::move(handler));
}
