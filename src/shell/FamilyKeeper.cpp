/*
 * Keeps each family in its own folder by running writes on a one-thread pool and reporting them
 * back through finished. keep stores the newest document for an id in m_pending under the mutex
 * and calls schedule. schedule queues at most one job per id until that job's write takes the
 * pending document. finished updates the recent list, the failure signal and the retry set.
 * m_running counts jobs between schedule and finished, and isIdle, idle() and waitForIdle rest on
 * it. loadRecent and restore use the same pool, so reads never overlap writes.
 */
#include "shell/FamilyKeeper.h"

#include "platform/services/LaterAnswer.h"
#include "shell/KeptFamily.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QPointer>

#include <algorithm>

namespace {

const QString familiesFolder = QStringLiteral("families");
const QString earlierId = QStringLiteral("earlier");

// Earlier versions kept one family straight in the root. Renaming moves it without
// needing room on the disk; photos go first, so until family.json moves the root's
// family is whole, and a move cut short is finished at the next start.
void moveEarlierFamily(const QString& root)
{
    QDir rootDir(root);
    if (!rootDir.exists(KeptFamily::familyFileName))
        return;
    const QString target = rootDir.filePath(familiesFolder + u'/' + earlierId);
    QDir targetDir(target);
    // Stops when the target already holds a family file or its folder cannot be made, and leaves
    // the root's files where they are.
    if (targetDir.exists(KeptFamily::familyFileName) || !QDir().mkpath(target))
        return;
    for (const QString& photo : rootDir.entryList({ QStringLiteral("*.png") }, QDir::Files)) {
        // QFile::rename does not overwrite, so a photo left at the target by a move cut short is
        // removed first, and the move can be redone.
        targetDir.remove(photo);
        QFile::rename(rootDir.filePath(photo), targetDir.filePath(photo));
    }
    QFile::rename(
        rootDir.filePath(KeptFamily::familyFileName), targetDir.filePath(KeptFamily::familyFileName));
}

} // namespace

FamilyKeeper::FamilyKeeper(const QString& root, QObject* parent)
    : QObject(parent)
    , m_root(root)
{
    // With a single thread, jobs run one after another in the order they were queued.
    m_pool.setMaxThreadCount(1);
}

FamilyKeeper::~FamilyKeeper()
{
    // Waiting first means the retries below run on this thread only after every pool job has
    // ended, so no KeptFamily is used from two threads at once.
    m_pool.waitForDone();
    // Failed writes are tried once more: the disk may have room by now.
    for (auto it = m_retry.constBegin(); it != m_retry.constEnd(); ++it)
        (void)familyFor(it.key())->keep(it->document, it->changed); // nowhere left to tell
}

QString FamilyKeeper::folderOf(const QString& id) const
{
    return QDir(m_root).filePath(familiesFolder + u'/' + id);
}

QString FamilyKeeper::newId()
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    QString id;
    // The stamp is fixed-width and the counter is zero-padded, so ids sort by time as strings.
    // With m_lastId at 6 the suffix is -0007, and two ids made in the same millisecond still
    // differ.
    do
        id = stamp + u'-' + QStringLiteral("%1").arg(++m_lastId, 4, 10, QLatin1Char('0'));
    while (m_known.contains(id) || QFileInfo::exists(folderOf(id)));
    return id;
}

void FamilyKeeper::keep(const QString& id, const FamilyDocument& document)
{
    if (id.isEmpty())
        return;
    const QString name = KeptFamily::displayName(document.record);
    // A form nobody typed in yet is no family to keep.
    if (name.isEmpty() && !m_known.contains(id))
        return;
    // Once known, a family is written even after its name is cleared. finished then drops it from
    // m_recent, because the name is empty.
    m_known.insert(id);
    // This newer document replaces the failed one, so the failed one is not retried.
    m_retry.remove(id);
    {
        QMutexLocker lock(&m_mutex);
        // An entry write has not taken yet is overwritten, and this is how quick changes collapse
        // into one write.
        m_pending.insert(id, Pending { document, QDateTime::currentDateTimeUtc(), name });
    }
    schedule(id);
    // Families whose last write failed are tried again with this change.
    const QHash<QString, Pending> retry = std::exchange(m_retry, {});
    for (auto it = retry.constBegin(); it != retry.constEnd(); ++it) {
        {
            QMutexLocker lock(&m_mutex);
            if (m_pending.contains(it.key()))
                continue;
            m_pending.insert(it.key(), it.value());
        }
        schedule(it.key());
    }
}

