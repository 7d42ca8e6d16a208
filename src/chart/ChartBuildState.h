#pragma once

#include "chart/ChartGeometry.h"
#include "chart/ChartModel.h"
#include "chart/SceneCanvas.h"
#include "core/PhoneScreen.h"

#include <QSizeF>

#include <vector>

// What the build steps share: the model, the content view being filled, and the
// views of the boxes in the same order as the model's tag lists.
struct ChartBuildState {
    ChartModel model;
    SceneCanvas canvas;
    QSizeF rootSize { PhoneScreen::size };
    QSizeF contentSize { PhoneScreen::size };

    std::vector<ViewId> level1Boxes;
    std::vector<ViewId> level2Boxes;
    std::vector<ViewId> level3Boxes;
    std::vector<ViewId> level4Boxes;
    std::vector<ViewId> level3leftBoxes;
    std::vector<ViewId> level3rightBoxes;

    // The box at an index of one of the lists above; nullptr when the index is out of range.
    SceneView* box(const std::vector<ViewId>& boxes, qint64 index)
    {
        if (index < 0 || index >= qint64(boxes.size()))
            return nullptr;
        return canvas.view(boxes[size_t(index)]);
    }
    ViewId boxId(const std::vector<ViewId>& boxes, qint64 index) const
    {
        if (index < 0 || index >= qint64(boxes.size()))
            return noView;
        return boxes[size_t(index)];
    }

    // A person box as first made: a square at frame origin (100, 50).
    static SceneView personBox(qint64 tag, const QString& person)
    {
        using ChartGeometry::boxSide;
        SceneView box;
        box.kind = ViewKind::Box;
        box.tag = tag;
        box.size = QSizeF(boxSide, boxSide);
        box.center = QPointF(100, 50) + QPointF(boxSide / 2, boxSide / 2);
        box.person = person;
        return box;
    }
    static SceneView photoButton(qint64 tag, QPointF center, const QString& person)
    {
        SceneView button;
        button.kind = ViewKind::Button;
        button.tag = tag;
        button.size = QSizeF(ChartGeometry::boxSide, ChartGeometry::boxSide);
        button.center = center;
        button.person = person;
        return button;
    }
    // A caption strip on the lower edge of the box centred at boxCenter.
    static SceneView caption(QPointF boxCenter, const QString& text, const QString& person)
    {
        SceneView label;
        label.kind = ViewKind::Label;
        label.size = QSizeF(ChartGeometry::boxSide, ChartGeometry::captionHeight);
        label.center = boxCenter + QPointF(0, ChartGeometry::captionOffset);
        label.text = text;
        label.person = person;
        return label;
    }
};
