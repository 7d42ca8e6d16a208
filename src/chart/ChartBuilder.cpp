/*
 * Turns form data into a chart: fromRecord copies the record's four values, and buildChart runs
 * one TreeFrameBuild over them.
 */
#include "chart/ChartBuilder.h"

#include "chart/TreeFrameBuild.h"

ChartScene buildChart(const ChartInput& input)
{
    return TreeFrameBuild(input).build();
}

ChartInput ChartInput::fromRecord(const FamilyRecord& record)
{
    ChartInput input;
    input.kinvoraArr = record.kinvoraVal;
    input.fatherSibling = record.finalArraySibling;
    input.sibling = record.sibling;
    input.child = record.child;
    return input;
}
