/*
 * Builds the tree chart scene from the chart input: boxes for up to four generations, the father's
 * brothers and sisters and, when present, the mother's side, plus the connector rects that join
 * them. build runs the steps in a fixed order over one shared ChartBuildState. Boxes are made at
 * rough places first. Then the user's row, the parents and the grandparents are placed from the
 * user outward. The father's siblings decide how far the lower rows move down, and only after that
 * are the lower rows joined and buttons and captions added at final box centres. The mother's side
 * is laid out last, beside what is already placed, and the views are taken back to front.
 */
#include "chart/TreeFrameBuild.h"

#include "chart/ChartExtent.h"
#include "chart/ChartGeometry.h"
#include "chart/FatherSiblingLayout.h"
#include "chart/SideSiblingLayout.h"
#include "core/MotherSide.h"
#include "core/PersonKey.h"
#include "core/RecordLayout.h"

#include <algorithm>
#include <limits>

using namespace ChartGeometry;

namespace {

double widthOf(const SceneView& view)
{
    return view.size.width();
}

QRectF upLine(const SceneView& box)
{
    // The rect runs from upLineLength above the centre down to the centre, starting at the box's
    // x. Callers put a row's joining bar at its top, center.y - upLineLength.
    return QRectF(box.center.x(), box.center.y() - upLineLength, lineWidth, upLineLength);
}

} // namespace

TreeFrameBuild::TreeFrameBuild(const ChartInput& input)
    : m_input(input)
{
    m_state.rootSize = input.rootSize;
    m_state.contentSize = input.contentSize;
    ChartModel& model = m_state.model;
    model.kinvoraArr = input.kinvoraArr;
    model.fatherSibling = input.fatherSibling;
    model.sibling = input.sibling;
    model.child = input.child;
}

ChartScene TreeFrameBuild::build()
{
    ChartModel& model = m_state.model;
    // splitRecord fills the per-level lists that registerBoxes and the caption helpers read, so it
    // must run first.
    model.splitRecord();
    // Three views per person, up to five for a cousin; about two lines per person.
    const qsizetype people = model.kinvoraLevel.size() + 8 * RecordLayout::maxUncles;
    // The counts are only an estimate. Reserving avoids regrowth while views are added; a wrong
    // guess costs copies, not placement.
    m_state.canvas.reserve(3 * people + 8 * RecordLayout::maxUncles, 2 * people);
    registerBoxes();
    model.summarizeFatherSiblings();

    layoutLevel3();
    // From here on, model.child holds the number of children's boxes, which layoutChildren tests
    // before spreading a row.
    model.child = qint64(m_state.level4Boxes.size());
    // Parents are placed from the user's box and grandparents from the first parent, so these
    // steps must run in this order.
    layoutParents();
    layoutGrandparents();
    // A family without the mother's side is drawn exactly as it always was.
    const bool bothSides = drawsMotherSide();
    if (bothSides)
        layoutFatherSiblingsBesideMotherSide();
    else
        layoutFatherSiblings();
    // The father's-side steps set fatherleft and fatherright, which decide the shift. The lower
    // rows are joined only after they move, or their lines would stay at the old height.
    shiftLowerLevels();
    connectLevel3();
    layoutChildren();
    // Buttons and captions copy their box's centre when they are made, so this runs after all four
    // rows have their final places.
    addLabelsAndButtons();
    if (bothSides)
        layoutMotherSide();

    ChartScene scene;
    scene.rootSize = m_input.rootSize;
    scene.contentSize = m_input.contentSize;
    scene.background = m_input.selectimageName;
    scene.views = m_state.canvas.takeViewsBackToFront();
    scene.connectors = m_state.canvas.takeConnectors();
    applyChartExtent(scene);
    return scene;
}

