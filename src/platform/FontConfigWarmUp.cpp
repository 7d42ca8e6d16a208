#include "platform/FontConfigWarmUp.h"

#ifdef KINVORA_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigWarmUp::FontConfigWarmUp()
{
#ifdef KINVORA_HAS_FONTCONFIG
    // Qt asks fontconfig for the same configuration when it first needs a font: it
    // gets this one when it is ready, or loads its own (fontconfig keeps one of them).
    m_thread = std::thread([] { FcInit(); });
#endif
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
