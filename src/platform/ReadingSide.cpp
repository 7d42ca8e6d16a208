/*
 * Keeps the text of labels and line edits, and the side margins of chosen layouts, on the side
 * from which the widget's layout direction reads. Both public calls install one shared event
 * filter on the widget, and that filter redoes the alignment and the margin swap on every
 * LayoutDirectionChange. The left-to-right margins are stored as a dynamic property on the widget,
 * so each swap starts from the stored margins and never from an already swapped set. Each call
 * also applies the result at once, so the widget is already right before the first direction
 * change.
 */
#include "platform/ReadingSide.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QObject>
#include <QRect>
#include <QVariant>

namespace {

// Keeps the vertical bits and replaces every horizontal one. AlignAbsolute makes Left and Right
// mean the screen's sides, so Qt does not mirror them again for right-to-left. Example:
// AlignLeading|AlignVCenter under RightToLeft becomes AlignVCenter|AlignAbsolute|AlignRight.
Qt::Alignment onReadingSide(Qt::Alignment alignment, Qt::LayoutDirection direction)
{
    const Qt::Alignment vertical = alignment & Qt::AlignVertical_Mask;
    return vertical | Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

// Any widget that is not a QLabel or a QLineEdit is left untouched.
void align(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setAlignment(onReadingSide(label->alignment(), label->layoutDirection()));
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->setAlignment(onReadingSide(field->alignment(), field->layoutDirection()));
}

// The name of the dynamic property that holds the layout's left-to-right margins.
const char* const leftToRightMargins = "readingSideMargins";

void placeMargins(QWidget* widget)
{
    QLayout* layout = widget->layout();
    const QVariant kept = widget->property(leftToRightMargins);
    // Returns early when there is no layout or mirrorMargins never stored margins, so the filter
    // changes nothing for such widgets.
    if (!layout || !kept.isValid())
        return;
    const QRect m = kept.toRect(); // left, top, right, bottom as x, y, width, height
    // For right-to-left the stored right margin goes on the left and the left margin on the right:
    // stored (4, 2, 10, 2) is set as 10, 2, 4, 2.
    if (widget->layoutDirection() == Qt::RightToLeft)
        layout->setContentsMargins(m.width(), m.y(), m.x(), m.height());
    else
        layout->setContentsMargins(m.x(), m.y(), m.width(), m.height());
}

// A stateless filter shared by every followed widget. It returns false, so the widget still
// handles the event itself.
class Follower : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Runs both steps on any widget, because each step does nothing where it does not apply.
        if (event->type() == QEvent::LayoutDirectionChange && watched->isWidgetType()) {
            align(static_cast<QWidget*>(watched));
            placeMargins(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

Follower& follower()
{
    static Follower theFollower;
    return theFollower;
}

} // namespace

void ReadingSide::mirrorMargins(QLayout* layout)
{
    // Only a layout set directly on its widget is handled; for a nested layout the widget's own
    // layout differs, so the call returns.
    QWidget* widget = layout ? layout->parentWidget() : nullptr;
    if (!widget || widget->layout() != layout)
        return;
    // Stores the margins as they are now as the left-to-right ones, so this must be called while
    // they are set for left-to-right.
    const QMargins m = layout->contentsMargins();
    widget->setProperty(leftToRightMargins, QRect(m.left(), m.top(), m.right(), m.bottom()));
    widget->installEventFilter(&follower());
    placeMargins(widget);
}

void ReadingSide::follow(QWidget* widget)
{
    if (!widget)
        return;
    Qt::Alignment horizontal;
    if (auto* label = qobject_cast<QLabel*>(widget))
        horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        horizontal = field->alignment() & Qt::AlignHorizontal_Mask;
    else
        return;
    // Centred or justified text gets no filter and keeps its alignment.
    if (horizontal & (Qt::AlignHCenter | Qt::AlignJustify))
        return;
    widget->installEventFilter(&follower());
    align(widget);
}
