#pragma once

#include "core/BackgroundCatalog.h"
#include "core/ChartScene.h"
#include "core/FamilyRecord.h"
#include "core/MotherSide.h"
#include "core/PhoneScreen.h"

#include <QList>
#include <QSizeF>
#include <QStringList>

// The four values the entry form hands to the chart, the mother's side, plus the geometry of the
// screen before the build and the background choice.
struct ChartInput {
    QStringList kinvoraArr;
    QList<QStringList> fatherSibling;
    qint64 sibling = 0;
    qint64 child = 0;
    // The mother's side; when empty the chart is the one the four values alone give.
    MotherSide motherSide;
    QSizeF rootSize { PhoneScreen::size };
    QSizeF contentSize { PhoneScreen::size };
    QString selectimageName = BackgroundCatalog::initialChoice;

    // The four values exactly as the entry form hands them over.
    static ChartInput fromRecord(const FamilyRecord& record);
};

// Builds the whole chart in one pass.
ChartScene buildChart(const ChartInput& input);