void TreeFrameBuild::registerBoxes()
{
    ChartModel& model = m_state.model;
    const double width = m_state.rootSize.width();
    const double height = m_state.rootSize.height();
    for (qsizetype i = 0; i < model.kinvoraLevel.size(); ++i) {
        const LevelEntry& entry = model.kinvoraLevel[i];
        // Entries outside levels 1 to 4 get no box; they set model.circularFwife instead.
        if (entry.level < 1 || entry.level > 4) {
            model.circularFwife = 1;
            continue;
        }
        static constexpr double heightFactor[] = { 0, 0.2, 0.4, 0.7, 1.0 };
        // The tag is the 1-based record index, so tag i+1 belongs to kinvoraLevel[i]. The
        // per-level lists keep record order.
        SceneView box = ChartBuildState::personBox(i + 1, entry.person);
        // This is a rough first place: centred across, at 20, 40, 70 or 100 percent of the root
        // height by level. Later steps move most of these boxes.
        box.center = QPointF(width * 0.5, height * heightFactor[entry.level]);
        const ViewId id = m_state.canvas.addView(std::move(box));
        switch (entry.level) {
        case 1:
            model.kinvoraTreeLevel1.append(i + 1);
            m_state.level1Boxes.push_back(id);
            break;
        case 2:
            model.kinvoraTreeLevel2.append(i + 1);
            m_state.level2Boxes.push_back(id);
            break;
        case 3:
            model.kinvoraTreeLevel3.append(i + 1);
            m_state.level3Boxes.push_back(id);
            break;
        default:
            model.kinvoraTreeLevel4.append(i + 1);
            m_state.level4Boxes.push_back(id);
        }
    }
}

void TreeFrameBuild::layoutLevel3()
{
    const std::vector<ViewId>& row = m_state.level3Boxes;
    const qint64 count = qint64(row.size());
    if (count == 0)
        return;
    // The middle box is the user. Example with count 4: box 2 is placed first, box 3 two widths of
    // box 2 to its right, and boxes 1 and 0 each levelSpacing further left.
    const qint64 middle = count / 2;
    if (SceneView* user = m_state.box(row, middle))
        user->center = QPointF(0.8 * m_state.contentSize.width(), m_state.contentSize.height());
    for (qint64 k = middle + 1; k < count; ++k) {
        SceneView* before = m_state.box(row, k - 1);
        SceneView* box = m_state.box(row, k);
        if (before && box)
            box->center = QPointF(before->center.x() + 2 * widthOf(*before), before->center.y());
    }
    for (qint64 k = middle; k >= 1; --k) {
        SceneView* after = m_state.box(row, k);
        SceneView* box = m_state.box(row, k - 1);
        if (after && box)
            box->center = QPointF(after->center.x() - levelSpacing, after->center.y());
    }
}

ViewId TreeFrameBuild::placeCoupleAbove(
    const SceneView& below, SceneView& first, const std::vector<ViewId>& boxes, qint64 count)
{
    SceneCanvas& canvas = m_state.canvas;
    const double w = widthOf(below);
    // The first box goes one width left of the box below and two widths above it. The second box,
    // when there is one, goes one width right, so the couple is centred over the box below.
    first.center = QPointF(below.center.x() - w, below.center.y() - 2 * w);
    ViewId secondId = noView;
    double barLength = widthOf(first);
    if (count >= 2) {
        secondId = m_state.boxId(boxes, 1);
        if (SceneView* second = canvas.view(secondId))
            second->center = QPointF(below.center.x() + w, first.center.y());
        // The bar starts at the first centre. Two widths reach the second centre; a lone box gets
        // one width.
        barLength = 2 * widthOf(first);
    }
    canvas.addConnector(QRectF(first.center.x(), first.center.y(), barLength, lineWidth));
    // Returns noView when there is only one box, so callers skip bringing a second box to front.
    return secondId;
}

void TreeFrameBuild::layoutParents()
{
    const ChartModel& model = m_state.model;
    const qint64 count = qint64(m_state.level3Boxes.size());
    const ViewId userId = m_state.boxId(m_state.level3Boxes, count / 2);
    const ViewId firstId = m_state.boxId(m_state.level2Boxes, 0);
    SceneView* user = m_state.canvas.view(userId);
    SceneView* first = m_state.canvas.view(firstId);
    // Nothing is drawn without a parent count, a user's box and a first parent's box.
    if (model.level2 < 1 || !user || !first)
        return;
    SceneCanvas& canvas = m_state.canvas;
    const ViewId secondId = placeCoupleAbove(*user, *first, m_state.level2Boxes, model.level2);
    // With father's siblings the line is stretched after the shift (see shiftLowerLevels).
    const double dropX = model.fatherSiblingCount() > 0 ? first->center.x() + boxSide : user->center.x();
    // The index is kept so that shiftLowerLevels can lengthen this line after the user's row moves
    // down.
    m_parentDropLine = canvas.addConnector(
        QRectF(dropX, first->center.y(), lineWidth, (user->center.y() - upLineLength) - first->center.y()));
    // Bringing the boxes to front in this order leaves the second parent topmost, then the user,
    // then the first parent, all above views added earlier.
    canvas.bringSubviewToFront(firstId);
    canvas.bringSubviewToFront(userId);
    if (secondId != noView)
        canvas.bringSubviewToFront(secondId);
}

