#include "platform/Button.h"

Button::Button(QWidget* parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Fires on release inside the button, like touch-up-inside.
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_action)
            m_action(this);
    });
}
