/*
 * Checks the app's language service from the outside: how a saved choice and the system's
 * preferred languages come down to one code the app ships, and how a --lang option is taken out of
 * command-line arguments. It also checks which languages are listed and which read right to left,
 * how a choice is written to settings and read back, and how switching installs each catalogue in
 * the running application. The table cases run as gtest parameterised suites, one named row each.
 * The catalogue tests change the language for the whole process, so each one ends by switching
 * back to English for the tests after it.
 */
#include "platform/services/AppLanguage.h"

#include "support/CaseName.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// One resolve row. choice is the user's saved code, and empty means follow the system. preferred
// is the system's list in its own spellings, and expected is the code the app should use.
struct ResolveCase {
    const char* name;
    QString choice;
    QStringList preferred;
    QString expected;
};

class Resolve : public ::testing::TestWithParam<ResolveCase> { };

TEST_P(Resolve, ComesToTheLanguageTheAppSpeaks)
{
    EXPECT_EQ(AppLanguage::resolve(GetParam().choice, GetParam().preferred), GetParam().expected);
}

// With no choice, {ja-JP, de-DE, fr} passes over ja, which is not listed, and takes de from de-DE.
// en-US before de stays en. pt-PT and pt_BR.UTF-8 both come to pt_BR. zh-Hans-CN gives zh_CN, but
// zh-TW and zh-Hant do not, so the next preference wins. An empty list, or one with no listed
// language, gives en. A known choice beats the system, xx is ignored, and pseudo passes through as
// it stands.
INSTANTIATE_TEST_SUITE_P(Cases, Resolve,
    ::testing::Values(ResolveCase { "the_system_s_first_language_that_the_app_speaks", "",
                          { "ja-JP", "de-DE", "fr" }, "de" },
        ResolveCase { "english_wanted_before_german_stays_english", "", { "en-US", "de" }, "en" },
        ResolveCase { "a_language_of_another_country_reads_its_one_translation", "", { "pt-PT" }, "pt_BR" },
        ResolveCase { "brazilian_portuguese_as_the_system_spells_it", "", { "pt_BR.UTF-8" }, "pt_BR" },
        ResolveCase { "simplified_chinese_with_its_script", "", { "zh-Hans-CN" }, "zh_CN" },
        ResolveCase { "traditional_chinese_is_not_served_by_simplified", "", { "zh-TW", "fr-CA" }, "fr" },
        ResolveCase { "traditional_chinese_by_script", "", { "zh-Hant", "he-IL" }, "he" },
        ResolveCase { "no_language_the_app_speaks_is_english", "", { "ja", "ko" }, "en" },
        ResolveCase { "no_preference_is_english", "", {}, "en" },
        ResolveCase { "the_user_s_choice_wins_over_the_system", "ar", { "de" }, "ar" },
        ResolveCase { "an_unknown_choice_follows_the_system", "xx", { "es-MX" }, "es" },
        ResolveCase { "the_pseudo_locale_as_it_stands", "pseudo", { "de" }, "pseudo" }),
    RowName());

// One option row: the arguments before the call, whether --lang was seen, and the code in the
// app's spelling (pt-BR becomes pt_BR). rest is what remains after the option and its value are
// removed.
struct OptionCase {
    const char* name;
    QStringList arguments;
    bool given;
    QString code;
    QStringList rest;
};

class LanguageOption : public ::testing::TestWithParam<OptionCase> { };

TEST_P(LanguageOption, IsTakenOutOfTheArguments)
{
    // takeLanguageOption edits the list in place, so it works on a copy of the parameter.
    QStringList arguments = GetParam().arguments;
    const AppLanguage::LanguageOption option = AppLanguage::takeLanguageOption(arguments);
    EXPECT_EQ(option.given, GetParam().given);
    EXPECT_EQ(option.code, GetParam().code);
    EXPECT_EQ(arguments, GetParam().rest);
}

// --lang is found before or after the command and in --lang=code form. When there are two, the
// last wins and both are removed. A trailing --lang with no code still counts as given, with an
// empty code.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageOption,
    ::testing::Values(OptionCase { "before_the_command", { "--lang", "de", "scene", "f.json" }, true, "de",
                          { "scene", "f.json" } },
        OptionCase { "after_the_command", { "render", "f.json", "--lang", "pt-BR", "-o", "x.png" }, true,
            "pt_BR", { "render", "f.json", "-o", "x.png" } },
        OptionCase { "with_an_equals_sign", { "--lang=he", "--help" }, true, "he", { "--help" } },
        OptionCase {
            "the_last_of_two_wins", { "--lang", "fr", "--lang", "ar", "scene" }, true, "ar", { "scene" } },
        OptionCase { "without_its_code", { "scene", "--lang" }, true, "", { "scene" } },
        OptionCase { "absent", { "scene", "f.json" }, false, "", { "scene", "f.json" } }),
    RowName());

