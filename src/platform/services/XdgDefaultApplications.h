#pragma once

#include <QString>

// The desktop's choice of application for a MIME type or URL scheme
// ("x-scheme-handler/mailto"), read the way the XDG MIME applications rules say:
// the mimeapps.list files from the user's to the system's, their default
// applications first, then their added associations, then the installed
// applications' mimeinfo.cache; removed associations and desktop files that are
// not installed do not count.
namespace XdgDefaultApplications {

// The desktop file ("thunderbird.desktop"), or empty when nothing handles it.
QString defaultApplication(const QString& mimeType);

inline QString schemeHandlerType(const QString& scheme)
{
    return QStringLiteral("x-scheme-handler/") + scheme;
}

} // namespace XdgDefaultApplications
