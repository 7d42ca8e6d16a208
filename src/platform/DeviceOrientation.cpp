/*
 * Holds one orientation value and emits changed only when a set actually changes it.
 */
#include "platform/DeviceOrientation.h"

DeviceOrientation::DeviceOrientation(QObject* parent)
    : QObject(parent)
{
}

void DeviceOrientation::setValue(Orientation orientation)
{
    if (orientation == m_value)
        return;
    m_value = orientation;
    emit changed(orientation);
}
