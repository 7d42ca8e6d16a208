// The chart with the mother's side: where her people stand, and the layout rules every
// chart with both sides keeps, checked over many random families.
#include "chart/ChartBuilder.h"
#include "chart/ChartGeometry.h"
#include "core/MotherSide.h"
#include "core/PersonKey.h"
#include "core/RecordLayout.h"
#include "entry/FamilyValidation.h"
#include "support/ChartSceneProbes.h"
#include "support/CommandRuns.h"
#include "support/RandomFamilies.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using K = FamilyRecord;

// The record supplies the main chart input; the mother's side is then set from the random family's
// separate motherSide field.
ChartInput inputOf(const RandomFamily& family)
{
    ChartInput input = ChartInput::fromRecord(family.record);
    input.motherSide = family.motherSide;
    return input;
}

// Who is in the family, by person key: their name, the family they were born into
// and the family they head (as a parent), each named by a short id.
struct Person {
    // Display name. Entries exist only for non-empty names.
    QString name;
    // Short id of the family this person is a child of. It is empty for people drawn without
    // parents, such as grandparents and spouses.
    QString bornInto;
    // Short id of the family this person is a parent in, empty when there is none. Rules 5a and 5b
    // compare these ids as text.
    QString heads;
};

// Builds the expected people from the record rows and both sides' sibling lists, so the checker
// knows whom to look for and which families each person links. add skips empty names, so blank
// rows get no entry and must get no box.
QHash<QString, Person> peopleOf(const RandomFamily& family)
{
    QHash<QString, Person> people;
    const FamilyRecord& r = family.record;
    auto add = [&](const QString& key, const QString& name, const QString& born, const QString& heads) {
        if (!name.isEmpty())
            people.insert(key, { name, born, heads });
    };
    const QStringList& v = r.kinvoraVal;
    // The user is a child in "parents" and heads "self", the family of spouse and children. Father
    // and mother head "parents", and each is born into their own side's parents.
    add(PersonKey::record(K::selfRow), v[K::selfRow], "parents", "self");
    add(PersonKey::record(K::fatherRow), v[K::fatherRow], "father's parents", "parents");
    add(PersonKey::record(K::motherRow), v[K::motherRow], "mother's parents", "parents");
    add(PersonKey::record(K::grandFatherRow), v[K::grandFatherRow], "", "father's parents");
    add(PersonKey::record(K::grandMotherRow), v[K::grandMotherRow], "", "father's parents");
    // Rows from firstSiblingRow up to, but not including, marriedRow() are the user's brothers and
    // sisters.
    for (qint64 row = K::firstSiblingRow; row < r.marriedRow(); ++row)
        add(PersonKey::record(row), v[row], "parents", "");
    if (r.isMarried()) {
        add(PersonKey::record(r.spouseRow()), v[r.spouseRow()], "", "self");
        // Children occupy the rows from firstChildRow() up to buttonRow().
        for (qint64 row = r.firstChildRow(); row < r.buttonRow(); ++row)
            add(PersonKey::record(row), v[row], "self", "");
    }
    // For entry j, field 0 is the sibling: born into the grandparents' family and heading
    // "<side>j". Field 2 is the spouse, heading that family, and fields 3 onward are children born
    // into it. value(2) yields an empty string for short entries, which add skips. keyOf is
    // PersonKey::uncle or MaternalKey::sibling.
    auto entries = [&](const QList<QStringList>& list, const QString& side, const QString& born, auto keyOf) {
        for (qsizetype j = 0; j < list.size(); ++j) {
            const QString own = side + QString::number(j);
            add(keyOf(j, 0), list[j][0], born, own);
            add(keyOf(j, 2), list[j].value(2), "", own);
            for (qsizetype k = 3; k < list[j].size(); ++k)
                add(keyOf(j, k), list[j][k], own, "");
        }
    };
    // For example, the first father's sibling heads "uncle 0", and that sibling's children are
    // born into "uncle 0".
    entries(r.finalArraySibling, "uncle ", "father's parents", PersonKey::uncle);
    add(MaternalKey::grandFather(), family.motherSide.grandFather, "", "mother's parents");
    add(MaternalKey::grandMother(), family.motherSide.grandMother, "", "mother's parents");
    entries(family.motherSide.siblings, "mother's sibling ", "mother's parents", MaternalKey::sibling);
    return people;
}

