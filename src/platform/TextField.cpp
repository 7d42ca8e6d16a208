/*
 * A line edit that lets its delegate veto each user edit by rolling the text back to the last
 * accepted text, and reports the end of an edit once. An edit starts when an editable field gains
 * focus. It ends on focus loss (other than to another window or a popup), on resignFirstResponder
 * or on moveToNextField, and m_editing keeps textFieldDidEndEditing to one call per edit.
 */
#include "platform/TextField.h"
#include "platform/ReadingSide.h"
#include "platform/Theme.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    setFont(Theme::fieldFont());
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    ReadingSide::follow(this); // a Latin name in an Arabic form starts at the right too
    connect(this, &QLineEdit::textEdited, this, &TextField::onTextEdited);
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (m_delegate)
            m_delegate->textFieldShouldReturn(this);
        else
            resignFirstResponder();
    });
}

void TextField::setPlaceholder(const QString& text, const QColor& color)
{
    setPlaceholderText(text);
    // A screen reader calls a field by its placeholder.
    setAccessibleName(text);
    QPalette p = palette();
    p.setColor(QPalette::PlaceholderText, color.isValid() ? color : Theme::secondaryText);
    setPalette(p);
}

void TextField::onTextEdited(const QString& text)
{
    if (m_delegate && !m_delegate->textFieldShouldChange(this, text)) {
        const int cursor = cursorPosition();
        setText(m_acceptedText);
        // The cursor stays where it was, clamped to the restored text: with "abc" accepted, a
        // refused "abcd" typed with the cursor at 4 gives "abc" with the cursor at 3. setText
        // emits no textEdited, so this does not come back here.
        setCursorPosition(std::min<int>(cursor, m_acceptedText.size()));
        return;
    }
    m_acceptedText = text;
}

void TextField::resignFirstResponder()
{
    if (hasFocus())
        clearFocus();
    endEditing();
}

void TextField::endEditing()
{
    if (!m_editing)
        return;
    m_editing = false;
    if (m_delegate)
        m_delegate->textFieldDidEndEditing(this);
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    m_acceptedText = text();
    if (!isReadOnly())
        m_editing = true;
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching windows keeps the edit going, as on a phone.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        endEditing();
}

void TextField::moveToNextField()
{
    endEditing();
    QPointer<QWidget> start = this;
    // Tab by Tab, so tables bring rows off screen into view on the way.
    for (int step = 0; step < 64; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            focus = this;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == focus || now == start)
            return;
        auto* field = qobject_cast<QLineEdit*>(now);
        if (field && !field->isReadOnly())
            return;
    }
}
