#include "entry/ui/FamilyMenu.h"

#include "platform/Button.h"
#include "platform/Theme.h"

#include <QLocale>
#include <QMenu>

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

    m_menu = new QMenu(buttonParent);
    m_menu->setAccessibleName(tr("Family menu"));
    m_menu->setFont(Theme::fieldFont());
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
        connect(action, &QAction::triggered, this, entry.signal);
        // The families the app kept come right after opening one from a file.
        if (entry.signal == &FamilyMenu::openFamilyRequested) {
            m_recent = new QMenu(tr("Recent families"), m_menu);
            m_recent->setAccessibleName(tr("Recent families"));
            m_recent->setFont(Theme::fieldFont());
            m_menu->addMenu(m_recent);
        }
    }
    setRecentFamilies({});
    connect(m_menu, &QMenu::aboutToShow, this, &FamilyMenu::aboutToShow);
    m_button->setAction([this](Button*) {
        m_menu->popup(m_button->mapToGlobal(
            QPoint(m_button->width() - m_menu->sizeHint().width(), m_button->height())));
    });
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
        //: A recent family: the user's name, then when it last changed
        QString name = family.name;
        name.replace(u'&', QStringLiteral("&&")); // a name, not a shortcut
        const QString text = tr("%1 — %2").arg(
            name, locale.toString(family.changed.toLocalTime(), QLocale::ShortFormat));
        QAction* action = m_recent->addAction(text);
        connect(action, &QAction::triggered, this, [this, id = family.id] { emit recentFamilyRequested(id); });
    }
}
