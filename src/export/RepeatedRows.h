#pragma once

#include <QByteArray>
#include <QtGlobal>

// Rows equal to the row above, written straight as deflate data without going
// through zlib. Under PNG's "Up" filter such a row is a filter byte followed by
// zeros; most rows of a chart are like that, and spelling them out as
// distance-one copies is several times quicker than letting zlib search them.
namespace RepeatedRows {

// Appends one fixed-Huffman deflate block holding `rows` filtered rows of
// `rowBytes` bytes each (the filter byte 2, then zeros) to `out`, starting on a
// byte boundary. A final block is padded to a whole byte; any other block is
// followed by an empty stored block, so the data ends on a byte boundary (as
// zlib's sync flush leaves it) and more blocks can follow.
void appendBlock(QByteArray& out, qsizetype rowBytes, int rows, bool final);

// The Adler-32 checksum `adler` carried on over those same rows.
quint32 carryChecksum(quint32 adler, qsizetype rowBytes, int rows);

} // namespace RepeatedRows
