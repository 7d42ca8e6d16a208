#pragma once

#include "platform/services/PhotoLibrary.h"

#include <QThreadPool>

#include <atomic>

// The photo library of a desktop: the user's pictures folder (which follows the
// XDG user directories), an album being a folder of that exact title in it. Access
// counts as granted when the folder can be written. Calls run one after another on
// a worker thread of their own, like a phone library's serial queue, so an album
// created before a save is there when the save runs.
class DesktopPhotoLibrary : public PhotoLibrary {
public:
    // An empty `picturesFolder` means the user's pictures folder, looked up at each call.
    explicit DesktopPhotoLibrary(const QString& picturesFolder = QString());
    ~DesktopPhotoLibrary() override;

    AuthorizationStatus authorizationStatus() const override { return m_status.load(); }
    void requestAuthorization(QObject* context, AuthorizationHandler handler) override;
    void fetchAlbums(const QString& title, QObject* context, AlbumsHandler handler) override;
    void createAlbum(const QString& title, QObject* context, OutcomeHandler handler) override;
    void addImage(
        const PhotoAlbum& album, const QImage& image, QObject* context, OutcomeHandler handler) override;

    QString accessAdvice() const override;

    QString picturesFolder() const;
    // Waits until every call made so far has run (tests, shutdown).
    void waitForDone();

    // A free name for a picture saved at `stamp` in `folder`: "Kinvora Tree
    // 2026-05-01 14.03.07.png", then " 2", " 3"... when that one is taken.
    static QString freeFileName(const QString& folder, const QDateTime& stamp);

private:
    QString m_picturesFolder;
    QThreadPool m_queue;
    std::atomic<AuthorizationStatus> m_status { AuthorizationStatus::NotDetermined };
};
