#pragma once

#include "chart/ChartBuilder.h"
#include "core/FamilyRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// A family as a test writes it; turned into the record through the entry forms'
// own operations, so the chart gets exactly what the forms would hand over.
struct UncleFixture {
    QString name;
    bool married = false;
    QString spouse;
    QStringList cousins; // rows in order; "" is a row left empty; none gives one empty row
};

struct FamilyFixture {
    QString self = QStringLiteral("Asha");
    QString father;
    QString mother;
    QString grandFather;
    QString grandMother;
    QStringList siblings; // rows in order; "" is a row left empty; none gives one empty row
    bool married = false;
    QString spouse;
    QStringList children; // rows in order; none gives one empty row when married
    QList<UncleFixture> uncles;

    FamilyRecord record() const;
    QList<QStringList> uncleEntries() const;
    ChartInput chartInput() const;
};

// Short ways to write families in tables.
UncleFixture unmarriedUncle(const QString& name);
UncleFixture marriedUncle(const QString& name, const QString& spouse, const QStringList& cousins);
// Names "<prefix>1" ... "<prefix>count".
QStringList numberedNames(const QString& prefix, int count);
