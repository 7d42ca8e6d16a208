#pragma once

#include "platform/services/PhotoLibrary.h"

#include <QPointer>
#include <QStringList>

#include <vector>

// An in-memory photo library for tests; it installs itself as the current library
// while it lives. Answers arrive through the event loop, like a real library's.
// It can be told how the user answers the access prompt (at once or only when
// told), which albums exist, that creating an album waits until told or fails, that
// writing fails, and an album can be removed at any time.
class FakePhotoLibrary : public PhotoLibrary {
public:
    FakePhotoLibrary();
    ~FakePhotoLibrary() override;

    AuthorizationStatus authorizationStatus() const override { return m_status; }
    QString accessAdvice() const override { return QStringLiteral("Allow access in the settings."); }
    void requestAuthorization(QObject* context, AuthorizationHandler handler) override;
    void fetchAlbums(const QString& title, QObject* context, AlbumsHandler handler) override;
    void createAlbum(const QString& title, QObject* context, OutcomeHandler handler) override;
    void addImage(
        const PhotoAlbum& album, const QImage& image, QObject* context, OutcomeHandler handler) override;

    // Access already decided (Authorized, Denied, Restricted) or not yet asked.
    void setAuthorizationStatus(AuthorizationStatus status) { m_status = status; }
    // What the user answers when first asked.
    void setPromptAnswer(AuthorizationStatus answer) { m_promptAnswer = answer; }
    // When true, prompts wait for answerPrompt() instead of answering at once.
    void setAnswersLater(bool later) { m_answersLater = later; }
    void answerPrompt(AuthorizationStatus answer);
    int waitingPrompts() const { return int(m_waitingPrompts.size()); }
    int prompts() const { return m_prompts; }

    PhotoAlbum addAlbum(const QString& title);
    void removeAlbums(const QString& title);
    QList<PhotoAlbum> albums() const;
    // The images added to the albums of this title.
    QList<QImage> images(const QString& title) const;

    // When true, album creations wait for finishCreations() instead of ending at once.
    void setHoldsCreations(bool hold) { m_holdsCreations = hold; }
    // Ends the held creations, each as the library stands now (access, creation error).
    void finishCreations();
    int heldCreations() const { return int(m_heldCreations.size()); }
    void setCreationError(const QString& message) { m_creationError = message; }
    void setWriteError(const QString& message) { m_writeError = message; }

    // Every call, in order: "requestAuthorization", "fetchAlbums <title>",
    // "createAlbum <title>", "addImage <title>".
    QStringList calls() const { return m_calls; }

private:
    struct Album {
        PhotoAlbum album;
        QList<QImage> images;
    };
    struct WaitingPrompt {
        QPointer<QObject> context;
        AuthorizationHandler handler;
    };
    struct HeldCreation {
        QPointer<QObject> context;
        QString title;
        OutcomeHandler handler;
    };
    void finishCreation(const QString& title, const OutcomeHandler& handler);

    AuthorizationStatus m_status = AuthorizationStatus::NotDetermined;
    AuthorizationStatus m_promptAnswer = AuthorizationStatus::Authorized;
    bool m_answersLater = false;
    int m_prompts = 0;
    std::vector<WaitingPrompt> m_waitingPrompts;
    std::vector<Album> m_albums;
    int m_nextAlbumNumber = 1;
    bool m_holdsCreations = false;
    std::vector<HeldCreation> m_heldCreations;
    QString m_creationError;
    QString m_writeError;
    QStringList m_calls;
};