void FamilyKeeper::schedule(const QString& id)
{
    {
        QMutexLocker lock(&m_mutex);
        // write removes the id from m_scheduled when it takes the document, so a change that
        // arrives during a write schedules one more job.
        if (m_scheduled.contains(id))
            return;
        m_scheduled.insert(id);
    }
    ++m_running;
    runLater(
        &m_pool, [this, id] { return write(id); }, this,
        [this](const Written& written) { finished(written); });
}

FamilyKeeper::Written FamilyKeeper::write(const QString& id)
{
    Pending pending;
    {
        QMutexLocker lock(&m_mutex);
        pending = m_pending.take(id);
        m_scheduled.remove(id);
    }
    // If keep fails, the document is carried back in failed so the main thread can retry it.
    Written written { id, pending.name, pending.changed,
        familyFor(id)->keep(pending.document, pending.changed), {} };
    if (!written.result)
        written.failed = pending;
    return written;
}

void FamilyKeeper::finished(const Written& written)
{
    // Plain references, not a structured binding: a lambda below captures the id.
    const QString& id = written.id;
    const QString& name = written.name;
    const QDateTime& changed = written.changed;
    const Result<void>& result = written.result;
    const std::optional<Pending>& failed = written.failed;
    --m_running;
    if (result) {
        m_failing = false;
        // Removing the old entry before prepending keeps one entry per id, newest first.
        m_recent.removeIf([&](const Entry& entry) { return entry.id == id; });
        if (!name.isEmpty())
            m_recent.prepend(Entry { id, name, changed });
        emit kept(id);
        emit recentChanged();
    } else {
        bool newer = false;
        {
            QMutexLocker lock(&m_mutex);
            // A newer pending document will overwrite this one anyway, so only a failure without
            // one goes to m_retry.
            newer = m_pending.contains(id);
        }
        if (!newer && failed)
            m_retry.insert(id, *failed);
        // keepingFailed fires once per run of failures; a success resets m_failing.
        if (!m_failing) {
            m_failing = true;
            emit keepingFailed(result.error());
        }
    }
    if (m_running == 0)
        emit idle();
}

std::shared_ptr<KeptFamily> FamilyKeeper::familyFor(const QString& id)
{
    QMutexLocker lock(&m_mutex);
    // operator[] inserts an empty pointer for a new id. One KeptFamily per id is then reused by
    // every write and restore, and the mutex guards the hash against both threads.
    std::shared_ptr<KeptFamily>& family = m_families[id];
    if (!family)
        family = std::make_shared<KeptFamily>(folderOf(id));
    return family;
}

QList<FamilyKeeper::Entry> FamilyKeeper::readAll(const QString& root)
{
    // Moving first lets an earlier family show up in the list under the id "earlier".
    moveEarlierFamily(root);
    QList<Entry> entries;
    const QDir families(QDir(root).filePath(familiesFolder));
    for (const QString& id : families.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const Result<KeptFamily::Summary> summary = KeptFamily::summary(families.filePath(id));
        if (summary && !summary->name.isEmpty())
            entries.append(Entry { id, summary->name, summary->changed });
    }
    return entries;
}

void FamilyKeeper::loadRecent()
{
    runLater(
        &m_pool, [root = m_root] { return readAll(root); }, this,
        [this](const QList<Entry>& entries) {
            for (const Entry& entry : entries) {
                // Marking every read id known keeps newId from reusing it and lets keep write it
                // even with an empty name.
                m_known.insert(entry.id);
                // Families kept in this session are newer than what was read.
                const bool keptSince = std::any_of(m_recent.cbegin(), m_recent.cend(),
                    [&](const Entry& known) { return known.id == entry.id; });
                if (!keptSince)
                    m_recent.append(entry);
            }
            // Newest first; ids grow with time, so they decide between equal times.
            std::sort(m_recent.begin(), m_recent.end(), [](const Entry& a, const Entry& b) {
                // For equal times, an id ending -0002 sorts before one ending -0001.
                return a.changed != b.changed ? a.changed > b.changed : a.id > b.id;
            });
            m_recentKnown = true;
            emit recentChanged();
        });
}

QList<FamilyKeeper::Entry> FamilyKeeper::recent() const
{
    // mid returns the whole list when it holds fewer than recentCount entries.
    return m_recent.mid(0, recentCount);
}

void FamilyKeeper::restore(
    const QString& id, QObject* context, std::function<void(Result<FamilyDocument>)> done)
{
    runLater(
        &m_pool, [this, id] { return familyFor(id)->restore(); }, context,
        [done = std::move(done)](const Result<FamilyDocument>& restored) { done(restored); });
}

void FamilyKeeper::waitForIdle()
{
    while (!isIdle()) {
        // Each pass lets the pool drain, then delivers the answers so finished can lower
        // m_running. The loop repeats while any answer is still outstanding.
        m_pool.waitForDone();
        // The answers wait as events for their watchers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::FutureCallOut);
    }
}
