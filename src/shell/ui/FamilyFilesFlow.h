#pragma once

#include "core/FamilyDocument.h"
#include "gedcom/GedcomReader.h"
#include "shell/FamilyKeeper.h"
#include "shell/ui/GedcomPeopleViewController.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class FirstViewController;

// Carries out the main form's family menu (new, open, recent families, save, import
// and export GEDCOM) and keeps the family after every change, offering it back at the
// next start. One per entry form, living as long as the form; each family the form
// shows is kept apart from every other (see FamilyKeeper).
class FamilyFilesFlow : public QObject {
    Q_OBJECT
public:
    // `keeper` may be null: then nothing is kept and nothing is offered.
    FamilyFilesFlow(
        FirstViewController* form, std::shared_ptr<FamilyDocument> document, FamilyKeeper* keeper);

    // Looks for the last kept family off the main thread and asks "Continue with
    // <name>'s family?"; keptFamilyOffered() says whether it asked.
    void offerKeptFamily();

    // The document changed outside the forms (a photo or the background on the chart).
    void keepDocument();

    // The family the forms show, as the keeper knows it.
    const QString& familyId() const { return m_familyId; }

    GedcomPeopleViewController* peopleList() const { return m_people; }

signals:
    // A GEDCOM file was read (or refused) and the people list shown (or the alert).
    void gedcomRead();
    void keptFamilyOffered(bool asked);
    // A kept family was read back (or could not be) after "Continue" or "Recent families".
    void keptFamilyRestored(bool restored);
    // "Save family…" or "Export GEDCOM…" finished writing (or failed, and said why).
    void fileWritten(bool written);
    // "Open family…" read its file (or could not, and said why).
    void familyOpened(bool opened);
    // The person chosen after an import fills the forms.
    void gedcomImported();

private:
    void newFamily();
    void openFamily();
    void openRecentFamily(const QString& id);
    void saveFamily();
    void importGedcom();
    void exportGedcom();
    void writeInBackground(const QString& path, std::function<Result<void>()> write);
    void keepForm();
    void updateRecentMenu();
    void showPeople(GedcomReadResult& read, const std::shared_ptr<std::shared_ptr<const GedcomData>>& data);
    // Shows a family in the forms; `id` is the kept family it continues, empty for a new one.
    void fill(const FamilyDocument& document, const QString& id);
    void restoreInto(const QString& id);
    void alert(const QString& message);
    QString suggestedName(const QString& extension) const;

    QPointer<FirstViewController> m_form;
    std::shared_ptr<FamilyDocument> m_document;
    QPointer<FamilyKeeper> m_keeper;
    QString m_familyId;
    QPointer<GedcomPeopleViewController> m_people;
    bool m_filling = false;
    bool m_reading = false;
};
