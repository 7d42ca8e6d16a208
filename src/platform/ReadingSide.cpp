#include "platform/ReadingSide.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QObject>

namespace {

Qt::Alignment onReadingSide(Qt::Alignment alignment, Qt::LayoutDirection direction)
{
    const Qt::Alignment vertical = alignment & Qt::AlignVertical_Mask;
    return vertical | Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

void align(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setAlignment(onReadingSide(label->alignment(), label->layoutDirection()));
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->setAlignment(onReadingSide(field->alignment(), field->layoutDirection()));
}

class Follower : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutDirectionChange && watched->isWidgetType())
            align(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void ReadingSide::follow(QWidget* widget)
{
    static Follower follower;
    if (!widget)
        return;
    Qt::Alignment horizontal;
    if (auto* label = qobject_cast<QLabel*>(widget))
        horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        horizontal = field->alignment() & Qt::AlignHorizontal_Mask;
    else
        return;
    if (horizontal & (Qt::AlignHCenter | Qt::AlignJustify))
        return;
    widget->installEventFilter(&follower);
    align(widget);
}