void TreeFrameBuild::layoutGrandparents()
{
    const ChartModel& model = m_state.model;
    const ViewId parentId = m_state.boxId(m_state.level2Boxes, 0);
    const ViewId firstId = m_state.boxId(m_state.level1Boxes, 0);
    SceneView* parent = m_state.canvas.view(parentId);
    SceneView* first = m_state.canvas.view(firstId);
    if (model.level1 < 1 || model.level2 < 1 || !parent || !first)
        return;
    SceneCanvas& canvas = m_state.canvas;
    const ViewId secondId = placeCoupleAbove(*parent, *first, m_state.level1Boxes, model.level1);
    // The drop line starts one width right of the first grandparent, which is the middle of a
    // two-box bar, and runs down to the parent's centre.
    canvas.addConnector(QRectF(first->center.x() + widthOf(*first), first->center.y(), lineWidth,
        parent->center.y() - first->center.y()));
    canvas.bringSubviewToFront(firstId);
    if (secondId != noView)
        canvas.bringSubviewToFront(secondId);
    // The parent comes last, so it stacks above both grandparents.
    canvas.bringSubviewToFront(parentId);
}

void TreeFrameBuild::layoutFatherSiblings()
{
    FatherSiblingLayout(m_state).build();
}

void TreeFrameBuild::shiftLowerLevels()
{
    const ChartModel& model = m_state.model;
    double shift = 0;
    // One level down for the cousins' row, another when cousins hang on both sides.
    if (model.fatherleft > 0 || model.fatherright > 0)
        shift += levelSpacing;
    if (model.fatherleft > 0 && model.fatherright > 0)
        shift += levelSpacing;
    if (shift != 0) {
        for (ViewId id : m_state.level3Boxes)
            m_state.canvas.moveView(id, QPointF(0, shift));
        for (ViewId id : m_state.level4Boxes)
            m_state.canvas.moveView(id, QPointF(0, shift));
    }
    // The parents' drop line ends where the user's up-line begins, however far the
    // user's generation moved down.
    const SceneView* user = m_state.box(m_state.level3Boxes, qint64(m_state.level3Boxes.size()) / 2);
    // This runs whether or not the rows moved. It only acts when both the drop line and the user's
    // box exist.
    if (QRectF* drop = m_state.canvas.connector(m_parentDropLine); drop && user)
        drop->setHeight((user->center.y() - upLineLength) - drop->y());
}

void TreeFrameBuild::connectLevel3()
{
    const ChartModel& model = m_state.model;
    SceneCanvas& canvas = m_state.canvas;
    const std::vector<ViewId>& row = m_state.level3Boxes;
    const qint64 count = qint64(row.size());
    const qint64 middle = count / 2;
    const SceneView* firstBox = m_state.box(row, 0);
    if (!firstBox)
        return;

    // With wife == 0 there is no couple, and every box hangs from one bar.
    if (model.wife == 0) {
        // A lone user with no parents gets no up line.
        if (model.level2 > 0 || count > 1) {
            for (ViewId id : row) {
                if (const SceneView* box = canvas.view(id))
                    canvas.addConnector(upLine(*box));
            }
        }
        if (const SceneView* lastBox = m_state.box(row, count - 1); count > 1 && lastBox) {
            canvas.addConnector(QRectF(firstBox->center.x(), firstBox->center.y() - upLineLength,
                lastBox->center.x() - firstBox->center.x(), lineWidth));
        }
        return;
    }

    // From here, any nonzero wife means the user and a spouse form a couple. A single box has
    // nothing to pair with.
    if (count < 2)
        return;
    // With two boxes the spouse stands left (row[0]) and the user right. Otherwise the user is the
    // middle box and the spouse is the next one.
    m_coupleLeft = count == 2 ? row[0] : row[size_t(middle)];
    m_coupleRight = count == 2 ? row[1] : m_state.boxId(row, middle + 1);
    const SceneView* left = canvas.view(m_coupleLeft);
    const SceneView* right = canvas.view(m_coupleRight);
    if (count == 2) {
        // Only the user's box hangs from the parents, and only when there are parents; the spouse
        // gets no up line.
        if (model.level2 > 0)
            canvas.addConnector(upLine(*canvas.view(row[1])));
    } else {
        for (qint64 k = 0; k < count; ++k) {
            // Every box except the spouse's, at middle+1, hangs from the bar.
            if (k != middle + 1)
                canvas.addConnector(upLine(*canvas.view(row[size_t(k)])));
        }
    }
    if (left && right) {
        // The couple bar sits at the boxes' centre height, from the left centre to the right
        // centre; layoutChildren hangs the children from its middle.
        canvas.addConnector(
            QRectF(left->center.x(), left->center.y(), right->center.x() - left->center.x(), lineWidth));
    }
    canvas.bringSubviewToFront(m_coupleLeft);
    canvas.bringSubviewToFront(m_coupleRight);
    // The bar joins brothers and sisters only: it needs one drawn beside the couple,
    // and it stops at the user's box unless brothers or sisters stand right of the spouse.
    if (count > 2) {
        // Example: with count 4 (middle 2, spouse 3), the bar runs from box 0 to the user. With
        // count 5, box 4 stands right of the spouse, so the bar runs on to row.back().
        const SceneView* end = count <= 4 ? canvas.view(row[size_t(middle)]) : canvas.view(row.back());
        canvas.addConnector(QRectF(firstBox->center.x(), firstBox->center.y() - upLineLength,
            end->center.x() - firstBox->center.x(), lineWidth));
    }
}

