/*
 * Checks which value AppConfiguration::load settles on for each key when a settings file, the
 * environment, both or neither supply one. Each row names a key, an optional settings value, an
 * optional environment value and the value expected after loading, as text. The test writes the
 * setting into an INI file in a temporary folder and builds its own QProcessEnvironment. The
 * environment of the running process therefore plays no part.
 */
#include "shell/AppConfiguration.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace {

// One case of the table. A null setting or environment means that source does not have the key at
// all.
struct OverrideRow {
    const char* name;
    const char* setting; // nullptr: not in the settings file
    const char* environment; // nullptr: not in the environment
    AppConfiguration::Key key;
    const char* expected; // the value read, as text
};

// Compares the key's setting name with each known key to pick the loaded field, then returns it as
// text; any other key reads the tracking identifier. For example, appidKey gives the identifier as
// decimal digits.
QString valueOf(const AppConfiguration& configuration, const AppConfiguration::Key& key)
{
    if (key.setting == AppConfiguration::appidKey.setting)
        return QString::number(configuration.appid);
    if (key.setting == AppConfiguration::storeHostKey.setting)
        return configuration.storeHost;
    if (key.setting == AppConfiguration::makerPageKey.setting)
        return configuration.makerPage.toString();
    if (key.setting == AppConfiguration::feedbackAddressKey.setting)
        return configuration.feedbackAddress;
    return configuration.trackingIdentifier;
}

class ConfigurationOverride : public ::testing::TestWithParam<OverrideRow> { };

TEST_P(ConfigurationOverride, ReadsTheValueThatWins)
{
    const OverrideRow& row = GetParam();
    QTemporaryDir dir;
    // A fresh INI file in the temporary folder, so the user's own settings are never read or
    // written.
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    if (row.setting)
        settings.setValue(QString::fromLatin1(row.key.setting), QString::fromUtf8(row.setting));
    // Starts empty, so only the variable that a row names is present.
    QProcessEnvironment environment;
    if (row.environment)
        environment.insert(QString::fromLatin1(row.key.environment), QString::fromUtf8(row.environment));
    EXPECT_EQ(
        valueOf(AppConfiguration::load(settings, environment), row.key), QString::fromUtf8(row.expected));
}

// The rows show the order of precedence: environment over settings file over built-in value. A
// value that fails its check does not replace the one below it. The non-numeric and negative
// identifiers, the host with a path, the text that is not a link and the two addresses all fall
// back to the built-in value. An empty environment value keeps the setting.
INSTANTIATE_TEST_SUITE_P(AppConfiguration, ConfigurationOverride,
    ::testing::Values(OverrideRow { "the built-in store identifier without overrides", nullptr, nullptr,
                          AppConfiguration::appidKey, "1234567890" },
        OverrideRow { "the settings file changes the store identifier", "987654321", nullptr,
            AppConfiguration::appidKey, "987654321" },
        OverrideRow { "the environment wins over the settings file", "987654321", "555",
            AppConfiguration::appidKey, "555" },
        OverrideRow { "a store identifier that is not a number is ignored", "12ab", nullptr,
            AppConfiguration::appidKey, "1234567890" },
        OverrideRow { "a negative store identifier is ignored", nullptr, "-4", AppConfiguration::appidKey,
            "1234567890" },
        OverrideRow { "the store host is overridden", nullptr, "apps.example.org",
            AppConfiguration::storeHostKey, "apps.example.org" },
        OverrideRow { "a store host with a path is ignored", nullptr, "evil.example/path?x",
            AppConfiguration::storeHostKey, "itunes.apple.com" },
        OverrideRow { "the maker page is overridden", "itms://apps.example.org/developer/id1", nullptr,
            AppConfiguration::makerPageKey, "itms://apps.example.org/developer/id1" },
        OverrideRow { "a maker page that is no link is ignored", "not a link", nullptr,
            AppConfiguration::makerPageKey,
            "itms://itunes.apple.com/us/developer/kinvora-apps/id1234567800" },
        OverrideRow { "the feedback address is overridden", nullptr, "help@example.org",
            AppConfiguration::feedbackAddressKey, "help@example.org" },
        OverrideRow { "two feedback addresses are ignored", nullptr, "a@example.org,b@example.org",
            AppConfiguration::feedbackAddressKey, "feedback@kinvoratree.com" },
        OverrideRow { "the tracking identifier is overridden", "UA-1-2", nullptr,
            AppConfiguration::trackingIdentifierKey, "UA-1-2" },
        OverrideRow { "an empty environment value leaves the setting", "UA-1-2", "",
            AppConfiguration::trackingIdentifierKey, "UA-1-2" }),
    RowName());

} // namespace