TEST(AppLanguage, ListsEveryTranslationByItsOwnNameWithEnglishFirst)
{
    QStringList codes;
    for (const AppLanguage::Language& language : AppLanguage::available())
        codes << language.code;
    // The order is fixed, with English first; index 7 is ar, whose native name is checked next.
    EXPECT_EQ(codes, (QStringList { "en", "de", "fr", "es", "pt_BR", "hi", "zh_CN", "ar", "he" }));
    EXPECT_EQ(AppLanguage::available().value(7).nativeName, QStringLiteral("العربية"));
    EXPECT_TRUE(AppLanguage::isRightToLeft(QStringLiteral("ar")));
    EXPECT_TRUE(AppLanguage::isRightToLeft(QStringLiteral("he")));
    EXPECT_FALSE(AppLanguage::isRightToLeft(QStringLiteral("hi")));
    // The pseudo-locale keeps English's left-to-right direction.
    EXPECT_FALSE(AppLanguage::isRightToLeft(AppLanguage::pseudoCode));
}

// The choice outlives the run; "System language" leaves no choice behind, and a
// value the app does not know (an older or damaged file) follows the system.
TEST(AppLanguage, TheChoiceIsKeptInSettingsAndComesBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    // Each step saves a value and reads it back through a fresh QSettings on the same file. Saving
    // an empty value must remove the key rather than store an empty string, which the contains
    // check shows.
    const struct {
        QString saved;
        QString readBack;
    } steps[] = { { "he", "he" }, { "de", "de" }, { "", "" }, { "zh_CN", "zh_CN" } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.saved.toStdString());
        {
            // The inner scope destroys this QSettings so its write reaches the file before the
            // next object reads it.
            QSettings settings(file, QSettings::IniFormat);
            AppLanguage::saveChoice(settings, step.saved);
        }
        const QSettings again(file, QSettings::IniFormat); // as the next run reads it
        EXPECT_EQ(AppLanguage::savedChoice(again), step.readBack);
        EXPECT_EQ(again.contains(QLatin1String(AppLanguage::settingsKey)), !step.saved.isEmpty());
    }
    // A value written straight under the key that no listed language matches reads back as an
    // empty choice, the same as no choice.
    QSettings(file, QSettings::IniFormat)
        .setValue(QLatin1String(AppLanguage::settingsKey), QStringLiteral("klingon"));
    EXPECT_EQ(AppLanguage::savedChoice(QSettings(file, QSettings::IniFormat)), QString());
}

// Each built-in catalogue loads and translates a text of the app; switching twice
// and back to English leaves the written English.
TEST(AppLanguage, EachLanguageLoadsItsCatalogueAndEnglishComesBack)
{
    const char* const context = "FamilyMenu";
    const char* const text = "Recent families";
    // Two rounds show that each switch replaces the catalogue installed before it, since every
    // text must match only the newest language.
    for (int round = 0; round < 2; ++round) {
        for (const AppLanguage::Language& language : AppLanguage::available()) {
            SCOPED_TRACE(language.code.toStdString());
            ASSERT_TRUE(AppLanguage::use(language.code));
            EXPECT_EQ(AppLanguage::current(), language.code);
            // Loaded only to learn the expected text and never installed, so it cannot affect
            // QCoreApplication::translate.
            QTranslator catalogue;
            if (language.code == u"en") {
                EXPECT_EQ(QCoreApplication::translate(context, text), QString::fromUtf8(text));
                continue;
            }
            ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/kinvora_") + language.code));
            const QString expected = catalogue.translate(context, text);
            ASSERT_FALSE(expected.isEmpty()) << "no translation in the catalogue";
            EXPECT_EQ(QCoreApplication::translate(context, text), expected);
            // A catalogue that only echoed English would pass the equality above, so this requires
            // a real translation.
            EXPECT_NE(expected, QString::fromUtf8(text));
        }
    }
    // Leaves the process in English for the tests that follow.
    ASSERT_TRUE(AppLanguage::use(QStringLiteral("en")));
    EXPECT_EQ(QCoreApplication::translate(context, text), QString::fromUtf8(text));
}

// A language whose catalogue is missing is refused, and the app speaks English
// rather than half of one language; the next good choice works.
TEST(AppLanguage, AMissingCatalogueLeavesEnglishAndTheNextChoiceStillWorks)
{
    // xx has no catalogue, so use fails and the current language stays en, with no partial
    // translation installed.
    EXPECT_FALSE(AppLanguage::use(QStringLiteral("xx")));
    EXPECT_EQ(AppLanguage::current(), QStringLiteral("en"));
    EXPECT_EQ(
        QCoreApplication::translate("FamilyMenu", "Recent families"), QStringLiteral("Recent families"));
    EXPECT_TRUE(AppLanguage::use(QStringLiteral("de")));
    EXPECT_EQ(AppLanguage::current(), QStringLiteral("de"));
    EXPECT_NE(
        QCoreApplication::translate("FamilyMenu", "Recent families"), QStringLiteral("Recent families"));
    // Restores English for later tests.
    AppLanguage::use(QStringLiteral("en"));
}

} // namespace