void TreeFrameBuild::layoutChildren()
{
    const ChartModel& model = m_state.model;
    SceneCanvas& canvas = m_state.canvas;
    const std::vector<ViewId>& children = m_state.level4Boxes;
    const qint64 count = qint64(children.size());
    const SceneView* left = canvas.view(m_coupleLeft);
    const SceneView* right = canvas.view(m_coupleRight);
    // Children are drawn only under a couple. Here wife must be exactly 1, which is stricter than
    // in connectLevel3.
    if (model.wife != 1 || m_state.level3Boxes.size() < 2 || count < 1 || !left || !right)
        return;
    const qint64 middle = count / 2;
    SceneView* middleChild = m_state.box(children, middle);
    if (!middleChild)
        return;
    const double w = widthOf(*left);
    // The middle child is centred between the couple, two couple-box widths below them.
    middleChild->center
        = QPointF(left->center.x() + (right->center.x() - left->center.x()) * 0.5, left->center.y() + 2 * w);
    // This line runs from two of the child's widths above its centre down to the centre, joining
    // the child to the couple's level.
    canvas.addConnector(QRectF(middleChild->center.x(), middleChild->center.y() - 2 * widthOf(*middleChild),
        lineWidth, 2 * widthOf(*middleChild)));
    // model.child is the children's count set in build; a single child needs no row or row bar.
    if (model.child <= 1)
        return;
    // Children are spread two widths apart, outward from the middle. Example with count 3: the
    // middle child is 1, child 2 goes at +2 widths and child 0 at -2 widths.
    for (qint64 k = middle + 1; k < count; ++k) {
        const SceneView* before = m_state.box(children, k - 1);
        m_state.box(children, k)->center
            = QPointF(before->center.x() + 2 * widthOf(*before), before->center.y());
    }
    for (qint64 k = middle; k >= 1; --k) {
        const SceneView* after = m_state.box(children, k);
        m_state.box(children, k - 1)->center
            = QPointF(after->center.x() - 2 * widthOf(*after), after->center.y());
    }
    const double rowY = middleChild->center.y();
    for (ViewId id : children) {
        SceneView* child = canvas.view(id);
        // Every child takes the middle child's height, gets its own up line and is brought above
        // earlier views.
        child->center.setY(rowY);
        canvas.addConnector(upLine(*child));
        canvas.bringSubviewToFront(id);
    }
    const SceneView* firstChild = canvas.view(children.front());
    const SceneView* lastChild = canvas.view(children.back());
    // The row bar at the children's up-line tops joins the first child to the last.
    canvas.addConnector(QRectF(firstChild->center.x(), firstChild->center.y() - upLineLength,
        lastChild->center.x() - firstChild->center.x(), lineWidth));
}

