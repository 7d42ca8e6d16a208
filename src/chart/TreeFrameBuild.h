#pragma once

#include "chart/ChartBuildState.h"
#include "chart/ChartBuilder.h"
#include "core/ChartScene.h"

// The chart screen's build, step by step in the order the screen runs it: the
// model passes, the box registry, the user's generation, parents, grandparents,
// the father's siblings with the cousins, the shift, the level-3 connectors and
// the children, captions and photo buttons, the mother's side, and the extent.
class TreeFrameBuild {
public:
    explicit TreeFrameBuild(const ChartInput& input);

    ChartScene build();
    const ChartModel& model() const { return m_state.model; }

private:
    void registerBoxes();
    void layoutLevel3();
    // A couple (or one person) centred a level above `below`; the second box's id, or noView.
    ViewId placeCoupleAbove(
        const SceneView& below, SceneView& first, const std::vector<ViewId>& boxes, qint64 count);
    void layoutParents();
    void layoutGrandparents();
    void layoutFatherSiblings();
    // With the mother's side: the father's brothers and sisters all on his left, mirroring hers.
    void layoutFatherSiblingsBesideMotherSide();
    void layoutMotherSide();
    bool drawsMotherSide() const;
    ViewId motherBox() const;
    void shiftLowerLevels();
    void connectLevel3();
    void layoutChildren();
    void addLabelsAndButtons();
    void addLabelAndButton(ViewId boxId, qint64 buttonOffset, const QString& text, const QString& person);

    QString level3Person(qint64 k, qint64 count, QString* text) const;

    ChartInput m_input;
    ChartBuildState m_state;
    // The parents' drop line, stretched after the shift so it reaches the user's generation.
    qsizetype m_parentDropLine = -1;
    // The couple's boxes once the level-3 connectors are drawn.
    ViewId m_coupleLeft = noView;
    ViewId m_coupleRight = noView;
};
