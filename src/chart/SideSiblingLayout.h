#pragma once

#include "chart/ChartBuildState.h"

#include <QList>
#include <QString>

#include <functional>

// The brothers and sisters of one parent, grown outward from that parent along the
// parents' level: each with the spouse beside them (further out) and their children
// (the user's cousins) on a row below, each family's cousins centred under its couple
// and kept clear of the family before it. Used for both sides when the mother's side
// is drawn, so the two sides mirror each other and never cross.
class SideSiblingLayout {
public:
    struct Person {
        QString name;
        QString key; // whom the views show
    };
    struct Entry {
        Person own;
        Person spouse; // empty name: no spouse box
        QList<Person> cousins; // named ones only
    };
    struct Tags {
        std::function<qint64(qint64 box)> box; // the k-th box on the parents' level
        std::function<qint64(qint64 box)> button;
        std::function<qint64(qint64 cousin)> cousinBox;
        std::function<qint64(qint64 cousin)> cousinButton;
    };
    struct Placement {
        ViewId anchor = noView; // the parent whose brothers and sisters these are
        int direction = 1; // +1 grows to the right, -1 to the left
        double cousinRowY = 0;
        // Outward distance from the anchor that the first box must reach at least.
        double firstBoxOffset = ChartGeometry::levelSpacing;
        // Outward distance from the anchor of the last thing on the cousins' row (a
        // box centre or a line) that cousins must stay clear of.
        double innerLimit = -ChartGeometry::boxSide;
    };
    struct Result {
        bool any = false;
        double outermostOwnX = 0; // the outermost brother's or sister's own box
    };

    explicit SideSiblingLayout(ChartBuildState& state);

    // Places the boxes with their photo buttons and captions and joins each family;
    // the caller draws the bar that joins the brothers and sisters to their parents.
    Result build(const QList<Entry>& entries, const Placement& placement, const Tags& tags);

    // The entries of uncle/aunt records (either side) as this layout draws them.
    static QList<Entry> entriesOf(
        const QList<QStringList>& records, const std::function<QString(qsizetype, qsizetype)>& keyOf);

    // Least distance between the centres of two cousins next to each other.
    static constexpr double cousinSpacing = 110;

private:
    ViewId addPerson(qint64 boxTag, qint64 buttonTag, QPointF center, const Person& person);

    ChartBuildState& m_state;
};