namespace {

struct Caption {
    QString text;
    QString person;
};

Caption titleAt(const ChartModel& model, qsizetype index)
{
    if (index < 0 || index >= model.kinvoraLevel.size())
        return {};
    const LevelEntry& entry = model.kinvoraLevel[index];
    // The caption names whom the box shows: the entry's person, or the key of the record position
    // when that is empty.
    return { entry.title, entry.person.isEmpty() ? PersonKey::record(entry.position) : entry.person };
}

Caption fatherSiblingName(const ChartModel& model, qint64 index)
{
    // An out-of-range index gives an empty caption.
    if (index < 0 || index >= model.FatherlevelSibling.size())
        return {};
    return { model.FatherlevelSibling[index], model.FatherlevelSiblingPerson[index] };
}

Caption level1Caption(const ChartModel& model, qint64 k)
{
    if (k == 0) {
        const Caption grandFather = titleAt(model, 3);
        // The first box uses record 3 and falls back to record 4 when record 3 has no title. The
        // second box always uses record 4.
        return grandFather.text.isEmpty() ? titleAt(model, 4) : grandFather;
    }
    return k == 1 ? titleAt(model, 4) : Caption {};
}

Caption level2Caption(const ChartModel& model, qint64 k)
{
    if (k == 0) {
        const Caption father = titleAt(model, 1);
        return father.text.isEmpty() ? titleAt(model, 2) : father;
    }
    if (k == 1) {
        const Caption mother = titleAt(model, 2);
        // The second parent box falls back to the first father's sibling when the mother's record
        // has no title.
        if (mother.text.isEmpty() && !model.FatherlevelSibling.isEmpty())
            return fatherSiblingName(model, 0);
        return mother;
    }
    // Boxes past the parents show father's siblings in order. Example: with level2 = 2, box 2
    // shows sibling 0.
    return fatherSiblingName(model, k - model.level2);
}

// The user stands in the middle, the spouse right of the user (left when there are
// no brothers or sisters), the brothers and sisters from the far left on.
Caption level3Caption(const ChartModel& model, qint64 k, qint64 count)
{
    const qint64 middle = count / 2;
    qint64 index = 0;
    // Example with count 5 and wife 1: box 2 (the user) shows sibling entry 0, and boxes 0 and 1
    // show entries 1 and 2. Box 3 (the spouse) shows entry 4, which is count - 1, and box 4 shows
    // entry 3. Without a wife, boxes 3 and 4 show entries 3 and 4.
    if (k == middle)
        index = 0;
    else if (k < middle)
        index = k + 1;
    else if (model.wife == 1 && k == middle + 1)
        index = count - 1;
    else if (model.wife == 1)
        index = k - 1;
    else
        index = k;
    // An index past the sibling lists gives an empty caption.
    if (index < 0 || index >= model.kinvoraSibling.size())
        return {};
    return { model.kinvoraSibling[index], model.kinvoraSiblingPerson[index] };
}

Caption level4Caption(const ChartModel& model, qint64 k)
{
    if (k < 0 || k >= model.kinvoraChild.size())
        return {};
    return { model.kinvoraChild[k], model.kinvoraChildPerson[k] };
}

} // namespace

void TreeFrameBuild::addLabelAndButton(
    ViewId boxId, qint64 buttonOffset, const QString& text, const QString& person)
{
    SceneView* box = m_state.canvas.view(boxId);
    if (!box)
        return;
    // A box shows whom its caption names (in the user's row that is not the record
    // position its tag comes from).
    if (!person.isEmpty())
        box->person = person;
    const QString shown = box->person;
    // The button tag is the box tag plus the level's offset. The button and caption take the box
    // centre as it is now, and are added on top.
    const qint64 tag = box->tag + buttonOffset;
    const QPointF center = box->center;
    m_state.canvas.addView(ChartBuildState::photoButton(tag, center, shown));
    m_state.canvas.addView(ChartBuildState::caption(center, text, shown));
}

void TreeFrameBuild::addLabelsAndButtons()
{
    const ChartModel& model = m_state.model;
    // A generic lambda, so each row passes its own caption function; k is the box's position in
    // that row.
    const auto addRow = [this](int level, const std::vector<ViewId>& boxes, auto captionOf) {
        for (qint64 k = 0; k < qint64(boxes.size()); ++k) {
            const Caption caption = captionOf(k);
            addLabelAndButton(
                boxes[size_t(k)], ChartTag::buttonOffsetOfLevel[level], caption.text, caption.person);
        }
    };
    addRow(1, m_state.level1Boxes, [&](qint64 k) { return level1Caption(model, k); });
    addRow(2, m_state.level2Boxes, [&](qint64 k) { return level2Caption(model, k); });
    const qint64 count = qint64(m_state.level3Boxes.size());
    // count is captured so level3Caption can find the user's middle box.
    addRow(3, m_state.level3Boxes, [&](qint64 k) { return level3Caption(model, k, count); });
    addRow(4, m_state.level4Boxes, [&](qint64 k) { return level4Caption(model, k); });
}

