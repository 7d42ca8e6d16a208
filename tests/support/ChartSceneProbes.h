#pragma once

#include "core/ChartScene.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <ostream>
#include <vector>

// Readable failure messages for geometry.
void PrintTo(const QPointF& point, std::ostream* os);
void PrintTo(const QRectF& rect, std::ostream* os);
void PrintTo(const QSizeF& size, std::ostream* os);

namespace probe {

// The view of a kind that shows a person ("record/0", "uncle/1/3"); nullptr when there is none.
const SceneView* showing(const ChartScene& scene, ViewKind kind, const QString& person);
// The centre of the person box that shows a person; (NaN, NaN) when there is none.
QPointF boxOf(const ChartScene& scene, const QString& person);
std::vector<const SceneView*> viewsOf(const ChartScene& scene, ViewKind kind);
bool hasConnector(const ChartScene& scene, const QRectF& rect);
qsizetype countConnectors(const ChartScene& scene, const QRectF& rect);
// Position of a view in the back-to-front order; -1 when absent.
qsizetype zIndex(const ChartScene& scene, const SceneView* view);
// The rectangle a view covers.
QRectF frameOf(const SceneView& view);

} // namespace probe
