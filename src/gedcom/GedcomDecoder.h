#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

// The character set a whole file is read in, chosen once from all its bytes, so
// that its lines can then be decoded one by one.
struct GedcomCharset {
    enum class Kind { Ascii, Utf8, Utf16Le, Utf16Be, Ansel, Cp1252 };
    Kind kind = Kind::Ascii;
    QString encoding; // the character set the bytes are read as
    QString note; // set when the bytes are not what the header declared
    qsizetype skip = 0; // bytes of a byte-order mark before the text

    // In the 8-bit sets and UTF-8 a line end is the byte it is in ASCII.
    bool isByteLines() const { return kind != Kind::Utf16Le && kind != Kind::Utf16Be; }
};

// Chooses the charset of a file fed to it a piece at a time, in order, with the
// same answer detect() gives for all the bytes at once.
class GedcomCharsetProbe {
public:
    void feed(QByteArrayView bytes);
    GedcomCharset result() const;

private:
    QByteArray m_head; // the first bytes: byte-order mark and header
    QByteArray m_pending; // a UTF-8 sequence that may go on in the next piece
    bool m_ascii = true;
    bool m_utf8 = true;
};

namespace GedcomDecoder {

GedcomCharset detect(QByteArrayView bytes);

// Decodes a run of whole lines (or one line) of a file whose charset has byte lines.
QString decodeLines(const GedcomCharset& charset, QByteArrayView bytes);

GedcomText decode(const QByteArray& bytes);

// The value of the header's "1 CHAR" line, read from 8-bit bytes; empty when absent.
QByteArray declaredCharset(QByteArrayView bytes);

} // namespace GedcomDecoder
