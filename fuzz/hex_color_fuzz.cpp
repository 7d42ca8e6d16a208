// Any text read as a hex colour, and the colour written back: the text is always
// "#" and six digits, and reading it again gives the same colour.
#include "core/HexColor.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString hex = toHexString(colorWithHexString(text));
    if (hex.size() != 7 || !hex.startsWith(u'#'))
        std::abort();
    if (toHexString(colorWithHexString(hex)) != hex)
        std::abort();
    return 0;
}
