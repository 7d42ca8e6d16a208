#pragma once

#include "core/FamilyDocument.h"
#include "core/Result.h"
#include "gedcom/GedcomData.h"
#include "shell/FamilyFile.h"

#include <QDir>
#include <QString>
#include <QStringList>

// A family document in files: saved as a family file with its photos in a folder
// beside it (paths relative, so the two move together), opened through the forms'
// rules, and carried to and from GEDCOM. Every file appears whole or not at all.
namespace FamilyStore {

// "Asha.json" keeps its photos in "Asha photos/".
QString photoFolderFor(const QString& path);

Result<void> save(const FamilyDocument& document, const QString& path);
Result<FamilyDocument, FamilyFileError> open(const QString& path);

Result<void> exportGedcom(const FamilyDocument& document, const QString& path);

struct GedcomFamily {
    FamilyDocument document;
    QStringList notes; // what was left out, filled in or not found
};
// One person's family from a GEDCOM file read from gedcomFolder, with the photos it links to.
GedcomFamily fromGedcom(const GedcomData& data, qsizetype person, const QDir& gedcomFolder);

} // namespace FamilyStore
