#pragma once

#include "chart/BranchBuilders.h"
#include "chart/ChartBuildState.h"

#include <vector>

// The father's brothers and sisters beside the parents, their spouses, the
// connectors and bar that join them to the father, and their children (the
// user's cousins) on the row below.
class FatherSiblingLayout {
public:
    explicit FatherSiblingLayout(ChartBuildState& state);
    void build();

    // Least distance between the centres of two cousins next to each other.
    static constexpr double cousinSpacing = 110;

private:
    // The views and connectors of one father's sibling's cousins, which move together.
    struct CousinGroup {
        std::vector<ViewId> views;
        std::vector<qsizetype> connectors;
        ViewId firstBox = noView;
        ViewId lastBox = noView;
        qint64 count = 0;
    };

    void placeBoxes();
    void connectBoxes();
    void placeCousins(bool leftSide);
    void placeInnerCousin(SceneView& box, qint64 i, qint64 c, bool leftSide, ViewId anchor, ViewId previous);
    qsizetype addGroupBar(const CousinGroup& group);
    void separateOuterGroup(const CousinGroup& inner, const CousinGroup& outer, bool leftSide);
    QStringList boxPersons(bool leftSide) const;
    qint64 firstBoxIndexOf(qsizetype summary) const;

    ChartBuildState& m_state;
    BranchBuilders m_builders;
};
