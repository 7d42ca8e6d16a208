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
// "Recent families" and "Language" open their own lists in the same place; Esc goes
// back, then closes.
class FamilyMenu : public QObject {
    Q_OBJECT
public:
    explicit FamilyMenu(QWidget* buttonParent);

    Button* button() const { return m_button; }
    QMenu* menu() const { return m_menu; }
    QMenu* recentMenu() const { return m_recent; }
    QMenu* languageMenu() const { return m_language; }

    // A family kept by the app, as "Recent families" lists it.
    struct RecentFamily {
        QString id;
        QString name;
        QDateTime changed;
    };
    // Newest first.
    void setRecentFamilies(const QList<RecentFamily>& families);

    // The language the user chose ("" for the system's), ticked in "Language".
    void setLanguageChoice(const QString& choice);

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
    // A language code, or "" to follow the system.
    void languageRequested(const QString& choice);
    // The menu is about to open: a moment to bring "Recent families" up to date.
    void aboutToShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showList(QMenu* list);

    QPointer<Button> m_button;
    QPointer<QMenu> m_menu;
    QPointer<QMenu> m_recent;
    QPointer<QMenu> m_language;
    QPointer<QWidget> m_layer;
    QAction* m_recentAction = nullptr;
    QAction* m_languageAction = nullptr;
};
