#pragma once

#include "gedcom/GedcomReader.h"

#include <gtest/gtest.h>

// GEDCOM text read as the import reads it; a failure to read fails the test that asked.
inline GedcomData readBack(const QByteArray& gedcom)
{
    GedcomReadResult read = GedcomReader::parse(gedcom);
    EXPECT_TRUE(read.ok()) << read.error().message.toStdString();
    return read.valueOr(GedcomData());
}
