#include "chart/FatherSiblingLayout.h"

FatherSiblingLayout::FatherSiblingLayout(ChartBuildState& state)
    : m_state(state)
{
}

void FatherSiblingLayout::build() { m_state.model.computeSides(); }
