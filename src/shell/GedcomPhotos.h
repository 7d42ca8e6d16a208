#pragma once

#include <QDir>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The photos a GEDCOM file links to, found on this machine. A link is a path
// relative to the GEDCOM file's folder or an absolute one (Windows paths too);
// links to files that are not here are left out, with a note, so the family
// still opens and draws.
struct GedcomPhotos {
    QHash<QString, QString> absolutePaths; // person key -> the photo's file
    QHash<QString, QString> relativePaths; // person key -> path relative to the output's folder
    QStringList notes;

    static GedcomPhotos resolve(
        const QList<std::pair<QString, QString>>& links, const QDir& gedcomFolder, const QDir& outputFolder);
};
