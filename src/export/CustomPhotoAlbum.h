#pragma once

#include "platform/services/PhotoLibrary.h"

#include <QImage>
#include <QObject>

#include <deque>
#include <functional>
#include <optional>

// The app's own album, "Kinvora Tree", in the photo library: found by its exact
// title or created, and the only way pictures are saved. A save asked for while the
// album is still being found or created waits and is written once it exists; every
// save reports whether the picture was stored, and why not.
//
// Lives on the main thread: the library's answers arrive there, so the album it
// remembers is only ever read and written on that one thread.
class CustomPhotoAlbum : public QObject {
    Q_OBJECT
public:
    static inline const QString albumName = QStringLiteral("Kinvora Tree");

    // Made on first use (the first Save), once even when first used from several
    // threads at the same time, on the current photo library; kept for the process.
    static CustomPhotoAlbum& sharedInstance();

    // Sets the album up at once (init).
    explicit CustomPhotoAlbum(PhotoLibrary& library, QObject* parent = nullptr);

    using SaveHandler = std::function<void(const PhotoLibraryOutcome&)>;
    // Adds the picture to the album; `done` hears, on this object's thread, whether
    // it was stored.
    void saveWithImage(const QImage& image, SaveHandler done = {});

    std::optional<PhotoAlbum> assetCollection() const { return m_assetCollection; }
    bool isSettingUp() const { return m_settingUp; }
    int pendingSaves() const { return int(m_pending.size()); }

    // The steps of set-up.
    void init();
    void requestAuthorizationHandlerWithStatus(PhotoLibrary::AuthorizationStatus status);
    void createAlbum();
    void fetchAssetCollectionForAlbum(std::function<void(std::optional<PhotoAlbum>)> found);

private:
    struct PendingSave {
        QImage image;
        SaveHandler done;
        int albumLookups = 0; // how often the album was looked up again for this save
    };

    void setAlbum(const PhotoAlbum& album);
    void lookUpAgain();
    void ensureAlbum();
    void write(PendingSave save);
    void failPending(const PhotoLibraryOutcome& outcome);

    PhotoLibrary& m_library;
    std::optional<PhotoAlbum> m_assetCollection;
    bool m_settingUp = false;
    std::deque<PendingSave> m_pending;
};
