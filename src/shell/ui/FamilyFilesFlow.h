#pragma once

#include "core/FamilyDocument.h"
#include "gedcom/GedcomReader.h"
#include "shell/KeptFamily.h"
#include "shell/ui/GedcomPeopleViewController.h"

#include <QObject>
#include <QPointer>

#include <memory>

class FirstViewController;

// Carries out the main form's family menu (new, open, save, import and export
// GEDCOM) and keeps the family after every change, offering it back at the next
// start. One per entry form, living as long as the form.
class FamilyFilesFlow : public QObject {
    Q_OBJECT
public:
    FamilyFilesFlow(
        FirstViewController* form, std::shared_ptr<FamilyDocument> document, const QString& keptFolder);

    // Asks "Continue with <name>'s family?" when a family was kept; true when asked.
    bool offerKeptFamily();

    GedcomPeopleViewController* peopleList() const { return m_people; }

signals:
    // A GEDCOM file was read (or refused) and the people list shown (or the alert).
    void gedcomRead();

private:
    void newFamily();
    void openFamily();
    void saveFamily();
    void importGedcom();
    void exportGedcom();
    void keep();
    void showPeople(
        const GedcomReadResult& read, const std::shared_ptr<std::shared_ptr<const GedcomData>>& data);
    void fill(const FamilyDocument& document);
    void alert(const QString& message);
    QString suggestedName(const QString& extension) const;

    QPointer<FirstViewController> m_form;
    std::shared_ptr<FamilyDocument> m_document;
    KeptFamily m_kept;
    QPointer<GedcomPeopleViewController> m_people;
    bool m_keeping = false;
    bool m_reading = false;
};
