#include "platform/DeviceOrientation.h"

DeviceOrientation& DeviceOrientation::current()
{
    static DeviceOrientation orientation;
    return orientation;
}

void DeviceOrientation::setValue(int orientation)
{
    if (orientation == m_value)
        return;
    m_value = orientation;
    emit changed(orientation);
}
