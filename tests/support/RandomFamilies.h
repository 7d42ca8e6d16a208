#pragma once

#include "core/FamilyRecord.h"

#include <QHash>
#include <QRandomGenerator>
#include <QString>

// Families built at random through the forms' operations, the way a user could
// fill both forms, and valid by the forms' rules. For round-trip tests.
struct RandomFamily {
    FamilyRecord record;
    QHash<QString, QString> photos; // person key -> photo file name
};

RandomFamily randomFamily(QRandomGenerator& random);
