#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef KINVORA_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontWarmUp::FontWarmUp()
    : m_thread([this] { run(); })
{
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::run()
{
#ifdef KINVORA_HAS_FONTCONFIG
    // Qt asks fontconfig for the same configuration when it first needs a font: it
    // gets this one when it is ready, or loads its own (fontconfig keeps one of them).
    FcInit();
#endif
    std::unique_lock lock(m_mutex);
    m_next.wait(lock, [this] { return m_stage != Stage::ConfigurationOnly; });
    if (m_stage == Stage::Stopped)
        return;
    lock.unlock();
    QFontDatabase::families();
}

void FontWarmUp::applicationReady()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stage == Stage::ConfigurationOnly)
            m_stage = Stage::Database;
    }
    m_next.notify_one();
}

void FontWarmUp::wait()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stage == Stage::ConfigurationOnly)
            m_stage = Stage::Stopped;
    }
    m_next.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}
