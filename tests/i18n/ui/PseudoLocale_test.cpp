/*
 * Checks the pseudo-locale, whose translator wraps each text in [!! and !!] markers and pads it
 * with tildes. A text that reaches the screen without those markers never went through
 * translation. needsNoTranslation exempts texts with no letters, the languages' native names and
 * the names typed on the tour. The fixture switches to the pseudo code before each test and back
 * to English after it. The last test walks the screens through ScreenTour and collects every shown
 * text, alert title, message and button that escaped.
 */
#include "ScreenTour.h"

#include "platform/services/AppLanguage.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using AppLanguage::PseudoTranslator;

// Texts with nothing to translate: marks and numbers, language names, and what the user typed.
bool needsNoTranslation(const QString& text)
{
    // Matches strings with no letters at all, the empty string included, such as numbers and
    // punctuation.
    static const QRegularExpression noWords(QStringLiteral("^[^\\p{L}]*$"));
    if (noWords.match(text).hasMatch())
        return true;
    for (const AppLanguage::Language& language : AppLanguage::available()) {
        if (text == language.nativeName)
            return true; // each language in its own words, whatever the app speaks
    }
    // Compared after trimming, so spaces around a typed name do not make it count as text.
    return ScreenTour::typedNames.contains(text.trimmed());
}

class PseudoLocale : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AppLanguage::use(AppLanguage::pseudoCode)); }
    void TearDown() override { AppLanguage::use(QStringLiteral("en")); }
};

TEST(PseudoTranslator, WrapsEveryTextInMarkersAndLengthensItByTwoFifths)
{
    // growth is the tilde count, two fifths of the length rounded up. Cancel has 6 characters: 2.4
    // gives 3. OK has 2: 0.8 gives 1. "Save family…" has 12: 4.8 gives 5. The last text has 16:
    // 6.4 gives 7.
    struct Case {
        const char* text;
        int growth;
    } const cases[] = {
        { "Cancel", 3 }, // 6 letters grow by 2.4, rounded up
        { "OK", 1 },
        { "Save family…", 5 },
        { "%1's family — %2", 7 },
    };
    PseudoTranslator translator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString wrapped = translator.translate("Context", c.text);
        EXPECT_EQ(wrapped,
            QStringLiteral("[!! ") + QString::fromUtf8(c.text) + QString(c.growth, u'~')
                + QStringLiteral(" !!]"));
        EXPECT_TRUE(PseudoTranslator::isWrapped(wrapped));
        EXPECT_FALSE(PseudoTranslator::isWrapped(QString::fromUtf8(c.text)));
    }
    // A null answer for QT_LAYOUT_DIRECTION lets Qt keep left-to-right.
    EXPECT_TRUE(translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION").isNull())
        << "the pseudo-locale keeps the layout direction of English";
}

TEST_F(PseudoLocale, PlaceholdersAndCountsStillWorkThroughTheMarkers)
{
    // "%1 of %2" has 8 characters, so 3.2 gives 4 tildes. arg fills the placeholders after
    // wrapping, so the markers stay around the result.
    EXPECT_EQ(
        QCoreApplication::translate("Context", "%1 of %2").arg(QStringLiteral("a"), QStringLiteral("b")),
        QStringLiteral("[!! a of b~~~~ !!]"));
    // "%n item(s)" has 10 characters, so 4 tildes, and the count 3 replaces %n inside the markers.
    EXPECT_EQ(QCoreApplication::translate("Context", "%n item(s)", nullptr, 3),
        QStringLiteral("[!! 3 item(s)~~~~ !!]"));
}

// Every screen in the pseudo-locale: a visible text without the markers was never
// translated. Each screen is reported with its escaped texts.
TEST_F(PseudoLocale, EveryVisibleTextOnEveryScreenGoesThroughTranslation)
{
    QStringList visited;
    QStringList escaped;
    ScreenTour::walk([&](const QString& screen, AppHarness& app) {
        visited << screen;
        for (const ScreenTour::ShownText& shown : ScreenTour::shownTexts(app.window())) {
            if (!PseudoTranslator::isWrapped(shown.text) && !needsNoTranslation(shown.text))
                escaped << screen + QStringLiteral(": ") + ScreenTour::describe(shown);
        }
        for (const Alert& alert : app.alerts().alerts()) {
            for (const QString& text : { alert.title, alert.message }) {
                if (!text.isEmpty() && !PseudoTranslator::isWrapped(text))
                    escaped << screen + QStringLiteral(": alert \"") + text + u'"';
            }
            for (const AlertAction& action : alert.actions) {
                if (!PseudoTranslator::isWrapped(action.title))
                    escaped << screen + QStringLiteral(": alert button \"") + action.title + u'"';
            }
        }
        // Cleared after each screen so one screen's alert is not reported again under the next.
        app.alerts().clear();
    });
    // The whole tour has eleven screens; walk returns early if the chart never comes up, which
    // shows as fewer here.
    EXPECT_EQ(visited.size(), 11) << visited.join(u", ").toStdString();
    // Duplicates are removed so a text met the same way more than once is reported once.
    escaped.removeDuplicates();
    EXPECT_TRUE(escaped.isEmpty()) << escaped.join(u'\n').toStdString();
}

} // namespace
