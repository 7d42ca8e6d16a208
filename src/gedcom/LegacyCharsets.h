#pragma once

#include <QByteArrayView>
#include <QString>

// The two 8-bit character sets of older GEDCOM files that Qt no longer decodes.
namespace LegacyCharsets {

// Windows code page 1252 ("ANSI").
QString fromCp1252(QByteArrayView bytes);

// ANSEL (ANSI Z39.47) with the GEDCOM additions. A combining mark comes before its
// letter in ANSEL and after it in Unicode; the result is in NFC. Only a letter and
// its own marks are normalised, one letter at a time, so the time stays linear in
// the bytes however many marks pile up.
QString fromAnsel(QByteArrayView bytes);

} // namespace LegacyCharsets
