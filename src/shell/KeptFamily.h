#pragma once

#include "core/FamilyDocument.h"
#include "core/Result.h"

#include <QHash>
#include <QString>

// The family in the forms, kept in the app's data folder after every change so a
// crash or a closed window loses nothing. Unlike a family file it keeps the forms
// exactly as they stand, unfinished rows and all, and it is only ever read back
// by the app itself.
class KeptFamily {
public:
    explicit KeptFamily(const QString& folder);

    // Writes the document; photos are encoded again only when they changed.
    Result<void> keep(const FamilyDocument& document);
    // The kept document; a failure when there is none or it is damaged.
    Result<FamilyDocument> restore() const;
    // Forgets the kept family (the user chose to start anew).
    void clear();

    // Whom to name when offering the family back: the user, else the first name in it.
    static QString displayName(const FamilyRecord& record);

private:
    QString m_folder;
    QHash<QString, qint64> m_writtenPhotos; // person key -> image cache key
};
