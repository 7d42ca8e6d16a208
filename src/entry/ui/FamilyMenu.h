#pragma once

#include "platform/Button.h"

#include <QDateTime>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>

// The overflow button in the main form's header and the family actions it offers.
// Each action only says what the user wants; the app flow carries it out.
class FamilyMenu : public QObject {
    Q_OBJECT
public:
    explicit FamilyMenu(QWidget* buttonParent);

    Button* button() const { return m_button; }
    QMenu* menu() const { return m_menu; }
    QMenu* recentMenu() const { return m_recent; }

    // A family kept by the app, as "Recent families" lists it.
    struct RecentFamily {
        QString id;
        QString name;
        QDateTime changed;
    };
    // Newest first.
    void setRecentFamilies(const QList<RecentFamily>& families);

signals:
    void newFamilyRequested();
    void openFamilyRequested();
    void recentFamilyRequested(const QString& id);
    // The menu is about to open: a moment to bring "Recent families" up to date.
    void aboutToShow();
    void saveFamilyRequested();
    void importGedcomRequested();
    void exportGedcomRequested();

private:
    QPointer<Button> m_button;
    QPointer<QMenu> m_menu;
    QPointer<QMenu> m_recent;
};
