#pragma once

#include <QByteArray>
#include <QString>

// The two 8-bit character sets of older GEDCOM files that Qt no longer decodes.
namespace LegacyCharsets {

// Windows code page 1252 ("ANSI").
QString fromCp1252(const QByteArray& bytes);

// ANSEL (ANSI Z39.47) with the GEDCOM additions. A combining mark comes before its
// letter in ANSEL and after it in Unicode; the result is in NFC.
QString fromAnsel(const QByteArray& bytes);

} // namespace LegacyCharsets
