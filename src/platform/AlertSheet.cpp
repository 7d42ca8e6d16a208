/*
 * Shows an Alert as a child widget that covers the whole top-level window. It paints a dim
 * backdrop and centres a fixed-width card with the title, the message and one button per action.
 * The window's resize events are filtered so the backdrop keeps covering it. Choosing an action,
 * by button or by Esc, hides the sheet and schedules its deletion before the action's handler
 * runs.
 */
#include "platform/AlertSheet.h"
#include "platform/ModalLayer.h"
#include "platform/Theme.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

AlertSheet* AlertSheet::show(QWidget* over, const Alert& alert)
{
    // With no widget, or no window above it, no sheet is made and nullptr is returned.
    QWidget* window = over ? over->window() : nullptr;
    if (!window)
        return nullptr;
    auto* sheet = new AlertSheet(window, alert);
    ModalLayer::cover(sheet);
    // The call is qualified because the static show(QWidget*, const Alert&) hides the inherited
    // show().
    sheet->QWidget::show();
    sheet->raise();
    // The keyboard starts on the first action, so Return takes it and Tab stays in the card.
    if (sheet->m_firstButton)
        sheet->m_firstButton->setFocus(Qt::TabFocusReason);
    return sheet;
}

AlertSheet::AlertSheet(QWidget* window, const Alert& alert)
    : QWidget(window)
    , m_actions(alert.actions)
{
    setObjectName(QStringLiteral("AlertSheet"));
    setAccessibleName(alert.title);
    setGeometry(window->rect());
    // The filter lets eventFilter follow the window's resizes.
    window->installEventFilter(this);

    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("AlertCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#AlertCard { background: white; border-radius: 14px; }"));
    // The card is 300 px wide at most and leaves 24 px on each side in a narrow window; for
    // example, a window 280 wide gives a card 232 wide.
    card->setFixedWidth(std::min(300, window->width() - 48));
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    card->setGraphicsEffect(shadow);

    auto* title = new QLabel(alert.title, card);
    title->setFont(Theme::font(17, QFont::DemiBold));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    auto* message = new QLabel(alert.message, card);
    message->setObjectName(QStringLiteral("AlertMessage"));
    message->setFont(Theme::secondaryFont());
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    // A message may carry a link or a path the user wants to copy.
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    message->setVisible(!alert.message.isEmpty());

    QList<QPushButton*> actionButtons;
    for (const AlertAction& action : alert.actions) {
        auto* button = new QPushButton(action.title, card);
        button->setMinimumHeight(Theme::touchTarget);
        button->setCursor(Qt::PointingHandCursor);
        // Only Destructive actions take the danger colour; Default and Cancel both use the primary
        // colour.
        const QColor color = action.style == AlertAction::Style::Destructive ? Theme::danger : Theme::primary;
        button->setStyleSheet(
            Theme::sheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                                        " font-size: 16pt; font-weight: 600; }"
                                        "QPushButton:pressed { background: @pressed; border-radius: 8px; }"))
                .arg(color.name()));
        // The action is captured by value, so the button keeps its own copy of the handler.
        connect(button, &QPushButton::clicked, this, [this, action] { choose(action); });
        actionButtons.append(button);
        if (!m_firstButton)
            m_firstButton = button;
    }

    // A wrapped label's size hint guesses its own width; the card's is fixed, so the
    // text gets the height it needs at that width (else long messages are cut off).
    const int textWidth = card->maximumWidth() - 40;
    // textWidth is the card's width less the 20 px left and right margins set below; for example,
    // a 300 px card gives 260.
    title->setMinimumHeight(title->heightForWidth(textWidth));
    if (!alert.message.isEmpty())
        message->setMinimumHeight(message->heightForWidth(textWidth));

    // Side by side while the actions' words fit the card's width; one under another
    // when they do not (longer words, another language), so no action is cut.
    constexpr int buttonSpacing = 8;
    // Starting at minus one spacing counts gaps only between buttons; for example, buttons 100 and
    // 120 wide give 228. With no actions the total stays at -8, so the layout is horizontal.
    int buttonsWidth = -buttonSpacing;
    for (QPushButton* button : std::as_const(actionButtons)) {
        // Polishing first applies the style sheet's font, so the size hint matches the drawn
        // button.
        button->ensurePolished();
        buttonsWidth += button->sizeHint().width() + buttonSpacing;
    }
    QBoxLayout* buttons = buttonsWidth <= textWidth ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                    : static_cast<QBoxLayout*>(new QVBoxLayout);
    buttons->setSpacing(buttonSpacing);
    for (QPushButton* button : std::as_const(actionButtons))
        buttons->addWidget(button);

    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(20, 20, 20, 8);
    cardLayout->setSpacing(6);
    cardLayout->addWidget(title);
    cardLayout->addWidget(message);
    cardLayout->addSpacing(8);
    cardLayout->addLayout(buttons);

    // The stretches above and below the card centre it vertically in the window.
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(card, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void AlertSheet::choose(const AlertAction& action)
{
    // The sheet is already hidden when the handler runs; deleteLater keeps this object alive until
    // control returns to the event loop.
    hide();
    deleteLater();
    if (action.handler)
        action.handler();
}

bool AlertSheet::eventFilter(QObject* watched, QEvent* event)
{
    // Only the window's resizes are followed, and every event still goes on to the base class.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void AlertSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The first Cancel-style action wins. With no cancelling action and more than one action, Esc
    // does nothing.
    for (const AlertAction& action : std::as_const(m_actions)) {
        if (action.style == AlertAction::Style::Cancel) {
            choose(action);
            return;
        }
    }
    if (m_actions.size() == 1)
        choose(m_actions.first());
}

void AlertSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The dim colour fills the whole window area, and the card's own background is painted over
    // it.
    painter.fillRect(rect(), Theme::dimOverlay);
}
