#pragma once

#include "chart/ChartBuilder.h"
#include "core/FamilyRecord.h"

#include <QByteArray>

// Families the benchmarks measure, built through the record's own operations.

// Married, with both parents and grandparents, `siblings` brothers/sisters and `children` children.
FamilyRecord coreFamily(int siblings, int children);

// The largest family the forms allow: 6 brothers/sisters, married with 5 children,
// 4 uncles/aunts all married with 4 cousins each.
FamilyRecord largestFamily();

// The same largest family as a family file holds it (bench/data/largest_family.json).
extern const QByteArray largestFamilyFile;
