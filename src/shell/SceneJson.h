#pragma once

#include "core/ChartScene.h"

#include <QByteArray>

// The chart's views as the command line prints them (`kinvora-tree scene`): one
// view per line, keys in a fixed order, numbers as integers where they are whole.
namespace SceneJson {

QByteArray toJson(const ChartScene& scene);

// A number as the dump writes it: "312", "-0.5", "1e+20".
QByteArray number(double value);

} // namespace SceneJson
