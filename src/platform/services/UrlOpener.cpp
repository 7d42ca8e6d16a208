/*
 * Holds the process-wide URL opener: the one a test installed, or else a desktop opener made on
 * first use. On the desktop, a link is launched only after checking that some application is
 * registered for its scheme; web and file links skip that check.
 */
#include "platform/services/UrlOpener.h"
#include "platform/services/XdgDefaultApplications.h"

#include <QDesktopServices>

namespace {
UrlOpener* installedOpener = nullptr;
} // namespace

UrlOpener& UrlOpener::current()
{
    static DesktopUrlOpener desktop;
    return installedOpener ? *installedOpener : desktop;
}

void UrlOpener::setCurrent(UrlOpener* opener)
{
    installedOpener = opener;
}

bool DesktopUrlOpener::hasHandler(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("file"))
        return true;
    return !XdgDefaultApplications::defaultApplication(XdgDefaultApplications::schemeHandlerType(scheme))
                .isEmpty();
}

bool DesktopUrlOpener::openUrl(const QUrl& url)
{
    return url.isValid() && hasHandler(url) && QDesktopServices::openUrl(url);
}
