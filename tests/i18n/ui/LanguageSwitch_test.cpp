#include "support/AppHarness.h"

#include "core/AssetImages.h"
#include "core/FamilyRecord.h"
#include "entry/MainFormRows.h"
#include "entry/ui/FamilyMenu.h"
#include "entry/ui/FirstViewController.h"
#include "platform/PhoneWindow.h"
#include "platform/TextField.h"
#include "platform/services/AppLanguage.h"
#include "shell/ui/AppDelegate.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// A text as the language's catalogue has it (English: as written).
QString inLanguage(const QString& code, const char* context, const QString& english)
{
    if (code == u"en")
        return english;
    QTranslator catalogue;
    if (!catalogue.load(QStringLiteral(":/i18n/kinvora_") + code))
        return QString();
    return catalogue.translate(context, english.toUtf8().constData());
}

QAction* entryNamed(QMenu* list, const QString& text)
{
    for (QAction* action : list->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The app with its delegate, as started, with its settings in a folder of the test's own.
class LanguageSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        AppLanguage::use(QStringLiteral("en"));
    }
    void TearDown() override
    {
        AppLanguage::use(QStringLiteral("en"));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Chooses a language from the family menu as a user does: open, Language, the entry.
    void choose(AppHarness& app, const QString& entry)
    {
        FamilyMenu* menu = app.form()->familyMenu();
        menu->open();
        settle();
        menu->menu()->actions().last()->trigger();
        settle();
        ASSERT_TRUE(menu->languageMenu()->isVisible());
        QAction* action = entryNamed(menu->languageMenu(), entry);
        ASSERT_NE(action, nullptr) << entry.toStdString();
        action->trigger();
        settle();
        EXPECT_FALSE(menu->isOpen());
    }

    QTemporaryDir m_settingsDir;
};

// From the family menu, one language after another: each turns the open form at once,
// keeps what the user typed, is ticked in the list and is kept in the settings.
TEST_F(LanguageSwitch, TheFamilyMenuTurnsTheOpenFormAtOnceAndKeepsTheTypedNames)
{
    AppHarness app;
    AppDelegate delegate;
    delegate.setWindow(app.window());
    app.type(FamilyRecord::selfRow, QStringLiteral("Asha"));
    app.type(FamilyRecord::motherRow, QStringLiteral("Meera"));

    const struct {
        QString entry; // as the list shows it
        QString code;
        Qt::LayoutDirection direction;
    } steps[] = {
        { "Deutsch", "de", Qt::LeftToRight },
        { "العربية", "ar", Qt::RightToLeft },
        { "Français", "fr", Qt::LeftToRight },
        { "עברית", "he", Qt::RightToLeft },
        { "English", "en", Qt::LeftToRight },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.code.toStdString());
        choose(app, step.entry);
        EXPECT_EQ(AppLanguage::current(), step.code);
        EXPECT_EQ(QSettings().value(QLatin1String(AppLanguage::settingsKey)).toString(), step.code);
        EXPECT_EQ(app.window()->layoutDirection(), step.direction);

        const QString fatherWord = inLanguage(step.code, "MainFormText", MainFormText::fatherPlaceholder);
        ASSERT_FALSE(fatherWord.isEmpty());
        EXPECT_EQ(app.field(FamilyRecord::fatherRow)->placeholderText(), fatherWord);
        EXPECT_EQ(app.field(FamilyRecord::fatherRow)->accessibleName(), fatherWord)
            << "a screen reader says it too";
        EXPECT_EQ(app.field(FamilyRecord::selfRow)->text(), QStringLiteral("Asha"));
        EXPECT_EQ(app.field(FamilyRecord::motherRow)->text(), QStringLiteral("Meera"));
        EXPECT_EQ(app.form()->record().kinvoraVal.value(FamilyRecord::motherRow), QStringLiteral("Meera"));
        const QString menuName = inLanguage(step.code, "FamilyMenu", QStringLiteral("Family menu"));
        EXPECT_EQ(app.form()->familyMenu()->button()->accessibleName(), menuName);

        // Right-to-left, a field's text starts at its right edge.
        QLineEdit* field = app.field(FamilyRecord::selfRow);
        const Qt::Alignment shown = QStyle::visualAlignment(field->layoutDirection(), field->alignment());
        EXPECT_EQ(bool(shown & Qt::AlignRight), step.direction == Qt::RightToLeft);

        // The header's wider side margin stays at the title's side.
        QWidget* column = app.window()->findChild<QWidget*>(QStringLiteral("FormHeaderColumn"));
        ASSERT_NE(column, nullptr);
        const QMargins margins = column->layout()->contentsMargins();
        EXPECT_EQ(margins.left() > margins.right(), step.direction == Qt::LeftToRight);

        // The list ticks the choice, and only it.
        QStringList ticked;
        for (QAction* action : app.form()->familyMenu()->languageMenu()->actions()) {
            if (action->isChecked())
                ticked << action->text();
        }
        EXPECT_EQ(ticked, QStringList { step.entry });
    }
}

