#include "chart/ChartBuilder.h"

#include "chart/TreeFrameBuild.h"

ChartScene buildChart(const ChartInput& input)
{
    return TreeFrameBuild(input).build();
}
