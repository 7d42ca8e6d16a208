#pragma once

#include "platform/Alert.h"
#include "support/fakes/FakeAlertPresenter.h"

#include <QString>

#include <memory>

class FirstViewController;
class NavigationController;
class PhoneWindow;
class TextField;
class Button;
class TableViewCell;

// The app as a user meets it: the window with the entry form at the root of the
// navigation stack, shown and active, with alerts recorded instead of shown.
class AppHarness {
public:
    AppHarness();
    ~AppHarness();

    PhoneWindow* window() const { return m_window; }
    NavigationController* navigation() const;
    FirstViewController* form() const;
    FakeAlertPresenter& alerts() { return m_alerts; }

    // The cell of a row of the entry form, scrolled into view.
    TableViewCell* cell(int row) const;
    TextField* field(int row) const;
    Button* button(int row) const;

    // Focuses the row's field, types the text like a keyboard and leaves the field.
    void type(int row, const QString& text, bool leaveField = true) const;
    void tap(int row) const;

private:
    FakeAlertPresenter m_alerts;
    PhoneWindow* m_window = nullptr;
};

// Types text into a widget key by key (any script, not only ASCII).
class QWidget;
void typeText(QWidget* widget, const QString& text);

// Lets the event loop run once so deferred deletes and layouts settle.
void settle();
