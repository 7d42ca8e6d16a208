#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

// Hands a link to whatever the system opens it with (a browser, a store, a mail
// program). False when nothing takes it, so the caller can tell the user.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const QUrl& url) = 0;

    // The desktop's opener, unless a test installed another.
    static UrlOpener& current();
    // Replaces the opener (tests); nullptr restores the desktop's.
    static void setCurrent(UrlOpener* opener);
};

// Opens links with the desktop's default applications. A scheme of its own
// ("appstream:", "itms-apps:", "mailto:") counts as opened only where an application is
// registered for it, since the desktop's launcher would otherwise report success
// for a link nothing can open.
class DesktopUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
    static bool hasHandler(const QUrl& url);
};
