#pragma once

#include <QObject>

// The device's orientation value, as screens set it to force a shape:
// 1 = portrait, 4 = landscape-right. The phone window follows it.
class DeviceOrientation : public QObject {
    Q_OBJECT
public:
    static constexpr int portrait = 1;
    static constexpr int landscapeRight = 4;

    static DeviceOrientation& current();

    int value() const { return m_value; }
    void setValue(int orientation);
    bool isLandscape() const { return m_value == 3 || m_value == landscapeRight; }

signals:
    void changed(int orientation);

private:
    int m_value = portrait;
};