// "System language" forgets the choice; the next start follows the system again.
TEST_F(LanguageSwitch, SystemLanguageForgetsTheChoice)
{
    AppHarness app;
    AppDelegate delegate;
    delegate.setWindow(app.window());
    choose(app, QStringLiteral("Deutsch"));
    ASSERT_TRUE(QSettings().contains(QLatin1String(AppLanguage::settingsKey)));
    choose(app, inLanguage(QStringLiteral("de"), "FamilyMenu", QStringLiteral("System language")));
    EXPECT_FALSE(QSettings().contains(QLatin1String(AppLanguage::settingsKey)));
    EXPECT_EQ(AppLanguage::current(), AppLanguage::resolve(QString(), AppLanguage::systemLanguages()));
}

// After a restart (a new window and delegate on the same settings), the list ticks
// the language chosen in the last run.
TEST_F(LanguageSwitch, TheChoiceIsTickedAgainAfterARestart)
{
    {
        AppHarness app;
        AppDelegate delegate;
        delegate.setWindow(app.window());
        choose(app, QStringLiteral("Español"));
    }
    AppHarness again;
    AppDelegate delegate;
    delegate.setWindow(again.window());
    QStringList ticked;
    for (QAction* action : again.form()->familyMenu()->languageMenu()->actions()) {
        if (action->isChecked())
            ticked << action->text();
    }
    EXPECT_EQ(ticked, QStringList { QStringLiteral("Español") });
}

// The back arrow points the way of reading, decided when it is drawn: right-to-left it
// is the left-to-right arrow turned over, and it turns back with the language.
TEST_F(LanguageSwitch, TheBackArrowPointsTheWayOfReading)
{
    const QIcon back = AssetImages::icon(QStringLiteral("back"));
    ASSERT_FALSE(back.isNull());
    const QImage leftToRight = back.pixmap(QSize(28, 28)).toImage();
    ASSERT_NE(leftToRight, leftToRight.mirrored(true, false)) << "the arrow has a direction";
    for (int round = 0; round < 2; ++round) {
        AppLanguage::use(QStringLiteral("he"));
        EXPECT_EQ(back.pixmap(QSize(28, 28)).toImage(), leftToRight.mirrored(true, false));
        AppLanguage::use(QStringLiteral("en"));
        EXPECT_EQ(back.pixmap(QSize(28, 28)).toImage(), leftToRight);
    }
    const QImage option = AssetImages::icon(QStringLiteral("option")).pixmap(QSize(28, 28)).toImage();
    AppLanguage::use(QStringLiteral("ar"));
    EXPECT_EQ(AssetImages::icon(QStringLiteral("option")).pixmap(QSize(28, 28)).toImage(), option)
        << "icons without a direction stay as they are";
}

} // namespace