bool TreeFrameBuild::drawsMotherSide() const
{
    // Her side hangs from her box: without her there is nothing to join it to.
    return !m_input.motherSide.isEmpty() && !m_input.kinvoraArr.value(RecordLayout::motherRow).isEmpty();
}

ViewId TreeFrameBuild::motherBox() const
{
    // The parents' row holds the father (when named) and then the mother.
    const qint64 level2 = m_state.model.level2;
    // Example: with level2 = 2 this is index 1; with level2 = 1 it is the only box.
    return level2 >= 1 ? m_state.boxId(m_state.level2Boxes, level2 - 1) : noView;
}

void TreeFrameBuild::layoutFatherSiblingsBesideMotherSide()
{
    ChartModel& model = m_state.model;
    // Needs both a father's box (level2 ≥ 2) and a non-empty father row; otherwise no siblings are
    // placed and the rows are not shifted.
    const bool fatherDrawn
        = model.level2 >= 2 && !m_input.kinvoraArr.value(RecordLayout::fatherRow).isEmpty();
    if (!fatherDrawn)
        return;
    const QList<SideSiblingLayout::Entry> entries = SideSiblingLayout::entriesOf(
        model.fatherSibling, [](qsizetype j, qsizetype k) { return PersonKey::uncle(j, k); });
    const ViewId father = m_state.level2Boxes.front();
    const qint64 fatherTag = model.kinvoraTreeLevel2.front();
    const qint64 firstLevel3Tag = model.kinvoraTreeLevel3.isEmpty() ? 0 : model.kinvoraTreeLevel3.front();
    SideSiblingLayout::Tags tags;
    // Box tags are offsets from the father's tag, and buttons add the level-2 button offset to
    // them. Cousin boxes are offsets from the first user-row tag, or from 0 when that row is
    // empty.
    tags.box = [fatherTag](qint64 k) { return fatherTag + ChartTag::leftUncleBox + k; };
    tags.button = [fatherTag](qint64 k) {
        return fatherTag + ChartTag::leftUncleBox + k + ChartTag::buttonOffsetOfLevel[2];
    };
    tags.cousinBox = [firstLevel3Tag](qint64 i) { return firstLevel3Tag + ChartTag::leftCousinBox + i; };
    tags.cousinButton = [](qint64 i) { return ChartTag::leftCousinButton + i; };
    SideSiblingLayout::Placement placement;
    placement.anchor = father;
    // -1 grows the father's siblings to the left, away from the mother's side on the right.
    placement.direction = -1;
    // The cousins' row, with the user's generation one level further down.
    placement.cousinRowY = m_state.canvas.view(father)->center.y() + levelSpacing;
    const SideSiblingLayout::Result placed = SideSiblingLayout(m_state).build(entries, placement, tags);
    // When nothing is placed there is no bar, and fatherleft and fatherright keep their values.
    if (!placed.any)
        return;
    SceneCanvas& canvas = m_state.canvas;
    const QPointF f = canvas.view(father)->center;
    canvas.addConnector(QRectF(f.x(), f.y() - uncleUpLineLength, lineWidth, uncleUpLineLength));
    // The bar runs from the outermost box to the father. Its width is positive because direction
    // -1 puts every box left of him.
    canvas.addConnector(
        QRectF(placed.outermostOwnX, f.y() - uncleUpLineLength, f.x() - placed.outermostOwnX, lineWidth));
    // The user's generation moves down one level, as beside the father's siblings alone.
    model.fatherleft = 1;
    model.fatherright = 0;
}

