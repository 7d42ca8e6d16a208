/*
 * Implements the in-memory photo library's operations. Each one logs itself in m_calls, then
 * answers its handler from a zero-delay timer tied to the caller's context, so results arrive on a
 * later event-loop turn and are dropped if that context is gone. Prompts and album creations can
 * be parked in queues that answerPrompt and finishCreations later drain onto the same kind of
 * timer. Album creation, image writes and album lookups read the library's state when the answer
 * fires, not when the call is made.
 */
#include "support/fakes/FakePhotoLibrary.h"

#include <QTimer>

FakePhotoLibrary::FakePhotoLibrary()
{
    setCurrent(this);
}

FakePhotoLibrary::~FakePhotoLibrary()
{
    setCurrent(nullptr);
}

void FakePhotoLibrary::requestAuthorization(QObject* context, AuthorizationHandler handler)
{
    m_calls << QStringLiteral("requestAuthorization");
    if (m_status != AuthorizationStatus::NotDetermined) {
        // An already decided status is reported as it stands now, without counting a prompt.
        QTimer::singleShot(0, context, [handler, status = m_status] { handler(status); });
        return;
    }
    ++m_prompts;
    if (m_answersLater) {
        m_waitingPrompts.push_back({ context, std::move(handler) });
        return;
    }
    // The status stays NotDetermined until this timer fires, so two requests in one turn both
    // count as prompts.
    QTimer::singleShot(0, context, [this, handler] {
        m_status = m_promptAnswer;
        handler(m_status);
    });
}

void FakePhotoLibrary::answerPrompt(AuthorizationStatus answer)
{
    m_status = answer;
    std::vector<WaitingPrompt> waiting;
    waiting.swap(m_waitingPrompts);
    for (WaitingPrompt& prompt : waiting) {
        // Prompts whose context has been destroyed are dropped without an answer.
        if (prompt.context)
            QTimer::singleShot(
                0, prompt.context, [handler = std::move(prompt.handler), answer] { handler(answer); });
    }
}

void FakePhotoLibrary::fetchAlbums(const QString& title, QObject* context, AlbumsHandler handler)
{
    m_calls << QStringLiteral("fetchAlbums ") + title;
    QTimer::singleShot(0, context, [this, title, handler] {
        QList<PhotoAlbum> found;
        for (const Album& album : m_albums) {
            if (album.album.title == title)
                found.append(album.album);
        }
        handler(found);
    });
}

void FakePhotoLibrary::createAlbum(const QString& title, QObject* context, OutcomeHandler handler)
{
    m_calls << QStringLiteral("createAlbum ") + title;
    if (m_holdsCreations) {
        m_heldCreations.push_back({ context, title, std::move(handler) });
        return;
    }
    QTimer::singleShot(0, context, [this, title, handler] { finishCreation(title, handler); });
}

void FakePhotoLibrary::finishCreations()
{
    std::vector<HeldCreation> held;
    held.swap(m_heldCreations);
    for (HeldCreation& creation : held) {
        if (creation.context)
            QTimer::singleShot(
                0, creation.context, [this, title = creation.title, handler = std::move(creation.handler)] {
                    finishCreation(title, handler);
                });
    }
}

void FakePhotoLibrary::finishCreation(const QString& title, const OutcomeHandler& handler)
{
    // Access is checked before the creation error, so a denied library reports AccessDenied even
    // when an error is set.
    if (m_status != AuthorizationStatus::Authorized) {
        handler(Failure(
            PhotoLibraryError { PhotoLibraryError::Kind::AccessDenied, QStringLiteral("access denied") }));
        return;
    }
    if (!m_creationError.isEmpty()) {
        handler(Failure(PhotoLibraryError { PhotoLibraryError::Kind::Failed, m_creationError }));
        return;
    }
    addAlbum(title);
    handler(PhotoLibraryOutcome());
}

void FakePhotoLibrary::addImage(
    const PhotoAlbum& album, const QImage& image, QObject* context, OutcomeHandler handler)
{
    m_calls << QStringLiteral("addImage ") + album.title;
    QTimer::singleShot(0, context, [this, album, image, handler] {
        // The write error wins over a missing album. Albums are matched by PhotoAlbum equality, so
        // an album removed before the timer fires gives AlbumMissing.
        if (!m_writeError.isEmpty()) {
            handler(Failure(PhotoLibraryError { PhotoLibraryError::Kind::Failed, m_writeError }));
            return;
        }
        for (Album& stored : m_albums) {
            if (stored.album == album) {
                stored.images.append(image);
                handler(PhotoLibraryOutcome());
                return;
            }
        }
        handler(Failure(
            PhotoLibraryError { PhotoLibraryError::Kind::AlbumMissing, QStringLiteral("no such album") }));
    });
}

PhotoAlbum FakePhotoLibrary::addAlbum(const QString& title)
{
    // Ids count up from album-1 and are never reused, even after removeAlbums.
    const PhotoAlbum album { QStringLiteral("album-%1").arg(m_nextAlbumNumber++), title };
    m_albums.push_back({ album, {} });
    return album;
}

void FakePhotoLibrary::removeAlbums(const QString& title)
{
    std::erase_if(m_albums, [&](const Album& album) { return album.album.title == title; });
}

QList<PhotoAlbum> FakePhotoLibrary::albums() const
{
    QList<PhotoAlbum> all;
    for (const Album& album : m_albums)
        all.append(album.album);
    return all;
}

QList<QImage> FakePhotoLibrary::images(const QString& title) const
{
    QList<QImage> found;
    for (const Album& album : m_albums) {
        // Images from every album with this title are joined in album order.
        if (album.album.title == title)
            found += album.images;
    }
    return found;
}
