#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

// `kinvora-tree import FILE.ged [--person ID|NAME] [-o FAMILY.json]` and
// `kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]`. Exit status as the
// other commands: 0 done, 2 invalid input or command, 1 a file not read or written.
namespace GedcomCommands {

int runImport(const QStringList& arguments, QIODevice& out, QIODevice& err);
int runExport(const QStringList& arguments, QIODevice& out, QIODevice& err);

// The two commands' lines of the usage text.
QString usage();

} // namespace GedcomCommands
