/*
 * Runs the built kinvora-tree program as a child process and checks that its error messages come
 * in the language asked for, chosen from the locale environment variables or from --lang. Each
 * expected message is read from the app's resource catalogue with a QTranslator, so the checks
 * follow whatever the catalogue holds for that code. The table cases clear every locale variable,
 * set only their own, and expect exit code 2 with the message as the first line of standard error.
 * Two more tests check a validation error in several languages and the refusal of an unknown
 * --lang code.
 */
#include "support/CaseName.h"

#include "platform/services/AppLanguage.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The message of an unknown command, in a language as its catalogue has it.
QString unknownCommand(const QString& code)
{
    // The lookup key keeps the %1 placeholder, so the command name is filled in only after
    // translation.
    const char* const english = "unknown command %1";
    if (code == u"en")
        return QString::fromUtf8(english).arg(QStringLiteral("frobnicate"));
    QTranslator catalogue;
    // A missing catalogue and a missing entry both give an empty string, which the caller treats
    // as a failure rather than as English.
    if (!catalogue.load(QStringLiteral(":/i18n/kinvora_") + code))
        return QString();
    const QString text = catalogue.translate("CommandLine", english);
    return text.isEmpty() ? QString() : text.arg(QStringLiteral("frobnicate"));
}

struct Case {
    const char* name;
    QList<QPair<QString, QString>> environment; // on top of an environment without any language
    QStringList arguments;
    QString expected; // the language code of the messages
};

class CommandLineLanguage : public ::testing::TestWithParam<Case> { };

TEST_P(CommandLineLanguage, MessagesComeInTheLanguageAskedFor)
{
    // Starts from the real environment but removes all four locale variables, so the host's
    // language cannot leak into a case.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        environment.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : GetParam().environment)
        environment.insert(name, value);
    QProcess program;
    program.setProcessEnvironment(environment);
    // The program path comes from the KINVORA_TREE_BINARY macro, which the build must define.
    program.start(QStringLiteral(KINVORA_TREE_BINARY), GetParam().arguments);
    ASSERT_TRUE(program.waitForFinished(30000));
    // frobnicate is not a command, so every case expects exit code 2 whatever the language.
    EXPECT_EQ(program.exitCode(), 2);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    const QString expected = unknownCommand(GetParam().expected);
    ASSERT_FALSE(expected.isEmpty()) << "the catalogue has no such message";
    // The message must open standard error, after the program-name prefix and followed by a
    // newline.
    EXPECT_TRUE(err.startsWith(QStringLiteral("kinvora-tree: ") + expected + u'\n')) << err.toStdString();
}

// The rows trace the lookup order: LANGUAGE before LC_ALL before LC_MESSAGES before LANG, and
// --lang before or after the command over all of them. LANGUAGE ja:he:de passes over ja and gives
// he, and zh-CN is taken as zh_CN.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineLanguage,
    ::testing::Values(Case { "no language set is english", {}, { "frobnicate" }, "en" },
        Case { "LANG alone", { { "LANG", "de_DE.UTF-8" } }, { "frobnicate" }, "de" },
        Case { "LC_MESSAGES before LANG", { { "LANG", "de_DE.UTF-8" }, { "LC_MESSAGES", "es_ES.UTF-8" } },
            { "frobnicate" }, "es" },
        Case { "LC_ALL before LC_MESSAGES", { { "LC_MESSAGES", "es_ES.UTF-8" }, { "LC_ALL", "fr_FR.UTF-8" } },
            { "frobnicate" }, "fr" },
        Case { "LANGUAGE before all, its first language the app speaks",
            { { "LC_ALL", "fr_FR.UTF-8" }, { "LANGUAGE", "ja:he:de" } }, { "frobnicate" }, "he" },
        Case { "brazilian portuguese", { { "LANG", "pt_BR.UTF-8" } }, { "frobnicate" }, "pt_BR" },
        Case {
            "--lang over the system", { { "LANG", "de_DE.UTF-8" } }, { "--lang", "ar", "frobnicate" }, "ar" },
        Case {
            "--lang en over the system", { { "LANGUAGE", "zh_CN" } }, { "--lang=en", "frobnicate" }, "en" },
        Case { "hindi from LANG", { { "LANG", "hi_IN.UTF-8" } }, { "frobnicate" }, "hi" },
        Case { "--lang after the command", { { "LANG", "hi_IN.UTF-8" } }, { "frobnicate", "--lang", "zh-CN" },
            "zh_CN" }),
    RowName());

// The forms' own rules refuse a family file in the language the forms speak.
TEST(CommandLineLanguageOption, AFamilyTheFormsRefuseIsRefusedInTheLanguageAskedFor)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("bad.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Names self and grandfather but no father, the case the validation message below describes.
    file.write(R"({"self": "A", "grandfather": "G"})");
    file.close();
    const char* const english = "Father is required,if grand father is filled";
    for (const QString code : { QStringLiteral("de"), QStringLiteral("ar"), QStringLiteral("en") }) {
        QTranslator catalogue;
        // English, or a code whose catalogue will not load, expects the English text; any other
        // code expects the ValidationMessage translation.
        const QString expected = code == u"en" || !catalogue.load(QStringLiteral(":/i18n/kinvora_") + code)
            ? QString::fromUtf8(english)
            : catalogue.translate("ValidationMessage", english);
        ASSERT_FALSE(expected.isEmpty()) << code.toStdString();
        QProcess program;
        program.start(QStringLiteral(KINVORA_TREE_BINARY), { "--lang", code, "scene", file.fileName() });
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 2) << code.toStdString();
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(err.contains(expected)) << code.toStdString() << ": " << err.toStdString();
        // For a translated language the English text must be absent, so output that carries both
        // cannot pass.
        if (code != u"en")
            EXPECT_FALSE(err.contains(QString::fromUtf8(english)))
                << code.toStdString() << ": " << err.toStdString();
    }
}

TEST(CommandLineLanguageOption, AnUnknownCodeIsRefusedWithTheCodesItKnows)
{
    QProcess program;
    program.start(QStringLiteral(KINVORA_TREE_BINARY), { "--lang", "tlh", "scene", "x.json" });
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // The refusal must list the codes as knownCodes spells them and quote the refused code.
    EXPECT_TRUE(err.contains(AppLanguage::knownCodes())) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("\"tlh\""))) << err.toStdString();
}

} // namespace
