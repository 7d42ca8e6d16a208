#pragma once

#include "core/FamilyDocument.h"
#include "core/Result.h"

#include <QDateTime>
#include <QHash>
#include <QString>

// One family in the forms, kept in a folder of its own after every change so a crash
// or a closed window loses nothing. Unlike a family file it keeps the forms exactly as
// they stand, unfinished rows and all, with the chart's background and every photo
// (where its person stands, so it still follows them when rows move), and it is only
// ever read back by the app itself.
//
// The folder holds family.json and one PNG per photo. A photo that changed is written
// under a new name before family.json names it, and the old one is removed only after,
// so a write that fails at any point leaves the previous family whole.
class KeptFamily {
public:
    explicit KeptFamily(const QString& folder);

    const QString& folder() const { return m_folder; }

    // Writes the document as it stood at `changed`; photos are encoded again only when they changed.
    Result<void> keep(const FamilyDocument& document, const QDateTime& changed);
    // The kept document; a failure when there is none or it is damaged.
    Result<FamilyDocument> restore();

    // What the recent families list shows, read without the photos.
    struct Summary {
        QString name;
        QDateTime changed;
    };
    static Result<Summary> summary(const QString& folder);

    // Whom to name when offering the family back: the user, else the first name in it.
    static QString displayName(const FamilyRecord& record);

    static const QString familyFileName;

private:
    struct Written {
        qint64 cacheKey = 0;
        QString file;
    };
    QString m_folder;
    QHash<QString, Written> m_written; // person key -> the photo file that holds its image
    quint32 m_generation = 0;
};
