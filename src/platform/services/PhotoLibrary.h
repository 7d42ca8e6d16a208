#pragma once

#include "core/Result.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QObject;

// An album of the photo library: where it lives and the title it was found by.
struct PhotoAlbum {
    QString identifier;
    QString title;
    bool operator==(const PhotoAlbum&) const = default;
};

// Why a library call failed, in words the user can act on.
struct PhotoLibraryError {
    enum class Kind { AccessDenied, AlbumMissing, Failed };
    Kind kind = Kind::Failed;
    QString message;
};

// How a library call ended.
using PhotoLibraryOutcome = Result<void, PhotoLibraryError>;

// The device's photo library, reduced to what the app's album needs: an access
// status with one way to ask for it, look-up of albums by exact title, creating an
// album, and adding a new image to one. Every call returns at once; its answer is
// delivered later on the thread of `context` (the main thread for screens and the
// album), and not at all once `context` is gone.
class PhotoLibrary {
public:
    enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

    using AuthorizationHandler = std::function<void(AuthorizationStatus)>;
    using AlbumsHandler = std::function<void(QList<PhotoAlbum>)>;
    using OutcomeHandler = std::function<void(PhotoLibraryOutcome)>;

    virtual ~PhotoLibrary() = default;

    // The last known answer; no I/O. NotDetermined until access was asked for.
    virtual AuthorizationStatus authorizationStatus() const = 0;
    virtual void requestAuthorization(QObject* context, AuthorizationHandler handler) = 0;
    // Albums whose title is exactly `title`, in the library's order.
    virtual void fetchAlbums(const QString& title, QObject* context, AlbumsHandler handler) = 0;
    virtual void createAlbum(const QString& title, QObject* context, OutcomeHandler handler) = 0;
    // Adds the image as a new picture; never replaces one. AlbumMissing when the
    // album no longer exists.
    virtual void addImage(
        const PhotoAlbum& album, const QImage& image, QObject* context, OutcomeHandler handler)
        = 0;

    // How the user gives the app access once it was refused, in one sentence.
    virtual QString accessAdvice() const = 0;

    // The library the app uses: the desktop's, unless a test installed another.
    static PhotoLibrary& current();
    // Replaces the library (tests); nullptr restores the desktop's.
    static void setCurrent(PhotoLibrary* library);
};
