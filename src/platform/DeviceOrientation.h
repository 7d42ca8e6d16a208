#pragma once

#include <QObject>

// The device's orientation, with the phone's numbers: 1 = portrait, 4 = landscape-right.
enum class Orientation { Portrait = 1, LandscapeRight = 4 };

// The orientation of one device (the phone window). Screens declare the orientation
// they want; the navigation sets it here when a screen comes on top, and the window
// follows every change.
class DeviceOrientation : public QObject {
    Q_OBJECT
public:
    explicit DeviceOrientation(QObject* parent = nullptr);

    Orientation value() const { return m_value; }
    void setValue(Orientation orientation);
    bool isLandscape() const { return m_value == Orientation::LandscapeRight; }

signals:
    void changed(Orientation orientation);

private:
    Orientation m_value = Orientation::Portrait;
};
