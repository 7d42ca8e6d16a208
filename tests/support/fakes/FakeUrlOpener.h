#pragma once

#include "platform/services/UrlOpener.h"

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
