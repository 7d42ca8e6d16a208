#pragma once

#include <QtGlobal>

// The most pixels any picture of a chart may have: the capture, the preview, saved
// and shared pictures and the command line's PNG all keep to it. A raster this size
// already takes hundreds of megabytes and seconds to encode.
namespace PixelBudget {
inline constexpr qint64 maxPixels = 64'000'000;
// The longest side, in pixels, that PNG and Qt's images handle.
inline constexpr int maxSide = 32'767;
} // namespace PixelBudget