// Connectors can have negative widths or heights. Normalizing gives every later intersection and
// end test a positive-size rectangle.
QRectF normalized(const QRectF& r)
{
    return r.normalized();
}

// A connector's two ends: along its length, in the middle of its thickness.
std::pair<QPointF, QPointF> endsOf(const QRectF& r)
{
    // The longer side decides the direction. For example, QRectF(112, 744, 400, 3) gives ends
    // (112, 745.5) and (512, 745.5); a square counts as horizontal.
    if (r.width() >= r.height())
        return { QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()) };
    return { QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()) };
}

// Union-find over indexes 0 to n-1, each starting as its own root. It is used once over lines to
// form networks and once over boxes to test that the chart is connected.
struct Find {
    std::vector<int> parent;
    explicit Find(size_t n)
        : parent(n)
    {
        std::iota(parent.begin(), parent.end(), 0);
    }
    // Path compression: each index visited during the lookup is re-pointed straight at its root.
    int root(int i) { return parent[i] == i ? i : parent[i] = root(parent[i]); }
    // Sets a's root's parent to b's root; joining two members of one set changes nothing.
    void join(int a, int b) { parent[root(a)] = root(b); }
};

// The five layout rules, every person once, and each line between the right people.
void expectSoundBothSidedChart(const RandomFamily& family)
{
    // The helper uses ASSERT macros, which return only from the helper, so callers check
    // HasFatalFailure afterwards to stop.
    const ChartScene scene = buildChart(inputOf(family));
    const QHash<QString, Person> people = peopleOf(family);

    std::vector<const SceneView*> boxes;
    QHash<QString, int> boxCount, captionCount;
    std::vector<QRectF> captions;
    // Boxes are collected with a count per person key. Captions with an empty person key are
    // ignored, and every other caption must read the name peopleOf expects.
    for (const SceneView& view : scene.views) {
        if (view.kind == ViewKind::Box) {
            boxes.push_back(&view);
            ++boxCount[view.person];
        } else if (view.kind == ViewKind::Label && !view.person.isEmpty()) {
            ++captionCount[view.person];
            captions.push_back(probe::frameOf(view));
            // people.value gives an empty Person for an unknown key, so a caption for someone
            // outside the family fails here unless its text is empty.
            ASSERT_EQ(view.text, people.value(view.person).name) << view.person.toStdString();
        }
    }
    // Everyone exactly once, nobody else.
    for (auto it = people.cbegin(); it != people.cend(); ++it) {
        ASSERT_EQ(boxCount.value(it.key()), 1) << "box of " << it.key().toStdString();
        ASSERT_EQ(captionCount.value(it.key()), 1) << "caption of " << it.key().toStdString();
    }
    // Together with the loop above, this rejects boxes for any key not in the family, including
    // boxes with an empty key.
    ASSERT_EQ(boxCount.size(), people.size());

    // 1 and 2: no two boxes, no two captions overlap.
    for (size_t a = 0; a < boxes.size(); ++a) {
        // Each pair of boxes is compared once, with a < b.
        for (size_t b = a + 1; b < boxes.size(); ++b)
            ASSERT_FALSE(probe::frameOf(*boxes[a]).intersects(probe::frameOf(*boxes[b])))
                << boxes[a]->person.toStdString() << " overlaps " << boxes[b]->person.toStdString();
    }
    for (size_t a = 0; a < captions.size(); ++a) {
        for (size_t b = a + 1; b < captions.size(); ++b)
            ASSERT_FALSE(captions[a].intersects(captions[b])) << "captions " << a << " and " << b;
    }

    // 3: a line that runs under a box ends in it.
    std::vector<QRectF> lines;
    // The normalized copies are used for all remaining line checks.
    for (const QRectF& c : scene.connectors)
        lines.push_back(normalized(c));
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto [from, to] = endsOf(lines[i]);
        for (const SceneView* box : boxes) {
            const QRectF frame = probe::frameOf(*box);
            // Shrinking the frame by 1 on each side ignores lines that only touch the box's
            // border; only a line crossing the inside counts as running under the box.
            if (!lines[i].intersects(frame.adjusted(1, 1, -1, -1)))
                continue;
            // The frame grown by 0.5 accepts a line end that lies on the box's border.
            const QRectF reach = frame.adjusted(-0.5, -0.5, 0.5, 0.5);
            ASSERT_TRUE(reach.contains(from) || reach.contains(to))
                << "line " << i << " runs under " << box->person.toStdString();
        }
    }

    // Lines meeting outside the boxes make one network; where they meet inside a box the
    // box joins them, as the eye reads it.
    const auto insideABox = [&](QPointF p) {
        // Boxes are shrunk by 0.5, so a meeting point on a border counts as outside and still
        // joins the two lines.
        return std::any_of(boxes.begin(), boxes.end(), [&](const SceneView* b) {
            return probe::frameOf(*b).adjusted(0.5, 0.5, -0.5, -0.5).contains(p);
        });
    };
    // Each line starts as its own network.
    Find networks(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i + 1; j < lines.size(); ++j) {
            // Each line is grown by 0.01, so lines that meet end to end or cross give a non-empty
            // intersection. Its centre decides whether they meet inside a box.
            const QRectF meet
                = lines[i].adjusted(-0.01, -0.01, 0.01, 0.01) & lines[j].adjusted(-0.01, -0.01, 0.01, 0.01);
            if (!meet.isEmpty() && !insideABox(meet.center()))
                networks.join(int(i), int(j));
        }
    }
    QHash<int, QSet<QString>> touched; // network -> persons whose boxes it reaches
    // A line reaches a box when it meets the box's frame grown by 0.5, so lines ending on a border
    // still count.
    for (size_t i = 0; i < lines.size(); ++i) {
        for (const SceneView* box : boxes) {
            if (lines[i].intersects(probe::frameOf(*box).adjusted(-0.5, -0.5, 0.5, 0.5)))
                touched[networks.root(int(i))].insert(box->person);
        }
    }
    // 5a: a network joins one family only: its parents and their children.
    for (const QSet<QString>& persons : std::as_const(touched)) {
        // A network passes when some family id f has every reached person either born into f or
        // heading f. For example, the user, a brother, the father and the mother all share
        // "parents". The empty id names no family and is dropped.
        QSet<QString> families;
        for (const QString& p : persons) {
            families.insert(people[p].bornInto);
            families.insert(people[p].heads);
        }
        families.remove(QString());
        const bool one = std::any_of(families.begin(), families.end(), [&](const QString& f) {
            return std::all_of(persons.begin(), persons.end(),
                [&](const QString& p) { return people[p].bornInto == f || people[p].heads == f; });
        });
        ASSERT_TRUE(one) << "a line joins " << QStringList(persons.values()).join(", ").toStdString();
    }
    // 5b: each person's line leads to their own parents (to their brothers and sisters
    // when no parent is drawn).
    for (auto it = people.cbegin(); it != people.cend(); ++it) {
        // People born into no family on the chart, such as grandparents and spouses, have no
        // upward line to check.
        const QString& born = it->bornInto;
        if (born.isEmpty())
            continue;
        // wanted holds everyone who heads the person's birth family. For a cousin born into "uncle
        // 0", that is entry 0's sibling and spouse.
        QSet<QString> wanted;
        for (auto other = people.cbegin(); other != people.cend(); ++other) {
            if (other->heads == born)
                wanted.insert(other.key());
        }
        // With no parent drawn, the person must instead reach every brother and sister born into
        // the same family.
        if (wanted.isEmpty()) {
            for (auto other = people.cbegin(); other != people.cend(); ++other) {
                if (other->bornInto == born && other.key() != it.key())
                    wanted.insert(other.key());
            }
        }
        if (wanted.isEmpty())
            continue;
        // QSet::contains with a set is true only when every wanted person is in it, so one single
        // network must reach the person and all of them.
        const bool leads = std::any_of(touched.cbegin(), touched.cend(), [&](const QSet<QString>& persons) {
            return persons.contains(it.key()) && persons.contains(wanted);
        });
        ASSERT_TRUE(leads) << it.key().toStdString() << " (" << it->name.toStdString()
                           << ") is not joined to " << QStringList(wanted.values()).join(", ").toStdString();
    }
    // 4: every box is joined to the rest.
    QHash<QString, int> index;
    // Boxes get positions 0, 1, 2, … in collection order. The argument is computed before the
    // insert, so the first box gets 0.
    for (const SceneView* box : boxes)
        index.insert(box->person, int(index.size()));
    Find joined(boxes.size());
    // Everyone one network reaches is joined through one member of it; the set's iteration order
    // does not change the union.
    for (const QSet<QString>& persons : std::as_const(touched)) {
        const QString first = *persons.begin();
        for (const QString& p : persons)
            joined.join(index[first], index[p]);
    }
    // Every box must share a root with box 0. A single box needs no line.
    if (boxes.size() > 1) {
        for (const SceneView* box : boxes)
            ASSERT_EQ(joined.root(index[box->person]), joined.root(0))
                << box->person.toStdString() << " stands alone";
    }
}

