#pragma once

#include "platform/Button.h"

#include <QDateTime>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>

// The overflow button in the main form's header and the family actions it offers.
// Each action only says what the user wants; the app flow carries it out.
//
// The lists open inside the window, over a layer that closes them on a tap outside,
// rather than as pop-up windows: pop-ups are left out of the window's accessibility
// tree, and a screen reader could not reach New, Open, Save, Import or Export.
// "Recent families" opens its own list in the same place; Esc goes back, then closes.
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

    // Opens the family actions under the button, as pressing it does.
    void open();
    void close();
    bool isOpen() const;

signals:
    void newFamilyRequested();
    void openFamilyRequested();
    void recentFamilyRequested(const QString& id);
    void saveFamilyRequested();
    void importGedcomRequested();
    void exportGedcomRequested();
    // The menu is about to open: a moment to bring "Recent families" up to date.
    void aboutToShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showList(QMenu* list);

    QPointer<Button> m_button;
    QPointer<QMenu> m_menu;
    QPointer<QMenu> m_recent;
    QPointer<QWidget> m_layer;
    QAction* m_recentAction = nullptr;
};
