#pragma once

#include "core/PhoneScreen.h"
#include "platform/DeviceOrientation.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class QSettings;
class ViewController;

// Where the user left the window: its contents' rectangle (global coordinates) and
// the screen it stood on, kept under typed keys.
struct WindowPlace {
    QString screenName;
    QRect geometry;

    static constexpr const char* screenKey = "window/screen";
    static constexpr const char* geometryKey = "window/geometry";

    // Nothing when none was kept or what was kept does not read as a place.
    static std::optional<WindowPlace> read(const QSettings& settings);
    void write(QSettings& settings) const;
};

// A screen as the window sees it: its name and its area free of panels and taskbars.
struct ScreenArea {
    QString name;
    QRect available;
};

// The app's window: phone-shaped (PhoneScreen::size) in portrait where the screen
// allows it, resizable by the user, following its device's orientation (a turn swaps
// the window's width and height about its centre, inside the screen's free area, and
// turning back returns it to the user's size and place).
class PhoneWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize portraitSize = PhoneScreen::size;
    // The smallest portrait window the forms and the chart still work in.
    static constexpr QSize minimumPortraitSize { PhoneScreen::size.width(), 600 };

    explicit PhoneWindow(ViewController* root, QWidget* parent = nullptr);

    ViewController* rootViewController() const { return m_root; }
    DeviceOrientation& device() { return m_device; }
    // The phone's size in an orientation (the window's size until the user resizes it).
    static QSize sizeForOrientation(Orientation orientation);

    // The phone window a widget is shown in; nullptr outside one.
    static PhoneWindow* of(const QWidget* widget);

    // The user turned the device: the screen on top decides whether it follows.
    void rotateDevice(Orientation orientation);

    // Places the window where `settings` say the user left it (or, the first time, at
    // the phone's size on the primary screen) and keeps its place there from now on.
    // Call before showing the window; `settings` must outlive it.
    void keepPlaceIn(QSettings* settings);

    // Where a window frame of `frame` goes when its contents take `size`: turned
    // about its centre, then moved into `available` (its top-left corner stays
    // visible when it is bigger than the screen). `margins` are the frame's
    // decorations around the contents.
    static QRect turnedFrame(const QRect& frame, const QMargins& margins, QSize size, const QRect& available);
    // The contents' rectangle of a first start on a screen: the phone's size, shortened
    // (never enlarged) to fit `available` with the frame's decorations, centred in it.
    static QRect initialGeometry(const QRect& available, const QMargins& margins);
    // The contents' rectangle of a window restored from `place`: on the screen it was
    // left on, kept whole on it; on the primary (first) screen, at its size, when that
    // screen is gone; initialGeometry() when nothing was kept.
    static QRect restoredGeometry(
        const std::optional<WindowPlace>& place, const QList<ScreenArea>& screens, const QMargins& margins);
    // The smallest contents in an orientation on a screen with `available` free.
    static QSize minimumSizeFor(Orientation orientation, const QRect& available, const QMargins& margins);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab: the window's order, entering a table at its first (or last) row.
    bool focusNextPrevChild(bool next) override;
    // Esc reaches the layer on top (an alert, a sheet, the screen) even with no focus in it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyOrientation(Orientation orientation);
    QMargins frameMargins() const;
    QRect availableArea() const;
    void keepOnScreen();
    void rememberPlace();

    DeviceOrientation m_device;
    ViewController* m_root;
    Orientation m_applied = Orientation::Portrait;
    QSettings* m_settings = nullptr;
    bool m_forwardingEscape = false;
    bool m_turning = false;
    // The frame before the last turn and the frame the turn gave: turning back while
    // the window still stands where the turn put it, at the size it gave, returns it
    // exactly to where it was, so repeated turns never creep across the screen.
    QRect m_frameBeforeTurn;
    QRect m_frameAfterTurn;
};
