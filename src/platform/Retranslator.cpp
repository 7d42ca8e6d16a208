/*
 * Translates the texts of widgets that are already built after a language switch.
 * AppLanguage::shownTexts gives a map keyed by the text as now displayed. Each widget property and
 * each action text is looked up in that map, and when found it is translated again through
 * QCoreApplication::translate with the recorded context and disambiguation. retranslateAll runs
 * this on every top-level window and then reloads each TableView inside it, so that rows build
 * their texts again.
 */
#include "platform/Retranslator.h"
#include "platform/TableView.h"
#include "platform/services/AppLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

namespace {

// Text missing from the map comes back unchanged, for example a text the user typed or one built
// from parts. Empty text is never looked up.
QString again(const QHash<QString, AppLanguage::Source>& shown, const QString& text)
{
    if (text.isEmpty())
        return text;
    const auto found = shown.constFind(text);
    if (found == shown.cend())
        return text;
    // An empty disambiguation is passed as nullptr.
    return QCoreApplication::translate(found->context.constData(), found->text.constData(),
        found->disambiguation.isEmpty() ? nullptr : found->disambiguation.constData());
}

// Calls the setter only when the translation differs, which avoids setter calls, and whatever they
// trigger, for texts that stay the same.
template <typename Object, typename Getter, typename Setter>
void turn(const QHash<QString, AppLanguage::Source>& shown, Object* object, Getter get, Setter set)
{
    const QString before = (object->*get)();
    const QString after = again(shown, before);
    if (after != before)
        (object->*set)(after);
}

void turnWidget(const QHash<QString, AppLanguage::Source>& shown, QWidget* widget)
{
    turn(shown, widget, &QWidget::accessibleName, &QWidget::setAccessibleName);
    turn(shown, widget, &QWidget::accessibleDescription, &QWidget::setAccessibleDescription);
    turn(shown, widget, &QWidget::toolTip, &QWidget::setToolTip);
    // A title is read only from windows.
    if (widget->isWindow())
        turn(shown, widget, &QWidget::windowTitle, &QWidget::setWindowTitle);
    // One text property per class, and the first class that matches wins. For a QLineEdit only the
    // placeholder is turned.
    if (auto* label = qobject_cast<QLabel*>(widget))
        turn(shown, label, &QLabel::text, &QLabel::setText);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        turn(shown, button, &QAbstractButton::text, &QAbstractButton::setText);
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        turn(shown, field, &QLineEdit::placeholderText,
            &QLineEdit::setPlaceholderText); // its text is the user's
    else if (auto* menu = qobject_cast<QMenu*>(widget))
        turn(shown, menu, &QMenu::title, &QMenu::setTitle);
}

} // namespace

namespace Retranslator {

void retranslate(QWidget* root)
{
    if (!root)
        return;
    // Fetched once per call, so every widget under root is turned against the same map.
    const QHash<QString, AppLanguage::Source> shown = AppLanguage::shownTexts();
    turnWidget(shown, root);
    for (QWidget* widget : root->findChildren<QWidget*>())
        turnWidget(shown, widget);
    // findChildren finds actions parented under root, and root->actions() adds actions that were
    // only added to it.
    QList<QAction*> actions = root->findChildren<QAction*>();
    actions += root->actions();
    for (QAction* action : actions) {
        turn(shown, action, &QAction::text, &QAction::setText);
        turn(shown, action, &QAction::toolTip, &QAction::setToolTip);
    }
}

void retranslateAll()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        retranslate(window);
        // Rows put their texts together from the family's data; they build them again.
        for (TableView* table : window->findChildren<TableView*>())
            table->reloadData();
    }
}

} // namespace Retranslator
