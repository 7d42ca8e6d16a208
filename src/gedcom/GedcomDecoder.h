#pragma once

#include <QByteArray>
#include <QString>

// Turns the bytes of a GEDCOM file into text. The character set comes from the
// bytes where they tell it (a byte-order mark, the zero bytes of UTF-16) and from
// the header's CHAR line otherwise; real files often declare one set and write
// another, so bytes that are valid UTF-8 are read as UTF-8 whatever the header says.
struct GedcomText {
    QString text;
    QString encoding; // the character set the bytes were read as
    QString note; // set when the bytes were not what the header declared
};

namespace GedcomDecoder {

GedcomText decode(const QByteArray& bytes);

// The value of the header's "1 CHAR" line, read from 8-bit bytes; empty when absent.
QByteArray declaredCharset(const QByteArray& bytes);

} // namespace GedcomDecoder
