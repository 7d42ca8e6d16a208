#include "entry/ui/FamilyMenu.h"

#include "platform/Button.h"
#include "platform/Theme.h"
#include "platform/services/AppLanguage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include <algorithm>

namespace {

constexpr int edgeGap = 8;
const QString layerName = QStringLiteral("FamilyMenuLayer");

// Qt leaves every QMenu out of its parent's accessible children (a menu is expected
// to be a pop-up of its own); the layer names the lists it shows as its children.
class LayerAccessible : public QAccessibleWidget {
public:
    explicit LayerAccessible(QWidget* layer)
        : QAccessibleWidget(layer, QAccessible::Pane, FamilyMenu::tr("Family menu"))
    {
    }
    int childCount() const override { return int(lists().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QMenu*> shown = lists();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index])
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(lists().indexOf(qobject_cast<QMenu*>(child->object()))) : -1;
    }

private:
    QList<QMenu*> lists() const
    {
        QList<QMenu*> shown;
        for (QMenu* list : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            if (list->isVisible())
                shown.append(list);
        }
        return shown;
    }
};

QAccessibleInterface* layerAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget") && object && object->objectName() == layerName)
        return new LayerAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// Owned by the form from the start: a menu never opened is freed with it.
QMenu* makeList(const QString& title, QWidget* owner)
{
    auto* list = new QMenu(title, owner);
    list->setAccessibleName(title);
    list->setFont(Theme::fieldFont());
    return list;
}

} // namespace

FamilyMenu::FamilyMenu(QWidget* buttonParent)
    : QObject(buttonParent)
{
    m_button = new Button(buttonParent);
    m_button->setObjectName(QStringLiteral("familyMenuButton"));
    m_button->setText(QStringLiteral("\u22EE")); // vertical ellipsis, the usual overflow mark
    m_button->setAccessibleName(tr("Family menu"));
    m_button->setToolTip(tr("Family menu"));
    m_button->setFixedSize(Theme::touchTarget, Theme::touchTarget);
    // Reachable by Tab and opened by Space or Return like any button: New, Open, Save,
    // Import and Export have no other way in.
    m_button->setFocusPolicy(Qt::StrongFocus);
    m_button->setAutoDefault(true);
    m_button->setFlat(true);
    m_button->setFont(Theme::font(22, QFont::Bold));
    m_button->setStyleSheet(
        QStringLiteral("QPushButton { color: white; border: none; background: transparent; }"
                       "QPushButton:pressed { background: rgba(255, 255, 255, 0.2); "
                       "border-radius: 22px; }"
                       "QPushButton:focus { border: 2px solid white; border-radius: 22px; }"));

    m_menu = makeList(tr("Family menu"), buttonParent);
    m_recent = makeList(tr("Recent families"), buttonParent);
    //: The list of languages the app can speak
    m_language = makeList(tr("Language"), buttonParent);
    const struct {
        QString text;
        void (FamilyMenu::*signal)();
    } actions[] = {
        { tr("New family"), &FamilyMenu::newFamilyRequested },
        { tr("Open family…"), &FamilyMenu::openFamilyRequested },
        { tr("Save family…"), &FamilyMenu::saveFamilyRequested },
        { tr("Import GEDCOM…"), &FamilyMenu::importGedcomRequested },
        { tr("Export GEDCOM…"), &FamilyMenu::exportGedcomRequested },
    };
    for (const auto& entry : actions) {
        QAction* action = m_menu->addAction(entry.text);
        // The list closes before the action runs: a file dialog or an alert comes over the form.
        connect(action, &QAction::triggered, this, [this, signal = entry.signal] {
            close();
            emit(this->*signal)();
        });
        // The families the app kept come right after opening one from a file.
        if (entry.signal == &FamilyMenu::openFamilyRequested) {
            m_recentAction = m_menu->addAction(tr("Recent families"));
            connect(m_recentAction, &QAction::triggered, this, [this] { showList(m_recent); });
        }
    }
    //: The family menu's entry that opens the list of languages
    m_languageAction = m_menu->addAction(tr("Language"));
    connect(m_languageAction, &QAction::triggered, this, [this] { showList(m_language); });
    setLanguageChoice(QString());
    setRecentFamilies({});
    for (QMenu* list : { m_menu.data(), m_recent.data(), m_language.data() })
        list->installEventFilter(this);
    m_button->setAction([this](Button*) { open(); });
}

