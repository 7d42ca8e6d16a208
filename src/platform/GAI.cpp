/*
 * One file-level pointer holds the installed service; it is nullptr until set.
 */
#include "platform/GAI.h"

namespace {
GAI* installedInstance = nullptr;
}

GAI* GAI::sharedInstance()
{
    return installedInstance;
}

void GAI::setSharedInstance(GAI* instance)
{
    installedInstance = instance;
}
