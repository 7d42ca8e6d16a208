#pragma once

#include "core/Result.h"
#include "gedcom/GedcomData.h"

#include <QByteArrayView>
#include <QString>

class QIODevice;

#include <functional>

using GedcomReadError = ReadError;

using GedcomReadResult = Result<GedcomData, GedcomReadError>;

// Reads a GEDCOM file (5.5, 5.5.1, 5.5.5, 7.0) in any of its character sets and
// line ends. It is tolerant where real files are untidy (pointers to missing
// records, lines without a level, a missing TRLR) and says so in the notes; it
// refuses only what is not GEDCOM at all.
//
// The file is read a line at a time from its bytes (mapped, not copied, when read
// from a path): the text is never held whole, so memory follows what is kept of
// the people, and time is linear in the bytes.
namespace GedcomReader {

// Exports of large online trees run to several hundred megabytes.
inline constexpr qint64 maxFileBytes = 1024LL * 1024 * 1024;
// Longer lines are not GEDCOM lines (the standard allows 255 characters).
inline constexpr qsizetype maxLineLength = 64 * 1024;
// A value joined from its CONC and CONT lines is cut here (with a note): no
// continued name can make a family file too large to open.
inline constexpr qsizetype maxValueLength = 64 * 1024;

// Told the fraction of the bytes read so far (0 to 1) now and then; answers false
// to stop the reading, which then fails with Kind::Invalid and cancelledMessage().
using Progress = std::function<bool(double fraction)>;

QString cancelledMessage();

GedcomReadResult parse(QByteArrayView bytes, const Progress& progress = {});
// Reads an open, seekable device from its start, twice (the charset is chosen from
// all the bytes first), holding only a piece of it at a time. A failed read is
// Kind::Unreadable with the device's error as the message.
GedcomReadResult read(QIODevice& file, const Progress& progress = {});
// The same for a file, with its name in every message.
GedcomReadResult read(const QString& path, const Progress& progress = {});

} // namespace GedcomReader
