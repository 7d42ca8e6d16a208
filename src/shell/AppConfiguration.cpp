/*
 * Builds the app's configuration by taking each value's override from the environment or the
 * settings and checking it against the form that value needs. When the check fails, the built-in
 * value is kept and a warning is logged.
 */
#include "shell/AppConfiguration.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSettings>

namespace {

// Both sources are trimmed; an environment value that is blank after trimming falls through to the
// settings key, and an empty result keeps the built-in value.
QString override(
    const AppConfiguration::Key& key, const QSettings& settings, const QProcessEnvironment& environment)
{
    // An empty variable counts as unset.
    if (const QString value = environment.value(QString::fromLatin1(key.environment)).trimmed();
        !value.isEmpty())
        return value;
    return settings.value(QString::fromLatin1(key.setting)).toString().trimmed();
}

void ignored(const AppConfiguration::Key& key, const QString& value)
{
    // Names the settings key even when the rejected value came from the environment variable.
    qWarning().noquote()
        << QStringLiteral("configuration: ignoring %1 = \"%2\"").arg(QLatin1String(key.setting), value);
}

} // namespace

AppConfiguration AppConfiguration::load(const QSettings& settings, const QProcessEnvironment& environment)
{
    AppConfiguration configuration;

    if (const QString value = override(appidKey, settings, environment); !value.isEmpty()) {
        bool number = false;
        const qint64 appid = value.toLongLong(&number);
        // "0", "-5" and "12abc" all fail here and leave the built-in identifier.
        if (number && appid > 0)
            configuration.appid = appid;
        else
            ignored(appidKey, value);
    }
    if (const QString value = override(storeHostKey, settings, environment); !value.isEmpty()) {
        // A host name only: it becomes part of a link the app opens.
        static const QRegularExpression hostName(QStringLiteral(
            "^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
        // Dot-separated labels of letters, digits and inner dashes: "store.example.com" passes,
        // while "host:443" and "-x.com" do not.
        if (hostName.match(value).hasMatch())
            configuration.storeHost = value;
        else
            ignored(storeHostKey, value);
    }
    if (const QString value = override(makerPageKey, settings, environment); !value.isEmpty()) {
        const QUrl page(value, QUrl::StrictMode);
        // "example.com/page" parses with no scheme, so it is ignored.
        if (page.isValid() && !page.scheme().isEmpty() && !page.host().isEmpty())
            configuration.makerPage = page;
        else
            ignored(makerPageKey, value);
    }
    if (const QString value = override(feedbackAddressKey, settings, environment); !value.isEmpty()) {
        // Exactly one '@' with no spaces, commas, semicolons, angle brackets or quotes around it,
        // so only a single bare address passes; "a@b, c@d" is refused.
        static const QRegularExpression address(QStringLiteral("^[^@\\s,;<>\"]+@[^@\\s,;<>\"]+$"));
        if (address.match(value).hasMatch())
            configuration.feedbackAddress = value;
        else
            ignored(feedbackAddressKey, value);
    }
    if (const QString value = override(trackingIdentifierKey, settings, environment); !value.isEmpty())
        configuration.trackingIdentifier = value;
    return configuration;
}

AppConfiguration AppConfiguration::current()
{
    const QSettings settings;
    return load(settings, QProcessEnvironment::systemEnvironment());
}
