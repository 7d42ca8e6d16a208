#pragma once

#include "core/ChartScene.h"

// Measures the drawn chart from the centres of all its person boxes and sizes the
// scroll view to it: frame, the two size constraints and the content size.
void applyChartExtent(ChartScene& scene);
