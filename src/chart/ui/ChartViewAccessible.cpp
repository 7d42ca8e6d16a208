/*
 * Exposes the photo buttons that ChartView paints as accessible children of the chart's own
 * interface, so a screen reader can list, read and press them. ChartViewAccessible::refresh
 * rebuilds its button list and the registered child interfaces whenever the view's scene revision
 * changes. Each PhotoButtonAccessible holds only the view and an index, and on every query asks
 * its owner's photoButtons() for its data, so it never keeps a copy of its own. install()
 * registers the factory that makes the owner for any ChartView.
 */
#include "chart/ui/ChartViewAccessible.h"
#include "chart/ChartGeometry.h"
#include "chart/ui/ChartView.h"

#include <QCoreApplication>
#include <QHash>

#include <mutex>
#include <utility>

namespace {

// Points are compared exactly: a caption is placed from its box's centre by the same sum.
using PointKey = std::pair<double, double>;
// Two points give the same key only when both coordinates compare equal, with no tolerance.
PointKey keyOf(const QPointF& point)
{
    return { point.x(), point.y() };
}

// The life years drawn under a photo button's box: its caption's.
QString yearsUnder(const ChartScene& scene, const SceneView& button)
{
    // The caption sits captionOffset below the button's centre, so the first Label centred exactly
    // there supplies the years; when there is none, the result is empty.
    const PointKey captionAt = keyOf(button.center + QPointF(0, ChartGeometry::captionOffset));
    for (const SceneView& v : scene.views) {
        if (v.kind == ViewKind::Label && keyOf(v.center) == captionAt)
            return v.years;
    }
    return QString();
}

class PhotoButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Holds no button data: m_index points into the owner's current photoButtons(), which is
    // looked up again on every call.
    PhotoButtonAccessible(ChartView* view, int index)
        : m_view(view)
        , m_index(index)
    {
    }

