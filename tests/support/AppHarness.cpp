/*
 * Drives the app window as a user would. The constructor creates, shows and activates the window
 * and waits until it is exposed; the destructor deletes it. The accessors reach the navigation
 * controller at the window's root and the entry form at index 0 of its stack. The row helpers
 * scroll a form row into view before taking its cell, field or button.
 */
#include "support/AppHarness.h"
#include "support/EntryCells.h"

#include "entry/ui/FirstViewController.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/TextField.h"
#include "shell/ui/AppWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

void settle()
{
    // Plain processEvents does not run deferred deletes, so they are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void typeText(QWidget* widget, const QString& text)
{
    // Key by key, one code point at a time, as an input method delivers any script.
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair goes out as one event; "😀" is two UTF-16 units and gives length 2,
        // while a lone high surrogate at the end is sent alone.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString unit = text.mid(i, length);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, unit);
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, unit);
        QCoreApplication::sendEvent(widget, &release);
        i += length;
    }
}

AppHarness::AppHarness()
{
    m_window = createAppWindow();
    m_window->show();
    QApplication::setActiveWindow(m_window);
    (void)QTest::qWaitForWindowExposed(m_window);
    settle();
}

AppHarness::~AppHarness()
{
    // Settling after the delete runs what the teardown posted before the next test builds a
    // window.
    delete m_window;
    settle();
}

NavigationController* AppHarness::navigation() const
{
    return qobject_cast<NavigationController*>(m_window->rootViewController());
}

FirstViewController* AppHarness::form() const
{
    // value(0) gives nullptr on an empty stack, and qobject_cast gives nullptr when the first
    // screen is not a FirstViewController.
    return qobject_cast<FirstViewController*>(navigation()->viewControllers().value(0));
}

TableViewCell* AppHarness::cell(int row) const
{
    // The row is scrolled into view before its cell is asked for.
    form()->tableView()->scrollToRow({ 0, row });
    return form()->tableView()->cellForRow({ 0, row });
}

TextField* AppHarness::field(int row) const
{
    return fieldOf(cell(row));
}

Button* AppHarness::button(int row) const
{
    return buttonOf(cell(row));
}

void AppHarness::type(int row, const QString& text, bool leaveField) const
{
    TextField* f = field(row);
    // A row without a field is silently skipped: nothing is focused or typed.
    if (!f)
        return;
    f->setFocus(Qt::MouseFocusReason);
    typeText(f, text);
    if (leaveField)
        f->resignFirstResponder();
}

void AppHarness::tap(int row) const
{
    // The event loop is settled even when the row has no button.
    if (Button* b = button(row))
        QTest::mouseClick(b, Qt::LeftButton);
    settle();
}
