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

// Records the links instead of opening them; installs itself while it lives.
class FakeUrlOpener : public UrlOpener {
public:
    FakeUrlOpener() { setCurrent(this); }
    ~FakeUrlOpener() override { setCurrent(nullptr); }

    bool openUrl(const QUrl& url) override
    {
        m_opened.append(url);
        return m_opens && (m_schemes.isEmpty() || m_schemes.contains(url.scheme()));
    }
    // Whether a handler takes the links (true by default).
    void setOpens(bool opens) { m_opens = opens; }
    // Only links of these schemes are taken (all when empty), as a desktop with a
    // handler for some schemes and none for others.
    void setSchemes(const QStringList& schemes) { m_schemes = schemes; }
    const QList<QUrl>& opened() const { return m_opened; }

private:
    QList<QUrl> m_opened;
    QStringList m_schemes;
    bool m_opens = true;
};