// Writes the whole family on one line for SCOPED_TRACE, so a failing round shows the input that
// broke it. Rows and entry fields are joined by '|', and entries are separated by " ; ".
QString describe(const RandomFamily& family)
{
    QStringList uncles, aunts;
    for (const QStringList& e : family.record.finalArraySibling)
        uncles << e.join('|');
    for (const QStringList& e : family.motherSide.siblings)
        aunts << e.join('|');
    return QStringLiteral("record [%1] sibling %2 child %3 uncles {%4} mgf '%5' mgm '%6' her siblings {%7}")
        .arg(family.record.kinvoraVal.join('|'))
        .arg(family.record.sibling)
        .arg(family.record.child)
        .arg(uncles.join(" ; "), family.motherSide.grandFather, family.motherSide.grandMother,
            aunts.join(" ; "));
}

TEST(MotherSideChart, RandomBothSidedFamiliesKeepTheLayoutRules)
{
    // The fixed seed makes the 1500 generated families the same on every run, so a failure
    // repeats.
    QRandomGenerator random(190019);
    for (int round = 0; round < 1500; ++round) {
        const RandomFamily family = randomBothSidedFamily(random);
        // Each generated family must get a false result from both entry validators before it is
        // drawn.
        ASSERT_FALSE(validateMainForm(family.record));
        ASSERT_FALSE(validateMotherSide(family.record, family.motherSide));
        SCOPED_TRACE(describe(family).toStdString());
        expectSoundBothSidedChart(family);
        // A fatal failure only leaves the helper, so the loop stops here at the first bad family
        // instead of going on.
        if (HasFatalFailure())
            return;
    }
}

