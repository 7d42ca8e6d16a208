#include "export/CustomPhotoAlbum.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

namespace {

using Status = PhotoLibrary::AuthorizationStatus;

} // namespace

CustomPhotoAlbum& CustomPhotoAlbum::sharedInstance()
{
    // Never destroyed: the library may still answer while the process ends.
    static CustomPhotoAlbum* instance = new CustomPhotoAlbum(PhotoLibrary::current());
    return *instance;
}

CustomPhotoAlbum::CustomPhotoAlbum(PhotoLibrary& library, QObject* parent)
    : QObject(parent)
    , m_library(library)
{
    // First used from a worker thread: the album still belongs to the main thread,
    // where saves are asked for and the library answers.
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && !parent && thread() != app->thread()) {
        moveToThread(app->thread());
        m_settingUp = true; // a save asked for before init runs waits for it
        QMetaObject::invokeMethod(this, &CustomPhotoAlbum::init, Qt::QueuedConnection);
        return;
    }
    init();
}

void CustomPhotoAlbum::init()
{
    m_assetCollection.reset();
    m_settingUp = true;
    fetchAssetCollectionForAlbum([this](std::optional<PhotoAlbum> album) {
        if (album) {
            setAlbum(*album);
            return;
        }
        // On a first start access is not yet asked at either read: the first request
        // is still unanswered when the second is made, and the second one's answer decides.
        if (m_library.authorizationStatus() != Status::Authorized)
            m_library.requestAuthorization(this, [](Status) {});
        if (m_library.authorizationStatus() == Status::Authorized)
            createAlbum();
        else
            m_library.requestAuthorization(
                this, [this](Status status) { requestAuthorizationHandlerWithStatus(status); });
    });
}

void CustomPhotoAlbum::requestAuthorizationHandlerWithStatus(Status)
{
    if (m_library.authorizationStatus() == Status::Authorized) {
        qDebug().noquote() << "trying again to create the album";
        createAlbum();
        return;
    }
    qDebug().noquote() << "should really prompt the user to let them know it's failed";
    m_settingUp = false;
    failPending(Failure(PhotoLibraryError { PhotoLibraryError::Kind::AccessDenied,
        tr("Kinvora Tree may not add pictures to your photo library. %1").arg(m_library.accessAdvice()) }));
}

void CustomPhotoAlbum::createAlbum()
{
    m_settingUp = true;
    m_library.createAlbum(albumName, this, [this](const PhotoLibraryOutcome& outcome) {
        if (!outcome.ok()) {
            qDebug().noquote() << "error " + outcome.error().message;
            m_settingUp = false;
            failPending(Failure(PhotoLibraryError { outcome.error().kind,
                tr("The album \"%1\" could not be created: %2").arg(albumName, outcome.error().message) }));
            return;
        }
        fetchAssetCollectionForAlbum([this](std::optional<PhotoAlbum> album) {
            if (album) {
                setAlbum(*album);
                return;
            }
            m_settingUp = false;
            failPending(Failure(PhotoLibraryError { PhotoLibraryError::Kind::AlbumMissing,
                tr("The album \"%1\" was created but cannot be found.").arg(albumName) }));
        });
    });
}

void CustomPhotoAlbum::fetchAssetCollectionForAlbum(std::function<void(std::optional<PhotoAlbum>)> found)
{
    m_library.fetchAlbums(albumName, this, [found = std::move(found)](const QList<PhotoAlbum>& albums) {
        // Several albums of this title: the first the library lists is the album.
        found(albums.isEmpty() ? std::nullopt : std::optional<PhotoAlbum>(albums.first()));
    });
}

void CustomPhotoAlbum::saveWithImage(const QImage& image, SaveHandler done)
{
    m_pending.push_back({ image, std::move(done), 0 });
    ensureAlbum();
}

void CustomPhotoAlbum::ensureAlbum()
{
    if (m_assetCollection) {
        std::deque<PendingSave> ready;
        ready.swap(m_pending);
        for (PendingSave& save : ready)
            write(std::move(save));
    } else if (!m_settingUp) {
        lookUpAgain();
    }
}

void CustomPhotoAlbum::setAlbum(const PhotoAlbum& album)
{
    m_assetCollection = album;
    m_settingUp = false;
    ensureAlbum();
}

// Set-up ended without an album (access refused, creation failed) or the album
// disappeared: a new save looks again, and asks again, since access may have been
// given since.
void CustomPhotoAlbum::lookUpAgain()
{
    m_settingUp = true;
    fetchAssetCollectionForAlbum([this](std::optional<PhotoAlbum> album) {
        if (album)
            setAlbum(*album);
        else if (m_library.authorizationStatus() == Status::Authorized)
            createAlbum();
        else
            m_library.requestAuthorization(
                this, [this](Status status) { requestAuthorizationHandlerWithStatus(status); });
    });
}

void CustomPhotoAlbum::write(PendingSave save)
{
    const PhotoAlbum album = *m_assetCollection;
    const QImage image = save.image;
    m_library.addImage(album, image, this,
        [this, album, save = std::move(save)](const PhotoLibraryOutcome& outcome) mutable {
            if (outcome.ok()) {
                if (save.done)
                    save.done(outcome);
                return;
            }
            if (outcome.error().kind == PhotoLibraryError::Kind::AlbumMissing && save.albumLookups == 0) {
                // Removed since it was found: find or create it again, then write this save.
                if (m_assetCollection == album)
                    m_assetCollection.reset();
                ++save.albumLookups;
                m_pending.push_back(std::move(save));
                ensureAlbum();
                return;
            }
            if (save.done)
                save.done(Failure(PhotoLibraryError { outcome.error().kind,
                    tr("The picture could not be added to the album \"%1\": %2")
                        .arg(albumName, outcome.error().message) }));
        });
}

void CustomPhotoAlbum::failPending(const PhotoLibraryOutcome& outcome)
{
    std::deque<PendingSave> failed;
    failed.swap(m_pending);
    for (PendingSave& save : failed) {
        if (save.done)
            save.done(outcome);
    }
}