void FamilyMenu::setRecentFamilies(const QList<RecentFamily>& families)
{
    m_recent->clear();
    if (families.isEmpty()) {
        m_recent->addAction(tr("No recent families"))->setEnabled(false);
        return;
    }
    const QLocale locale;
    for (const RecentFamily& family : families) {
        QString name = family.name;
        name.replace(u'&', QStringLiteral("&&")); // a name, not a shortcut
        //: A recent family: the user's name, then when it last changed
        const QString text
            = tr("%1 — %2").arg(name, locale.toString(family.changed.toLocalTime(), QLocale::ShortFormat));
        QAction* action = m_recent->addAction(text);
        connect(action, &QAction::triggered, this, [this, id = family.id] {
            close();
            emit recentFamilyRequested(id);
        });
    }
    if (m_recent->isVisible())
        showList(m_recent); // sized again for the new entries
}

void FamilyMenu::setLanguageChoice(const QString& choice)
{
    m_language->clear();
    // Each language in its own words, so whoever reads it finds theirs.
    QList<AppLanguage::Language> entries { { QString(), tr("System language") } };
    entries += AppLanguage::available();
    for (const AppLanguage::Language& language : entries) {
        QAction* action = m_language->addAction(language.nativeName);
        action->setCheckable(true);
        action->setChecked(language.code == choice);
        connect(action, &QAction::triggered, this, [this, code = language.code] {
            close();
            emit languageRequested(code);
        });
    }
}

void FamilyMenu::open()
{
    emit aboutToShow();
    QWidget* window = m_button->window();
    if (!m_layer || m_layer->parentWidget() != window) {
        delete m_layer;
        static const bool factoryInstalled = [] {
            QAccessible::installFactory(layerAccessible);
            return true;
        }();
        Q_UNUSED(factoryInstalled);
        m_layer = new QWidget(window);
        m_layer->setObjectName(layerName);
        m_layer->installEventFilter(this);
        window->installEventFilter(this);
        for (QMenu* list : { m_menu.data(), m_recent.data(), m_language.data() })
            list->setParent(m_layer, Qt::Widget);
    }
    m_layer->setGeometry(window->rect());
    m_layer->show();
    m_layer->raise();
    showList(m_menu);
}

void FamilyMenu::showList(QMenu* list)
{
    if (!m_layer)
        return;
    for (QMenu* other : { m_menu.data(), m_recent.data(), m_language.data() }) {
        if (other != list)
            other->hide();
    }
    list->adjustSize();
    const QWidget* window = m_layer->parentWidget();
    // Under the button, its right edge on the button's, inside the window.
    // Mirrored, its left edge on the button's.
    const int edge = list->layoutDirection() == Qt::RightToLeft ? 0 : m_button->width() - list->width();
    QPoint at = m_button->mapTo(window, QPoint(edge, m_button->height()));
    at.setX(std::clamp(at.x(), edgeGap, std::max(edgeGap, window->width() - list->width() - edgeGap)));
    at.setY(std::clamp(at.y(), edgeGap, std::max(edgeGap, window->height() - list->height() - edgeGap)));
    list->move(at);
    list->show();
    list->raise();
    list->setFocus(Qt::PopupFocusReason);
    const QList<QAction*> actions = list->actions();
    const auto first
        = std::find_if(actions.cbegin(), actions.cend(), [](QAction* a) { return a->isEnabled(); });
    if (first != actions.cend())
        list->setActiveAction(*first);
    QAccessibleEvent opened(list, QAccessible::PopupMenuStart);
    QAccessible::updateAccessibility(&opened);
}

void FamilyMenu::close()
{
    if (!isOpen())
        return;
    for (QMenu* list : { m_menu.data(), m_recent.data(), m_language.data() }) {
        if (list->isVisible()) {
            QAccessibleEvent closed(list, QAccessible::PopupMenuEnd);
            QAccessible::updateAccessibility(&closed);
        }
        list->hide();
    }
    m_layer->hide();
    if (m_button)
        m_button->setFocus(Qt::PopupFocusReason);
}

bool FamilyMenu::isOpen() const
{
    return m_layer && m_layer->isVisible();
}

bool FamilyMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_layer && event->type() == QEvent::MouseButtonPress) {
        close(); // a tap outside the list
        return true;
    }
    if (m_layer && watched == m_layer->parentWidget() && event->type() == QEvent::Resize)
        close();
    if ((watched == m_menu || watched == m_recent || watched == m_language)
        && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A right-to-left list opens its sub-lists to the left.
        const bool mirrored = m_menu->layoutDirection() == Qt::RightToLeft;
        const int inward = mirrored ? Qt::Key_Left : Qt::Key_Right;
        const int outward = mirrored ? Qt::Key_Right : Qt::Key_Left;
        const bool subList = watched == m_recent || watched == m_language;
        if (key == Qt::Key_Escape || (subList && key == outward)) {
            if (subList)
                showList(m_menu); // back to the family actions
            else
                close();
            return true;
        }
        if (watched == m_menu && key == inward && m_menu->activeAction() == m_recentAction) {
            showList(m_recent);
            return true;
        }
        if (watched == m_menu && key == inward && m_menu->activeAction() == m_languageAction) {
            showList(m_language);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