// Builds a fixed family: the user and mother always, and siblings named B1 onward. A spouse and
// children C1 onward are named only when children > 0. fatherSide adds the father's side, and
// herParents adds her parents.
RandomFamily familyWith(
    bool fatherSide, const QList<QStringList>& herSiblings, bool herParents, int siblings, int children)
{
    RandomFamily f;
    FamilyRecord& r = f.record;
    r.addRows(siblings, children > 0, children);
    r.setName(K::selfRow, "Asha");
    r.setName(K::motherRow, "Meera");
    for (int k = 0; k < siblings; ++k)
        r.setName(K::firstSiblingRow + k, QStringLiteral("B%1").arg(k + 1));
    if (children > 0) {
        r.setName(r.spouseRow(), "Nikhil");
        for (int k = 0; k < children; ++k)
            r.setName(r.firstChildRow() + k, QStringLiteral("C%1").arg(k + 1));
    }
    if (fatherSide) {
        r.setName(K::fatherRow, "Vikram");
        r.setName(K::grandFatherRow, "Raghav");
        r.setName(K::grandMotherRow, "Lata");
        // Four father's siblings, each with field 1 empty, a spouse in field 2 and four children
        // in fields 3 to 6.
        for (int j = 0; j < 4; ++j)
            r.finalArraySibling.append({ QStringLiteral("U%1").arg(j), "", QStringLiteral("S%1").arg(j),
                QStringLiteral("u%1a").arg(j), QStringLiteral("u%1b").arg(j), QStringLiteral("u%1c").arg(j),
                QStringLiteral("u%1d").arg(j) });
    }
    if (herParents) {
        f.motherSide.grandFather = "Gopal";
        f.motherSide.grandMother = "Sita";
    }
    f.motherSide.siblings = herSiblings;
    return f;
}

