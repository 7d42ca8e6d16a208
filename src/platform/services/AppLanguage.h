#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QSettings;

// The languages the app speaks, the one in use, and the translators behind it.
// Only the chosen language's catalogues are loaded: the app's own (built in) and
// Qt's (dialog buttons, file dialogs) from the system's Qt translations.
namespace AppLanguage {

struct Language {
    QString code; // "de", "pt_BR"; "en" is the written English, which needs no catalogue
    QString nativeName; // as its speakers write it, so each finds their own
};

// English first, then the translations.
const QList<Language>& available();

// Every text wrapped in markers and lengthened: shows texts that escape translation
// and texts that have no room to grow.
inline const QString pseudoCode = QStringLiteral("pseudo");

// The settings key of the user's choice; empty (or absent) follows the system.
inline constexpr char settingsKey[] = "language/choice";

// The user's preferred languages, most wanted first: LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG (as the system's locale reads them).
QStringList systemLanguages();

// The language a choice comes to: a code the app speaks (or the pseudo-locale) as it
// stands; anything else the first preferred language the app speaks, else English.
QString resolve(const QString& choice, const QStringList& preferredLanguages);

bool isRightToLeft(const QString& code);

// Installs the catalogues of a resolved code in place of the previous language's and
// turns the layout to the language's direction. Returns false when the app's own
// catalogue for it could not be loaded (the app then speaks English).
bool use(const QString& code);
// The code in use ("en" until use() is called).
QString current();

// `--lang CODE` (or `--lang=CODE`) taken out of a program's arguments.
struct LanguageOption {
    bool given = false;
    QString code; // empty when the option came without one
};
LanguageOption takeLanguageOption(QStringList& arguments);
// The codes `--lang` accepts, for messages: "en, de, fr, ...".
QString knownCodes();

QString savedChoice(const QSettings& settings);
void saveChoice(QSettings& settings, const QString& choice);

// The text a translation came from, for the texts the app showed in this run: lets a
// screen built in one language be turned into another without being rebuilt.
struct Source {
    QByteArray context;
    QByteArray text;
    QByteArray disambiguation;
};
QHash<QString, Source> shownTexts();

// The pseudo-locale's translator, on its own for tests.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
        int n = -1) const override;
    bool isEmpty() const override { return false; }
    static QString wrap(const QString& text);
    static bool isWrapped(const QString& text);
};

} // namespace AppLanguage
