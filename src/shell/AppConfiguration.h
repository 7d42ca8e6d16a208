#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

class QSettings;

// The app's configuration, kept in one place: its store identifier, the store's
// host, the maker's store page, the feedback address and the analytics tracking
// identifier. Each value can be changed without rebuilding: an environment variable
// wins over the settings file's key, which wins over the built-in value. A value
// that does not read as what it stands for is ignored.
struct AppConfiguration {
    qint64 appid = 1234567890;
    QString storeHost = QStringLiteral("itunes.apple.com");
    QUrl makerPage = QUrl(QStringLiteral("itms://itunes.apple.com/us/developer/kinvora-apps/id1234567800"));
    QString feedbackAddress = QStringLiteral("feedback@kinvoratree.com");
    QString trackingIdentifier = QStringLiteral("UA-00000000-1");

    // The typed keys: a settings key and the environment variable of each value.
    struct Key {
        const char* setting;
        const char* environment;
    };
    static constexpr Key appidKey { "configuration/appid", "KINVORA_APPID" };
    static constexpr Key storeHostKey { "configuration/storeHost", "KINVORA_STORE_HOST" };
    static constexpr Key makerPageKey { "configuration/makerPage", "KINVORA_MAKER_PAGE" };
    static constexpr Key feedbackAddressKey { "configuration/feedbackAddress", "KINVORA_FEEDBACK_ADDRESS" };
    static constexpr Key trackingIdentifierKey { "configuration/trackingIdentifier",
        "KINVORA_ANALYTICS_TRACKING_ID" };

    // The built-in values with the overrides of these settings and this environment.
    static AppConfiguration load(const QSettings& settings, const QProcessEnvironment& environment);
    // The app's own settings and the process's environment.
    static AppConfiguration current();
};