// Every list of up to four of her brothers and sisters from a few shapes, beside the
// largest father's side and beside none, with and without her parents.
TEST(MotherSideChart, EveryArrangementOfHerBrothersAndSistersKeepsTheLayoutRules)
{
    // Four shapes for her j-th sibling: unmarried, married with one empty child field, married
    // with one child, and married with children around an empty field.
    const auto states = [](int j) -> QList<QStringList> {
        const QString n = QStringLiteral("M%1").arg(j);
        return { { n, "" }, { n, "", "Sp", "" }, { n, "", "Sp", n + "a" },
            { n, "", "Sp", n + "a", "", n + "c", n + "d" } };
    };
    // arrangements starts with the empty list. Each pass extends every list from the previous pass
    // by each of the four shapes, giving 1 + 4 + 16 + 64 + 256 = 341 lists of up to four entries.
    QList<QList<QStringList>> arrangements { {} }, previous { {} };
    for (int j = 0; j < 4; ++j) {
        QList<QList<QStringList>> next;
        for (const auto& start : previous) {
            for (const QStringList& state : states(j))
                next.append(start + QList<QStringList> { state });
        }
        arrangements += next;
        previous = next;
    }
    int drawn = 0;
    for (const auto& arrangement : arrangements) {
        for (const bool fatherSide : { false, true }) {
            for (const bool herParents : { false, true }) {
                // An empty arrangement without her parents puts nothing on her side, so it is
                // skipped.
                if (arrangement.isEmpty() && !herParents)
                    continue;
                // Each family is drawn in two forms: one sibling with no children, and six
                // siblings with a spouse and five children.
                for (const auto& [siblings, children] : { std::pair { 1, 0 }, std::pair { 6, 5 } }) {
                    const RandomFamily family
                        = familyWith(fatherSide, arrangement, herParents, siblings, children);
                    SCOPED_TRACE(describe(family).toStdString());
                    expectSoundBothSidedChart(family);
                    if (HasFatalFailure())
                        return;
                    ++drawn;
                }
            }
        }
    }
    // 341 arrangements × 2 father's-side choices × 2 parent choices = 1364, minus the 2 skipped =
    // 1362, times the 2 row forms = 2724.
    EXPECT_EQ(drawn, (341 * 4 - 2) * 2);
}

