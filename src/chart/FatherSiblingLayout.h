#pragma once

#include "chart/ChartBuildState.h"

// The father's brothers and sisters beside the parents, their spouses, the
// connectors and bar that join them to the father, and their children (the
// user's cousins) on the row below.
class FatherSiblingLayout {
public:
    explicit FatherSiblingLayout(ChartBuildState& state);
    void build();

private:
    ChartBuildState& m_state;
};
