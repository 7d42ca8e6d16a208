#pragma once

#include <QtGlobal>

// The chart's measures, in points, each named once.
namespace ChartGeometry {

// A person box and its photo button are squares of this side.
inline constexpr double boxSide = 100;
// Connectors are this thick.
inline constexpr double lineWidth = 3;
// From one generation's box centres to the next, and between neighbours in a row.
inline constexpr double levelSpacing = 2 * boxSide;
// A box's up-line: from its centre to the bar it hangs from.
inline constexpr double upLineLength = boxSide;
// A father's sibling's line up to the bar that joins them to the father.
inline constexpr double uncleUpLineLength = 80;
// The caption strip: as wide as the box, on its lower edge.
inline constexpr double captionHeight = 20;
inline constexpr double captionOffset = boxSide / 2 + captionHeight / 2;

// The chart's frame around its outermost box centres: this much on each side and
// above and below; a chart of one column is this much wider than its column.
inline constexpr double frameSideMargin = 75;
inline constexpr double frameVerticalMargin = 150;
inline constexpr double singleColumnFrameWidth = 450;
// The scroll view's height beyond the distance between the top and bottom centres.
inline constexpr double scrollviewHeightMargin = 230;

} // namespace ChartGeometry

// The tags the chart puts on its views. A box's tag is its level entry's index + 1;
// its photo button's tag adds the offset of its level. Boxes the record has no entry
// for (father's siblings, cousins) are numbered from a base tag plus their index.
// Tags repeat across kinds (a box and a button may share one): they are looked up
// per kind.
namespace ChartTag {

// Photo button = box tag + offset, by level (1 grandparents ... 4 children).
inline constexpr qint64 buttonOffsetOfLevel[] = { 0, 25, 50, 70, 120 };

// Father's siblings' boxes: the father's tag (left side) or the mother's (right side) + base + k.
inline constexpr qint64 leftUncleBox = 100;
inline constexpr qint64 rightUncleBox = 200;

// Cousins' boxes: the first level-3 tag + base + i.
inline constexpr qint64 leftCousinBox = 500;
inline constexpr qint64 rightCousinBox = 600;

// Cousins' photo buttons: base + i; the outer father's siblings' cousins get a second button.
inline constexpr qint64 leftCousinButton = 2000;
inline constexpr qint64 rightCousinButton = 3000;
inline constexpr qint64 outerLeftCousinButton = 2500;
inline constexpr qint64 outerRightCousinButton = 3500;

// The mother's side, drawn only when the family has it: 7000 and up, a range no other tag
// reaches in a family of any usual size. Her father +1 and her mother +2; her brothers and
// sisters with their spouses + the box's index on the parents' level; her side's cousins + i.
inline constexpr qint64 maternalGrandParentBox = 7000;
inline constexpr qint64 maternalGrandParentButton = 7100;
inline constexpr qint64 motherSiblingBox = 7200;
inline constexpr qint64 motherSiblingButton = 7300;
inline constexpr qint64 motherCousinBox = 7400;
inline constexpr qint64 motherCousinButton = 7500;

} // namespace ChartTag