TEST(MotherSideChart, HerPeopleStandWhereTheyBelong)
{
    // Her first sibling is married with two children and her second is unmarried. The user has
    // three siblings, a spouse and two children, and the father's side is the full one.
    const RandomFamily family
        = familyWith(true, { { "Lakshmi", "", "Hari", "Uma", "Ravi" }, { "Mohan", "" } }, true, 3, 2);
    const ChartScene scene = buildChart(inputOf(family));
    const QPointF mother = probe::boxOf(scene, PersonKey::record(K::motherRow));
    const QPointF father = probe::boxOf(scene, PersonKey::record(K::fatherRow));
    const QPointF gopal = probe::boxOf(scene, MaternalKey::grandFather());
    const QPointF sita = probe::boxOf(scene, MaternalKey::grandMother());
    // Her parents a level above her, as a couple, right of the father's parents.
    EXPECT_EQ(gopal.y(), mother.y() - 200);
    EXPECT_EQ(sita, gopal + QPointF(200, 0));
    EXPECT_GT(gopal.x(), probe::boxOf(scene, PersonKey::record(K::grandMotherRow)).x());
    // Her brothers and sisters on her level to her right, spouses beside them.
    const QPointF lakshmi = probe::boxOf(scene, MaternalKey::sibling(0, 0));
    const QPointF hari = probe::boxOf(scene, MaternalKey::sibling(0, 2));
    const QPointF mohan = probe::boxOf(scene, MaternalKey::sibling(1, 0));
    EXPECT_EQ(lakshmi.y(), mother.y());
    EXPECT_GT(lakshmi.x(), mother.x());
    EXPECT_EQ(hari, lakshmi + QPointF(200, 0));
    EXPECT_GT(mohan.x(), hari.x());
    // The father's all stand on his left.
    for (int j = 0; j < 4; ++j)
        EXPECT_LT(probe::boxOf(scene, PersonKey::uncle(j, 0)).x(), father.x());
    // Her side's cousins on the user's row, right of everyone in it, under their parents.
    const QPointF user = probe::boxOf(scene, PersonKey::record(K::selfRow));
    // rowRight becomes the largest x among the user, the three siblings and the spouse.
    double rowRight = user.x();
    for (int k = 0; k < 3; ++k)
        rowRight = std::max(rowRight, probe::boxOf(scene, PersonKey::record(K::firstSiblingRow + k)).x());
    rowRight = std::max(rowRight, probe::boxOf(scene, PersonKey::record(family.record.spouseRow())).x());
    const QPointF uma = probe::boxOf(scene, MaternalKey::sibling(0, 3));
    const QPointF ravi = probe::boxOf(scene, MaternalKey::sibling(0, 4));
    EXPECT_EQ(uma.y(), user.y());
    // Her first cousin must stand at least one 200 step right of the rightmost box in the user's
    // row.
    EXPECT_GE(uma.x(), rowRight + 200) << "a row's spacing apart from the user's row";
    // Her first sibling's two cousins stand 110 apart.
    EXPECT_EQ(ravi, uma + QPointF(110, 0));
    // The centring is exact: the cousins' midpoint equals the midpoint of her sibling and that
    // sibling's spouse.
    EXPECT_EQ((uma.x() + ravi.x()) / 2, (lakshmi.x() + hari.x()) / 2) << "centred under their parents";
    // Her line goes up to the bar her parents' line comes down to.
    EXPECT_TRUE(probe::hasConnector(scene, QRectF(mother.x(), mother.y() - 80, 3, 80)));
    // Her parents' drop starts from the middle of their couple line, 100 right of the grandfather,
    // and runs down to the bar 80 above her box.
    EXPECT_TRUE(
        probe::hasConnector(scene, QRectF(gopal.x() + 100, gopal.y(), 3, mother.y() - 80 - gopal.y())));
}

TEST(MotherSideChart, HerViewsCarryTagsOfTheirOwnRange)
{
    const RandomFamily family
        = familyWith(true, { { "Lakshmi", "", "Hari", "Uma", "Ravi" }, { "Mohan", "" } }, true, 1, 0);
    const ChartScene scene = buildChart(inputOf(family));
    // Tags are keyed by (kind, tag), so a box and a button may share a number but two views of one
    // kind may not.
    QSet<QPair<int, qint64>> seen;
    int hers = 0;
    for (const SceneView& view : scene.views) {
        // Views with tag 0 may repeat; only non-zero tags must be unique per kind.
        if (view.tag != 0)
            ASSERT_FALSE(seen.contains({ int(view.kind), view.tag })) << view.tag;
        seen.insert({ int(view.kind), view.tag });
        const bool maternal = view.person.startsWith(QStringLiteral("maternal/"));
        // Captions skip the range check. Every other view must be on her side exactly when its tag
        // lies from maternalGrandParentBox up to, but not including, 8000.
        if (view.kind == ViewKind::Label)
            continue;
        EXPECT_EQ(maternal, view.tag >= ChartTag::maternalGrandParentBox && view.tag < 8000)
            << view.person.toStdString() << " " << view.tag;
        if (maternal) {
            ++hers;
            // scene.find must return this very view, so no other view of the same kind holds its
            // tag.
            EXPECT_EQ(scene.find(view.kind, view.tag), &view);
        }
    }
    // Seven people are on her side: two parents, two siblings, one spouse and two cousins, each
    // with a box and a button.
    EXPECT_EQ(hers, 2 * 7);
    // Button tag motherCousinButton + 1 must belong to her first sibling's second cousin, key
    // sibling(0, 4).
    const SceneView* button = scene.find(ViewKind::Button, ChartTag::motherCousinButton + 1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->person, MaternalKey::sibling(0, 4));
}

