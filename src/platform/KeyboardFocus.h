#pragma once

#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

// The keyboard as a desktop user expects it, for the whole application: the widget
// reached by the keyboard wears a visible focus ring, and Return or Enter presses the
// focused button (Space already does). Buttons are never pressed by typing elsewhere.
class KeyboardFocus : public QObject {
    Q_OBJECT
public:
    // Once per application; later calls do nothing.
    static void install();

    // Moves the keyboard focus as Tab (next) or Shift+Tab does from `from` in its window,
    // leaving `leaving` (a table being left) behind. Tables are entered at their own
    // place in the window's order, at their first (or last) row, whatever order their
    // reused cells were made in. False when nothing else takes the focus.
    // `reason` is Tab or Shift+Tab's unless given (a focus moved away from a widget being hidden).
    static bool moveFocus(QWidget* from, bool next, const QWidget* leaving = nullptr,
        std::optional<Qt::FocusReason> reason = std::nullopt);
    // Whether Tab may stop on this widget now.
    static bool takesTab(const QWidget* widget);

    // A widget with this property set draws where the keyboard is inside it (a view of
    // painted items), so it wears no ring of its own.
    static constexpr const char* drawsOwnFocusProperty = "kinvoraDrawsOwnFocus";

    // The ring's widget while one is shown (for tests); nullptr otherwise.
    static QWidget* ring();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardFocus() = default;
    void showRing(QWidget* around);

    QPointer<QWidget> m_ring;
};
