#pragma once

#include "platform/DeviceOrientation.h"

#include <QWidget>

class ViewController;

// The app's window: phone-sized, 390 x 844 points in portrait and 844 x 390 in
// landscape, following its device's orientation. Turning keeps the window's
// centre where it was, inside the screen's free area.
class PhoneWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize portraitSize { 390, 844 };

    explicit PhoneWindow(ViewController* root, QWidget* parent = nullptr);

    ViewController* rootViewController() const { return m_root; }
    DeviceOrientation& device() { return m_device; }
    static QSize sizeForOrientation(Orientation orientation);

    // The phone window a widget is shown in; nullptr outside one.
    static PhoneWindow* of(const QWidget* widget);

    // The user turned the device: the screen on top decides whether it follows.
    void rotateDevice(Orientation orientation);

    // Where a window frame of `frame` goes when its contents take `size`: turned
    // about its centre, then moved into `available` (its top-left corner stays
    // visible when it is bigger than the screen). `margins` are the frame's
    // decorations around the contents.
    static QRect turnedFrame(const QRect& frame, const QMargins& margins, QSize size, const QRect& available);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Tab and Shift+Tab: the window's order, entering a table at its first (or last) row.
    bool focusNextPrevChild(bool next) override;
    // Esc reaches the layer on top (an alert, a sheet, the screen) even with no focus in it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyOrientation(Orientation orientation);

    DeviceOrientation m_device;
    ViewController* m_root;
    // The frame before the last turn and the frame the turn gave: turning back while
    // the window still stands where the turn put it returns it exactly to where it was,
    // so repeated turns never creep across the screen.
    bool m_forwardingEscape = false;
    QRect m_frameBeforeTurn;
    QRect m_frameAfterTurn;
};