TEST(MotherSideChart, TheChartsExtentHoldsHerSide)
{
    // Her only sibling has a spouse and four children.
    const RandomFamily family
        = familyWith(false, { { "Lakshmi", "", "Hari", "Uma", "Ravi", "Kavi", "Om" } }, true, 1, 0);
    const ChartScene scene = buildChart(inputOf(family));
    // The scene's frame must hold every view's frame.
    for (const SceneView& view : scene.views)
        EXPECT_TRUE(scene.frame.contains(probe::frameOf(view))) << view.person.toStdString();
    RandomFamily without = family;
    without.motherSide = {};
    // Removing her side must narrow the frame, so her people widen the chart rather than fitting
    // inside it.
    EXPECT_GT(scene.frame.width(), buildChart(inputOf(without)).frame.width());
}

TEST(MotherSideChart, TheCommandLineDrawsHerSide)
{
    QTemporaryDir dir;
    const QString family = dir.filePath("both.json");
    QFile file(family);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Her father is not given, only her mother, so only one maternal grandparent box may appear.
    file.write(R"({"self": "Asha", "father": "Vikram", "mother": "Meera", "uncles": ["Suresh"],
        "maternal_grandfather": "Gopal", "mother_siblings": [{"name": "Lakshmi", "spouse": "Hari", "children": ["Uma"]}]})");
    file.close();
    // The "scene" command prints the scene as JSON on stdout; the test requires exit status 0.
    const CommandRun scene = runCommand({ "scene", family });
    ASSERT_EQ(scene.status, 0) << scene.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(scene.out).object();
    QHash<QString, qint64> boxTagOf;
    QHash<qint64, QPointF> boxAt;
    QStringList captions;
    // Box centres are indexed by tag, and caption texts are collected for the name counts.
    for (const QJsonValue& value : root.value("views").toArray()) {
        const QJsonObject view = value.toObject();
        const QJsonArray c = view.value("center").toArray();
        if (view.value("kind") == "box")
            boxAt.insert(view.value("tag").toInteger(), QPointF(c[0].toDouble(), c[1].toDouble()));
        if (view.value("kind") == "label")
            captions << view.value("text").toString();
    }
    for (const char* name : { "Gopal", "Lakshmi", "Hari", "Uma", "Suresh", "Meera" })
        EXPECT_EQ(captions.count(name), 1) << name;
    // The grandfather's box is maternalGrandParentBox + 1; + 2 must be absent.
    ASSERT_TRUE(boxAt.contains(ChartTag::maternalGrandParentBox + 1));
    ASSERT_TRUE(boxAt.contains(ChartTag::motherSiblingBox + 1));
    ASSERT_TRUE(boxAt.contains(ChartTag::motherCousinBox));
    EXPECT_FALSE(boxAt.contains(ChartTag::maternalGrandParentBox + 2)) << "her mother was not given";
    EXPECT_EQ(boxAt[ChartTag::motherCousinBox].y(), boxAt[1].y())
        << "her side's cousin stands on the user's row";

    const QString picture = dir.filePath("both.png");
    // "render" draws the same family into the PNG named after -o.
    const CommandRun render = runCommand({ "render", family, "-o", picture });
    ASSERT_EQ(render.status, 0) << render.err.toStdString();
    const QImage image(picture);
    const QJsonArray frame = root.value("frame").toArray();
    // The image width must equal the scene frame's width (frame[2]) rounded to whole pixels.
    EXPECT_EQ(image.width(), qRound(frame[2].toDouble()));
    // Her cousin's box is drawn where the scene puts it (black inside the white border).
    const QPointF uma = boxAt[ChartTag::motherCousinBox] - QPointF(frame[0].toDouble(), frame[1].toDouble());
    EXPECT_EQ(image.pixelColor(uma.toPoint() + QPoint(0, -30)), QColor(Qt::black));
}

} // namespace
