#pragma once

#include <QSize>

// The phone screen the app is drawn for, in points: the window's portrait size, and
// the root and content views the chart is laid out in before it is measured (they
// fix where the user's box lands, so stored charts depend on them).
namespace PhoneScreen {
inline constexpr QSize size { 390, 844 };
} // namespace PhoneScreen
