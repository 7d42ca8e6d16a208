/*
 * Chooses the app's language and installs its translations. resolve() turns a user's choice and
 * the system's preferred languages into a code from available(). use() loads that code's
 * catalogues into one AppTranslator, which stays installed for the whole run; later calls only
 * swap its catalogues. The translator also records where each singular text it is asked for came
 * from, which shownTexts() hands out.
 */
#include "platform/services/AppLanguage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace AppLanguage {

namespace {

// The one translator the application holds: it asks the language's catalogues and
// notes which text each shown text came from.
class AppTranslator : public QTranslator {
public:
    // Asks the catalogues in the order use() stored them, the app's own before Qt's, and returns
    // the first non-null answer. A null result leaves Qt to show the source text.
    QString translate(
        const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        QString result;
        for (const auto& catalogue : m_catalogues) {
            result = catalogue->translate(context, sourceText, disambiguation, n);
            if (!result.isNull())
                break;
        }
        // Plurals are shown with their count filled in, so they cannot be found again by text.
        if (n < 0 && sourceText) {
            // What the user sees is the source text itself when no catalogue had it. The first
            // source recorded for a shown text is kept, so two sources with the same translation
            // map to the earlier one.
            const QString shown = result.isNull() ? QString::fromUtf8(sourceText) : result;
            QMutexLocker lock(&m_shownMutex);
            if (!m_shown.contains(shown))
                m_shown.insert(shown, Source { context, sourceText, disambiguation });
        }
        return result;
    }
    // Reports itself non-empty even when it holds no catalogue (English), so Qt treats installing
    // it as bringing translations.
    bool isEmpty() const override { return false; }

    void setCatalogues(std::vector<std::unique_ptr<QTranslator>> catalogues)
    {
        m_catalogues = std::move(catalogues);
    }
    QHash<QString, Source> shown() const
    {
        QMutexLocker lock(&m_shownMutex);
        return m_shown;
    }

private:
    std::vector<std::unique_ptr<QTranslator>> m_catalogues;
    // translate() is const and runs on whichever thread translates, so the record of shown texts
    // is guarded.
    mutable QMutex m_shownMutex;
    mutable QHash<QString, Source> m_shown;
};

AppTranslator* installedTranslator = nullptr;
QString currentCode = QStringLiteral("en");

QString normalized(QString code)
{
    code.replace(u'-', u'_');
    return code;
}

bool speaks(const QString& code)
{
    for (const Language& language : available()) {
        if (language.code == code)
            return true;
    }
    return false;
}

// Chinese in traditional script is not served by the simplified translation.
bool isTraditionalChinese(const QString& preferred)
{
    // "zh_Hant_TW" splits into zh, Hant and TW and counts; "zh_CN" does not. value(0) gives an
    // empty string for an empty code.
    const QStringList parts = normalized(preferred).split(u'_');
    return parts.value(0) == u"zh"
        && (parts.contains(QStringLiteral("Hant")) || parts.contains(QStringLiteral("TW"))
            || parts.contains(QStringLiteral("HK")) || parts.contains(QStringLiteral("MO")));
}

} // namespace

// The order matters to resolve(): a preferred language with no exact match takes the first entry
// of the same language.
const QList<Language>& available()
{
    static const QList<Language> languages {
        { QStringLiteral("en"), QStringLiteral("English") },
        { QStringLiteral("de"), QStringLiteral("Deutsch") },
        { QStringLiteral("fr"), QStringLiteral("Français") },
        { QStringLiteral("es"), QStringLiteral("Español") },
        { QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)") },
        { QStringLiteral("hi"), QStringLiteral("हिन्दी") },
        { QStringLiteral("zh_CN"), QStringLiteral("简体中文") },
        { QStringLiteral("ar"), QStringLiteral("العربية") },
        { QStringLiteral("he"), QStringLiteral("עברית") },
    };
    return languages;
}

QStringList systemLanguages()
{
    return QLocale::system().uiLanguages();
}

QString resolve(const QString& choice, const QStringList& preferredLanguages)
{
    // An empty or unknown choice falls through to the preferred languages; the pseudo-locale is
    // accepted though it is not listed.
    if (choice == pseudoCode || speaks(choice))
        return choice;
    for (const QString& preferred : preferredLanguages) {
        const QString code = normalized(preferred);
        if (speaks(code))
            return code;
        if (isTraditionalChinese(code))
            continue;
        // "pt_PT" or "de_AT" still reads best in the one translation of its language.
        const QString language = code.section(u'_', 0, 0);
        // Example: "pt-PT" becomes "pt_PT", is not spoken, and its language "pt" picks "pt_BR".
        // "zh-TW" was skipped above, so it falls to the next preferred language or to English.
        for (const Language& spoken : available()) {
            if (spoken.code.section(u'_', 0, 0) == language)
                return spoken.code;
        }
    }
    return QStringLiteral("en");
}

