#pragma once

#include "core/FamilyDocument.h"
#include "core/Result.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>

class KeptFamily;

// Every family the user types, kept the moment it changes, each in a folder of its
// own under `<root>/families/<id>/` (see KeptFamily), so starting a new family or
// going home never touches an earlier one. Writing and reading run off the main
// thread, one at a time; changes that come while a write runs are gathered into the
// next one. A write that fails leaves the previous copy, is told once (until one
// succeeds again) and is tried again with the next change.
//
// A family kept by earlier versions, `<root>/family.json` with its photos, is moved
// into the folder `families/earlier/` the first time the kept families are read.
class FamilyKeeper : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QString id;
        QString name;
        QDateTime changed; // UTC
    };
    static constexpr int recentCount = 20;

    explicit FamilyKeeper(const QString& root, QObject* parent = nullptr);
    // Finishes every write still waiting, so quitting loses nothing.
    ~FamilyKeeper() override;

    const QString& root() const { return m_root; }
    QString folderOf(const QString& id) const;

    // An id for a family not kept yet; its folder is made only when it has a name to keep.
    QString newId();
    // Keeps the document as the family `id`; only the latest of quick changes is written.
    void keep(const QString& id, const FamilyDocument& document);

    // Reads which families are kept, off the main thread; recentChanged() when known.
    void loadRecent();
    bool recentKnown() const { return m_recentKnown; }
    // The last kept families, newest first, at most recentCount; only families with a name.
    QList<Entry> recent() const;

    // Reads the family `id` off the main thread and hands it to `done` on the main
    // thread, unless `context` is gone by then.
    void restore(const QString& id, QObject* context, std::function<void(Result<FamilyDocument>)> done);

    // No write waiting or running.
    bool isIdle() const { return m_running == 0; }
    // Blocks until every write asked for so far is done (quitting, tests).
    void waitForIdle();

signals:
    void recentChanged();
    void kept(const QString& id);
    // The first failure after a success (or at the start), with the reason.
    void keepingFailed(const QString& message);
    // Every write that has been asked for is done (or failed).
    void idle();

private:
    struct Pending {
        FamilyDocument document;
        QDateTime changed;
        QString name;
    };
    // What one write did, for the main thread.
    struct Written {
        QString id;
        QString name;
        QDateTime changed;
        Result<void> result;
        std::optional<Pending> failed;
    };
    void schedule(const QString& id);
    Written write(const QString& id); // on the worker
    void finished(const Written& written);
    std::shared_ptr<KeptFamily> familyFor(const QString& id); // on the worker
    static QList<Entry> readAll(const QString& root); // on the worker

    QString m_root;
    QThreadPool m_pool; // one thread: writes and reads never overlap
    int m_running = 0; // jobs started and not yet reported back (main thread)

    QMutex m_mutex; // guards the three below, shared with the worker
    QHash<QString, Pending> m_pending;
    QSet<QString> m_scheduled;
    QHash<QString, std::shared_ptr<KeptFamily>> m_families;

    // Main thread only.
    QHash<QString, Pending> m_retry; // the last failed write of each family
    QSet<QString> m_known; // families with a folder (or one being written)
    QList<Entry> m_recent;
    bool m_recentKnown = false;
    bool m_failing = false;
    quint32 m_lastId = 0;
};
