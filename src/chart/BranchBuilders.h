#pragma once

#include "chart/ChartBuildState.h"

// What a branch builder puts around a cousin box, so the layout can move it with the box.
struct BranchDecoration {
    ViewId button = noView;
    ViewId strip = noView;
    qsizetype upLine = -1;
};

// Places the cousins of the outer father's siblings: the second (left side, growing
// to the left) and the fourth (right side, growing to the right), and decorates each
// with a photo button, a blank caption strip and an up-line. A box whose references
// are missing keeps its place and is decorated where it stands.
class BranchBuilders {
public:
    explicit BranchBuilders(ChartBuildState& state);

    BranchDecoration setSibling2ChildWithKinvoraView(ViewId view, qint64 i);
    BranchDecoration setSibling4ChildWithKinvoraView(ViewId view, qint64 i);

private:
    BranchDecoration decorate(ViewId view, qint64 buttonTag);

    ChartBuildState& m_state;
};
