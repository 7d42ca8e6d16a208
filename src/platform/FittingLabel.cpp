/*
 * Shrinks the label's font in half-point steps until its text fits on one line, down to a floor,
 * and wraps only when even the floor is too wide. Each resize, outside font change or language
 * change refits, and m_fullFont keeps the unshrunk font to start each fit from.
 */
#include "platform/FittingLabel.h"

#include <QEvent>
#include <QFontMetrics>

FittingLabel::FittingLabel(const QString& text, QWidget* parent, qreal smallestPointSize)
    : QLabel(text, parent)
    , m_fullFont(font())
    , m_smallest(smallestPointSize)
{
}

void FittingLabel::resizeEvent(QResizeEvent* event)
{
    // Refit on every resize, because the room the text may use changes with the width.
    QLabel::resizeEvent(event);
    fit();
}

void FittingLabel::changeEvent(QEvent* event)
{
    // A font set from outside is the new full size; the text may have changed with the language.
    if (event->type() == QEvent::FontChange && !m_fitting)
        m_fullFont = font();
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange)
        fit();
}

void FittingLabel::fit()
{
    // The m_fitting check stops the FontChange that setFont raises from re-entering fit(); with no
    // width yet the label has not been laid out, so there is nothing to fit.
    if (m_fitting || width() <= 0)
        return;
    m_fitting = true;
    const int room = contentsRect().width() - 2 * margin();
    QFont fitted = m_fullFont;
    qreal size = m_fullFont.pointSizeF();
    // Starts again from the full font each time, so a wider label grows back. Example: full 16 pt,
    // floor 12, text fits at 14: 16 → 15.5 → 15 → 14.5 → 14, four steps.
    while (size > m_smallest && QFontMetrics(fitted).horizontalAdvance(text()) > room) {
        size -= 0.5;
        fitted.setPointSizeF(size);
    }
    setFont(fitted);
    // Wraps only when the font has reached the floor and the text is still wider than the room.
    setWordWrap(QFontMetrics(fitted).horizontalAdvance(text()) > room);
    m_fitting = false;
}