    // Stops being valid once the view is gone or a rebuild leaves no entry at m_index.
    bool isValid() const override { return m_view && button(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const auto* b = button();
        if (!b)
            return QString();
        if (t == QAccessible::Name)
            return b->name;
        if (t == QAccessible::Description) {
            // Asked of the scene each time: a photo goes in without the scene being rebuilt.
            const ChartScene* scene = m_view ? m_view->scene() : nullptr;
            const SceneView* view = scene ? scene->find(ViewKind::Button, b->tag) : nullptr;
            const QString photo = view && !view->photo.isNull()
                ? QCoreApplication::translate("ChartView", "Has a photo")
                : QCoreApplication::translate("ChartView", "No photo yet");
            // What the chart shows under the name is heard too; asked each time, as the
            // settings and the years change without the buttons being made again.
            const QString years = view && scene->settings.lifeYears ? yearsUnder(*scene, *view) : QString();
            if (years.isEmpty())
                return photo;
            // For a button with a photo and a caption that has years, this reads "Has a photo;
            // Life years: " followed by those years; with the lifeYears setting off, only the
            // photo part is returned.
            return photo + QStringLiteral("; ") + QCoreApplication::translate("LifeYearsSheet", "Life years")
                + QStringLiteral(": ") + years;
        }
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // Only the button the view's keyboard ring is on counts as focused, and only while the
        // view itself has focus.
        state.focused = m_view && button() && m_view->hasFocus() && m_view->focusedButton() == button()->tag;
        // A chart under another screen is not there for a screen reader, whatever its
        // buttons' last places were.
        state.invisible = !m_view || !m_view->isVisible();
        const QRect shown = rect();
        // A button whose global rectangle misses the viewport's global rectangle is offscreen, so
        // buttons scrolled out of sight are reported as such.
        state.offscreen = state.invisible
            || !QRect(m_view->viewport()->mapToGlobal(QPoint(0, 0)), m_view->viewport()->size())
                    .intersects(shown);
        return state;
    }
    QRect rect() const override
    {
        const auto* b = button();
        if (!m_view || !b)
            return {};
        // Both corners go through toViewport, so the rectangle follows the view's current zoom and
        // scroll.
        const QRectF onViewport(
            m_view->toViewport(b->rect.topLeft()), m_view->toViewport(b->rect.bottomRight()));
        return QRect(
            m_view->viewport()->mapToGlobal(onViewport.topLeft().toPoint()), onViewport.size().toSize());
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& action) override
    {
        const auto* b = button();
        // Pressing emits the same buttonPressed signal a click does, but only for the press action
        // and while the button still exists.
        if (action == pressAction() && m_view && b)
            emit m_view->buttonPressed(b->tag);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const ChartViewAccessible::PhotoButton* button() const
    {
        // The owner is the view's cached interface, and calling photoButtons() on it first
        // refreshes it if the scene revision moved on.
        auto* owner = static_cast<ChartViewAccessible*>(QAccessible::queryAccessibleInterface(m_view));
        if (!owner)
            return nullptr;
        const auto& buttons = owner->photoButtons();
        return m_index < buttons.size() ? &buttons[m_index] : nullptr;
    }

    QPointer<ChartView> m_view;
    int m_index;
};

QAccessibleInterface* chartViewFactory(const QString&, QObject* object)
{
    auto* view = qobject_cast<ChartView*>(object);
    return view ? new ChartViewAccessible(view) : nullptr;
}

} // namespace

ChartViewAccessible::ChartViewAccessible(ChartView* view)
    : QAccessibleWidget(view, QAccessible::Pane, QCoreApplication::translate("ChartView", "Family chart"))
{
}

ChartViewAccessible::~ChartViewAccessible()
{
    // The child interfaces registered in refresh are deleted together with their owner.
    dropChildren();
}

void ChartViewAccessible::install()
{
    static std::once_flag installed;
    // call_once keeps the factory from being installed twice, however many views call install.
    std::call_once(installed, [] { QAccessible::installFactory(chartViewFactory); });
}

ChartView* ChartViewAccessible::chartView() const
{
    return static_cast<ChartView*>(widget());
}

const QList<ChartViewAccessible::PhotoButton>& ChartViewAccessible::photoButtons() const
{
    refresh();
    return m_buttons;
}

void ChartViewAccessible::dropChildren() const
{
    // Deleting through the registry also unregisters each id; the list is then emptied so no stale
    // id is handed out.
    for (QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
    m_children.clear();
}

void ChartViewAccessible::refresh() const
{
    const ChartView* view = chartView();
    // m_known covers the first call, when m_revision's starting 0 could match the view's revision
    // before anything was built.
    if (m_known && view->sceneRevision() == m_revision)
        return;
    m_known = true;
    m_revision = view->sceneRevision();
    dropChildren();
    m_buttons.clear();
    const ChartScene* scene = view->scene();
    if (!scene)
        return;
    QHash<PointKey, QString> captions;
    for (const SceneView& v : scene->views) {
        // Captions are indexed by centre, and empty texts are left out, so a button with no
        // caption is named "Photo of " with nothing after it.
        if (v.kind == ViewKind::Label && !v.text.isEmpty())
            captions.insert(keyOf(v.center), v.text);
    }
    // Back to front: a later button at the same place covers an earlier one, as for a click.
    QHash<PointKey, qsizetype> at;
    for (const SceneView& v : scene->views) {
        if (v.kind != ViewKind::Button)
            continue;
        const QString caption = captions.value(keyOf(v.center + QPointF(0, ChartGeometry::captionOffset)));
        // The rectangle is centred on v.center: a 60×80 button at (100, 200) gets its top-left
        // corner at (70, 160).
        PhotoButton button { v.tag,
            QRectF(v.center - QPointF(v.size.width() / 2, v.size.height() / 2), v.size),
            QCoreApplication::translate("ChartView", "Photo of %1").arg(caption) };
        // A button whose centre is already taken overwrites the earlier entry in its slot, so the
        // entry keeps the first one's position but takes the later one's tag, rectangle and name;
        // e.g. views A, B, A′ with A′ centred on A give [A′, B].
        if (const auto it = at.constFind(keyOf(v.center)); it != at.constEnd()) {
            m_buttons[*it] = button;
        } else {
            at.insert(keyOf(v.center), m_buttons.size());
            m_buttons.append(button);
        }
    }
    // One child per entry, in list order, so child(i) for an i below the count is button i.
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_children.append(QAccessible::registerAccessibleInterface(
            new PhotoButtonAccessible(const_cast<ChartView*>(view), int(i))));
}

int ChartViewAccessible::childCount() const
{
    refresh();
    // Photo buttons come first, then the real widget children, whose indexes start at the button
    // count.
    return int(m_children.size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* ChartViewAccessible::child(int index) const
{
    refresh();
    if (index < 0)
        return nullptr;
    if (index < m_children.size())
        return QAccessible::accessibleInterface(m_children[index]);
    // An index past the buttons is shifted down by the button count before the widget base class
    // is asked.
    return QAccessibleWidget::child(index - int(m_children.size()));
}

int ChartViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    refresh();
    for (qsizetype i = 0; i < m_children.size(); ++i) {
        if (QAccessible::accessibleInterface(m_children[i]) == child)
            return int(i);
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    // The inverse of child(): a widget child's base index is shifted up by the button count, while
    // -1 stays -1.
    return widgetIndex < 0 ? -1 : widgetIndex + int(m_children.size());
}
