#pragma once

#include "core/FamilyRecord.h"
#include "core/MotherSide.h"

#include <QHash>
#include <QRandomGenerator>
#include <QString>

// Families built at random through the forms' operations, the way a user could
// fill both forms, and valid by the forms' rules. For round-trip tests.
struct RandomFamily {
    FamilyRecord record;
    MotherSide motherSide; // empty from randomFamily
    QHash<QString, QString> photos; // person key -> photo file name
};

RandomFamily randomFamily(QRandomGenerator& random);
// A random family with a mother and something of her side (her parents, 1 to 4
// brothers and sisters, or both), valid by the forms' rules.
RandomFamily randomBothSidedFamily(QRandomGenerator& random);
