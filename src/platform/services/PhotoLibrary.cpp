/*
 * Picks the process-wide photo library: whichever one setCurrent installed, otherwise a desktop
 * library made on first use.
 */
#include "platform/services/PhotoLibrary.h"
#include "platform/services/DesktopPhotoLibrary.h"

namespace {
PhotoLibrary* installedLibrary = nullptr;
} // namespace

PhotoLibrary& PhotoLibrary::current()
{
    static DesktopPhotoLibrary desktop;
    return installedLibrary ? *installedLibrary : desktop;
}

void PhotoLibrary::setCurrent(PhotoLibrary* library)
{
    installedLibrary = library;
}
