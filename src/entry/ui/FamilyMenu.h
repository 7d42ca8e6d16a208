#pragma once

#include "platform/Button.h"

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

signals:
    void newFamilyRequested();
    void openFamilyRequested();
    void saveFamilyRequested();
    void importGedcomRequested();
    void exportGedcomRequested();

private:
    QPointer<Button> m_button;
    QPointer<QMenu> m_menu;
};
