/*
 * Looks views up by kind and tag in the scene's view list.
 */
#include "core/ChartScene.h"

#include <algorithm>

SceneView* ChartScene::find(ViewKind kind, qint64 tag)
{
    auto it = std::find_if(views.begin(), views.end(),
        [&](const SceneView& view) { return view.kind == kind && view.tag == tag; });
    // Linear search; the first match wins, and the result is null when nothing matches.
    return it == views.end() ? nullptr : &*it;
}

const SceneView* ChartScene::find(ViewKind kind, qint64 tag) const
{
    return const_cast<ChartScene*>(this)->find(kind, tag);
}
