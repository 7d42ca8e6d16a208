#pragma once

#include "core/Result.h"
#include "gedcom/GedcomData.h"

#include <QByteArray>
#include <QString>

using GedcomReadError = ReadError;

using GedcomReadResult = Result<GedcomData, GedcomReadError>;

// Reads a GEDCOM file (5.5, 5.5.1, 5.5.5, 7.0) in any of its character sets and
// line ends. It is tolerant where real files are untidy (pointers to missing
// records, lines without a level, a missing TRLR) and says so in the notes; it
// refuses only what is not GEDCOM at all.
namespace GedcomReader {

// A family tree of a hundred thousand people is a few tens of megabytes.
inline constexpr qint64 maxFileBytes = 64LL * 1024 * 1024;
// Longer lines are not GEDCOM lines (the standard allows 255 characters).
inline constexpr qsizetype maxLineLength = 64 * 1024;

GedcomReadResult parse(const QByteArray& bytes);
GedcomReadResult read(const QString& path);

} // namespace GedcomReader