bool isRightToLeft(const QString& code)
{
    const QString language = code.section(u'_', 0, 0);
    return language == u"ar" || language == u"he";
}

bool use(const QString& code)
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    std::vector<std::unique_ptr<QTranslator>> catalogues;
    // English and the pseudo-locale need no file, so they count as loaded.
    bool loaded = true;
    if (code == pseudoCode) {
        catalogues.push_back(std::make_unique<PseudoTranslator>());
    } else if (code != u"en") {
        auto own = std::make_unique<QTranslator>();
        loaded = own->load(QStringLiteral(":/i18n/kinvora_") + code);
        if (loaded)
            catalogues.push_back(std::move(own));
        // Qt's own texts (dialog buttons, file dialogs); not every language has them.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            catalogues.push_back(std::move(qt));
    }
    // The first call installs the translator; later calls keep the same object installed and only
    // replace the catalogues it asks.
    if (!installedTranslator) {
        installedTranslator = new AppTranslator;
        installedTranslator->setParent(app);
        installedTranslator->setCatalogues(std::move(catalogues));
        QCoreApplication::installTranslator(installedTranslator); // tells every widget
    } else {
        installedTranslator->setCatalogues(std::move(catalogues));
        // The translator is already in place, so swapping its catalogues alone would tell nobody.
        // This sends the same LanguageChange event that installing it sends to the application.
        QEvent changed(QEvent::LanguageChange);
        QCoreApplication::sendEvent(app, &changed);
    }
    // When the app's own catalogue failed, the code in use, and with it the layout direction,
    // falls back to English.
    currentCode = loaded ? code : QStringLiteral("en");
    if (qobject_cast<QGuiApplication*>(app))
        QGuiApplication::setLayoutDirection(isRightToLeft(currentCode) ? Qt::RightToLeft : Qt::LeftToRight);
    return loaded;
}

QString current()
{
    return currentCode;
}

LanguageOption takeLanguageOption(QStringList& arguments)
{
    LanguageOption option;
    // Every occurrence is removed and the last one wins. Example: "app --lang de x" leaves "app x"
    // with code "de". A trailing "--lang" removes only itself, leaving given true with an empty
    // code.
    for (qsizetype i = 0; i < arguments.size();) {
        const QString& argument = arguments[i];
        if (argument == u"--lang") {
            option = { true, arguments.value(i + 1) };
            arguments.remove(i, std::min<qsizetype>(2, arguments.size() - i));
        } else if (argument.startsWith(QLatin1String("--lang="))) {
            option = { true, argument.mid(7) };
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    option.code = normalized(option.code);
    return option;
}

QString knownCodes()
{
    QStringList codes;
    for (const Language& language : available())
        codes << language.code;
    return codes.join(QLatin1String(", "));
}

QString savedChoice(const QSettings& settings)
{
    const QString choice = settings.value(QLatin1String(settingsKey)).toString();
    // A stored code the app no longer speaks reads as empty, so the system's languages are
    // followed.
    return speaks(choice) || choice == pseudoCode ? choice : QString();
}

void saveChoice(QSettings& settings, const QString& choice)
{
    if (choice.isEmpty())
        settings.remove(QLatin1String(settingsKey));
    else
        settings.setValue(QLatin1String(settingsKey), choice);
}

QHash<QString, Source> shownTexts()
{
    return installedTranslator ? installedTranslator->shown() : QHash<QString, Source>();
}

QString PseudoTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    // Qt reads the layout direction from its catalogue; the pseudo-locale keeps left-to-right.
    if (!sourceText || qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
        return QString();
    Q_UNUSED(context);
    return wrap(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::wrap(const QString& text)
{
    // Translations run about 40 % longer than English; the markers show where a text starts and ends.
    const int growth = int(std::ceil(text.size() * 0.4));
    return QStringLiteral("[!! ") + text + QString(growth, u'~') + QStringLiteral(" !!]");
}

bool PseudoTranslator::isWrapped(const QString& text)
{
    return text.contains(QLatin1String("[!! "));
}

} // namespace AppLanguage