void TreeFrameBuild::layoutMotherSide()
{
    SceneCanvas& canvas = m_state.canvas;
    const SceneView* mother = canvas.view(motherBox());
    if (!mother)
        return;
    const QPointF m = mother->center;
    const MotherSide& side = m_input.motherSide;
    const double barY = m.y() - uncleUpLineLength;

    // Her parents a level above her: right of the father's parents when they are drawn
    // (the father's mother stands above the user), else centred over her.
    double rightmostAbove = -std::numeric_limits<double>::max();
    for (ViewId id : m_state.level1Boxes) {
        if (const SceneView* box = canvas.view(id))
            rightmostAbove = std::max(rightmostAbove, box->center.x());
    }
    // Example: with no boxes above, the first box goes one boxSide left of her, so dropX = firstX
    // + boxSide lands right above her.
    const double firstX = std::max(m.x() - boxSide, rightmostAbove + levelSpacing);
    const double parentsY = m.y() - levelSpacing;
    QList<SideSiblingLayout::Person> parents;
    if (!side.grandFather.isEmpty())
        parents.append({ side.grandFather, MaternalKey::grandFather() });
    if (!side.grandMother.isEmpty())
        parents.append({ side.grandMother, MaternalKey::grandMother() });
    double dropX = m.x();
    if (!parents.isEmpty()) {
        for (qsizetype k = 0; k < parents.size(); ++k) {
            // The tag follows who the person is, not where they stand: a grandmother drawn alone
            // still gets +2.
            const qint64 which = parents[k].key == MaternalKey::grandFather() ? 1 : 2;
            const QPointF center(firstX + k * levelSpacing, parentsY);
            SceneView box
                = ChartBuildState::personBox(ChartTag::maternalGrandParentBox + which, parents[k].key);
            box.center = center;
            canvas.addView(std::move(box));
            canvas.addView(ChartBuildState::photoButton(
                ChartTag::maternalGrandParentButton + which, center, parents[k].key));
            canvas.addView(ChartBuildState::caption(center, parents[k].name, parents[k].key));
        }
        // As the father's parents: a bar from the first to the second (half a box for one)
        // and the line down from its middle.
        dropX = firstX + boxSide;
        // levelSpacing joins the two centres; a single box gets a bar of boxSide.
        canvas.addConnector(
            QRectF(firstX, parentsY, parents.size() == 2 ? levelSpacing : boxSide, lineWidth));
        canvas.addConnector(QRectF(dropX, parentsY, lineWidth, barY - parentsY));
    }

    // Her brothers and sisters right of her; their children on the user's row, right of
    // everyone in it.
    const std::vector<ViewId>& row = m_state.level3Boxes;
    const SceneView* user = m_state.box(row, qint64(row.size()) / 2);
    double innerLimit = -boxSide; // the parents' line down to the user
    double cousinRowY = m.y() + levelSpacing;
    if (user) {
        cousinRowY = user->center.y();
        // Measured outward from her: the furthest-right centre in the user's row, relative to her
        // x.
        innerLimit = user->center.x() - m.x();
        for (ViewId id : row) {
            if (const SceneView* box = canvas.view(id))
                innerLimit = std::max(innerLimit, box->center.x() - m.x());
        }
        // A row's spacing, not a cousins' one, between the user's row and her side's
        // cousins, so they do not read as more brothers and sisters.
        innerLimit += levelSpacing - SideSiblingLayout::cousinSpacing;
    }
    SideSiblingLayout::Tags tags;
    tags.box = [](qint64 k) { return ChartTag::motherSiblingBox + k; };
    tags.button = [](qint64 k) { return ChartTag::motherSiblingButton + k; };
    tags.cousinBox = [](qint64 i) { return ChartTag::motherCousinBox + i; };
    tags.cousinButton = [](qint64 i) { return ChartTag::motherCousinButton + i; };
    SideSiblingLayout::Placement placement;
    placement.anchor = motherBox();
    placement.direction = 1;
    placement.cousinRowY = cousinRowY;
    placement.innerLimit = innerLimit;
    const SideSiblingLayout::Result placed = SideSiblingLayout(m_state).build(
        SideSiblingLayout::entriesOf(side.siblings, MaternalKey::sibling), placement, tags);

    // Her line up to the bar that joins her to her parents and her brothers and sisters.
    const double barEnd = std::max(dropX, placed.any ? placed.outermostOwnX : m.x());
    // Her up line is drawn whenever something joins her. When the parents are centred over her,
    // dropX equals m.x, so she gets the up line but no bar. With neither parents nor siblings,
    // nothing is drawn.
    if (barEnd > m.x() || !parents.isEmpty())
        canvas.addConnector(QRectF(m.x(), barY, lineWidth, uncleUpLineLength));
    if (barEnd > m.x())
        canvas.addConnector(QRectF(m.x(), barY, barEnd - m.x(), lineWidth));
}
