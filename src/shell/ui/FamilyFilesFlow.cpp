/*
 * Carries out the family menu's requests for one entry form and keeps every edit. The form and the
 * chart share m_document: keepForm() copies the form into it on each recordChanged, keepDocument()
 * hands it to the keeper under m_familyId, and fill() overwrites it when a family arrives from a
 * file, a GEDCOM import or the keeper. Slow work (opening, saving, exporting, reading and
 * converting GEDCOM) goes through runLater, and each answer first checks m_form, since the form
 * may have closed in the meantime. m_filling stops fill()'s own form updates from being kept, and
 * m_reading allows only one GEDCOM read at a time.
 */
#include "shell/ui/FamilyFilesFlow.h"

#include "entry/FamilyValidation.h"
#include "entry/ui/FirstViewController.h"
#include "platform/FilePicker.h"
#include "platform/Notice.h"
#include "platform/services/LaterAnswer.h"
#include "shell/FamilyKeeper.h"
#include "shell/FamilyStore.h"
#include "shell/KeptFamily.h"
#include "shell/ui/GedcomPeopleViewController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <atomic>

FamilyFilesFlow::FamilyFilesFlow(
    FirstViewController* form, std::shared_ptr<FamilyDocument> document, FamilyKeeper* keeper)
    : QObject(form)
    , m_form(form)
    , m_document(std::move(document))
    , m_keeper(keeper)
{
    // Each form starts with a fresh id from the keeper, so a new form never writes over a family
    // kept earlier. Without a keeper the id stays empty.
    if (m_keeper)
        m_familyId = m_keeper->newId();
    form->loadViewIfNeeded();
    FamilyMenu* menu = form->familyMenu();
    connect(menu, &FamilyMenu::newFamilyRequested, this, &FamilyFilesFlow::newFamily);
    connect(menu, &FamilyMenu::openFamilyRequested, this, &FamilyFilesFlow::openFamily);
    connect(menu, &FamilyMenu::recentFamilyRequested, this, &FamilyFilesFlow::openRecentFamily);
    connect(menu, &FamilyMenu::saveFamilyRequested, this, &FamilyFilesFlow::saveFamily);
    connect(menu, &FamilyMenu::importGedcomRequested, this, &FamilyFilesFlow::importGedcom);
    connect(menu, &FamilyMenu::exportGedcomRequested, this, &FamilyFilesFlow::exportGedcom);
    // Every edit in the form copies the form into the document and keeps it.
    connect(form, &FirstViewController::recordChanged, this, &FamilyFilesFlow::keepForm);
    if (m_keeper) {
        connect(m_keeper, &FamilyKeeper::recentChanged, this, &FamilyFilesFlow::updateRecentMenu);
        // The recent list is loaded lazily, only when the menu is about to show and the keeper
        // does not know the list yet. recentChanged then refreshes the menu.
        connect(menu, &FamilyMenu::aboutToShow, this, [this] {
            if (m_keeper && !m_keeper->recentKnown())
                m_keeper->loadRecent();
        });
        // Fills the menu with what the keeper knows now, which may be nothing until loadRecent()
        // answers.
        updateRecentMenu();
    }
}

void FamilyFilesFlow::offerKeptFamily()
{
    if (!m_keeper) {
        // Without a keeper the answer is given at once, so anyone waiting on the signal still
        // hears back.
        emit keptFamilyOffered(false);
        return;
    }
    auto ask = [this] {
        const QList<FamilyKeeper::Entry> recent = m_keeper->recent();
        // If nothing is kept, or the form has closed by the time the list arrives, nothing is
        // asked.
        if (recent.isEmpty() || !m_form) {
            emit keptFamilyOffered(false);
            return;
        }
        const FamilyKeeper::Entry last = recent.first();
        Alert offer { tr("Kinvora Tree"), tr("Continue with %1's family?").arg(last.name), {} };
        offer.actions.append(
            { tr("Continue"), AlertAction::Style::Default, [this, id = last.id] { restoreInto(id); } });
        // The forms already hold a new family; the kept one stays under "Recent families".
        offer.actions.append({ tr("Start new"), AlertAction::Style::Cancel, {} });
        m_form->presentAlert(offer);
        emit keptFamilyOffered(true);
    };
    // If the keeper already knows its recent list, the question is asked at once. Otherwise it is
    // asked when the list arrives: the single-shot connection drops after the first recentChanged,
    // so later list changes never ask again.
    if (m_keeper->recentKnown()) {
        ask();
        return;
    }
    connect(m_keeper, &FamilyKeeper::recentChanged, this, ask, Qt::SingleShotConnection);
    m_keeper->loadRecent();
}

void FamilyFilesFlow::restoreInto(const QString& id)
{
    m_keeper->restore(id, this, [this, id](const Result<FamilyDocument>& restored) {
        // The form may have closed while the kept family was being read.
        if (!m_form)
            return;
        if (!restored) {
            alert(tr("This family could not be opened: %1").arg(restored.error()));
            emit keptFamilyRestored(false);
            return;
        }
        // The restored family keeps its own id, so later edits update that same kept family rather
        // than starting another.
        fill(*restored, id);
        emit keptFamilyRestored(true);
    });
}

void FamilyFilesFlow::updateRecentMenu()
{
    if (!m_form || !m_keeper)
        return;
    QList<FamilyMenu::RecentFamily> families;
    for (const FamilyKeeper::Entry& entry : m_keeper->recent())
        families.append({ entry.id, entry.name, entry.changed });
    m_form->familyMenu()->setRecentFamilies(families);
}

void FamilyFilesFlow::fill(const FamilyDocument& document, const QString& id)
{
    // A family from elsewhere is a new one to keep, apart from the family the forms showed.
    m_familyId = !id.isEmpty() || !m_keeper ? id : m_keeper->newId();
    *m_document = document;
    // Showing a family changes nothing in it: it is kept at its first change.
    m_filling = true;
    // Any recordChanged that setRecord or setMotherSide emits while the flag is up reaches
    // keepForm(), which returns at once.
    m_form->setRecord(document.record);
    m_form->setMotherSide(document.motherSide);
    m_filling = false;
}

void FamilyFilesFlow::keepForm()
{
    if (!m_form || m_filling)
        return;
    // The document is updated even without a keeper, so a chart made later still sees the edit.
    m_document->record = m_form->record();
    m_document->motherSide = m_form->motherSide();
    keepDocument();
}

void FamilyFilesFlow::keepDocument()
{
    if (m_keeper)
        m_keeper->keep(m_familyId, *m_document);
}

void FamilyFilesFlow::alert(const QString& message)
{
    m_form->presentAlert(tr("Alert"), message, tr("OK"));
}

QString FamilyFilesFlow::suggestedName(const QString& extension) const
{
    // The self row's name is trimmed first, so a blank name counts as empty.
    QString name = m_form->record().kinvoraVal.value(FamilyRecord::selfRow).trimmed();
    // Only letters, digits, blanks and dashes: the name suggests a file, it never picks a folder.
    for (QChar& c : name) {
        // Worked example: "x/y.z" becomes "x_y_z", and with ".json" the file name is "x_y_z.json";
        // an empty name gives the translated "Family" plus the extension.
        if (!c.isLetterOrNumber() && c != u' ' && c != u'-')
            c = u'_';
    }
    return (name.isEmpty() ? tr("Family") : name) + extension;
}

void FamilyFilesFlow::newFamily()
{
    const QString name = KeptFamily::displayName(m_form->record());
    auto start = [this] { fill(FamilyDocument(), {}); };
    // A form with no name yet has nothing to lose, so it is cleared without asking.
    if (name.isEmpty()) {
        start();
        return;
    }
    // With a keeper, the current family stays kept under its own id, and start() gives the new
    // family a new one.
    Alert confirm { tr("New family"),
        m_keeper ? tr("Start a new family? %1's family stays under Recent families.").arg(name)
                 : tr("Clear the forms and start a new family?"),
        {} };
    confirm.actions.append({ tr("New family"), AlertAction::Style::Destructive, start });
    confirm.actions.append({ tr("Cancel"), AlertAction::Style::Cancel, {} });
    m_form->presentAlert(confirm);
}

void FamilyFilesFlow::openFamily()
{
    const QString path
        = FilePicker::current().openFile(m_form, tr("Open family"), tr("Family files (*.json)"));
    // An empty path means the picker was cancelled.
    if (path.isEmpty())
        return;
    // Every photo is decoded on the way in: off the main thread.
    runLater([path] { return FamilyStore::open(path); }, this,
        [this](const Result<FamilyDocument, FamilyFileError>& opened) {
            // The form may have closed while the file was being read.
            if (!m_form)
                return;
            if (!opened) {
                // The forms' own messages, as the forms show them.
                if (opened.error().kind == FamilyFileError::Kind::Invalid)
                    m_form->presentAlert(
                        QStringLiteral("Alert"), opened.error().message, QStringLiteral("ok"));
                else
                    alert(opened.error().message);
            } else {
                // An opened file is a new family to keep, so the id is left empty and fill() draws
                // a new one.
                fill(*opened, {});
            }
            // Emitted on failure too; the flag tells which.
            emit familyOpened(opened.ok());
        });
}

void FamilyFilesFlow::openRecentFamily(const QString& id)
{
    // Choosing the family already shown does nothing, and without a keeper there is nothing to
    // restore.
    if (!m_keeper || id == m_familyId)
        return;
    restoreInto(id);
}

void FamilyFilesFlow::saveFamily()
{
    // The form is copied in first, so validation and the file both see what is on screen.
    m_document->record = m_form->record();
    m_document->motherSide = m_form->motherSide();
    // Every saved family opens again: the forms' rules first.
    std::optional<QString> refused = validateMainForm(m_document->record);
    // The checks run in order and stop at the first refusal: main form, father's siblings,
    // mother's side, mother's siblings. Only that first message is shown.
    if (!refused)
        refused = validateUncleEntries(m_document->record.finalArraySibling);
    if (!refused)
        refused = validateMotherSide(m_document->record, m_document->motherSide);
    if (!refused)
        refused = validateUncleEntries(m_document->motherSide.siblings);
    if (refused) {
        m_form->presentAlert(QStringLiteral("Alert"), *refused, QStringLiteral("ok"));
        return;
    }
    const QString path = FilePicker::current().saveFile(
        m_form, tr("Save family"), suggestedName(QStringLiteral(".json")), tr("Family files (*.json)"));
    if (path.isEmpty())
        return;
    // The document is captured by value, so edits made while the write runs never reach the file
    // being written.
    writeInBackground(path, [document = *m_document, path] { return FamilyStore::save(document, path); });
}

void FamilyFilesFlow::exportGedcom()
{
    // Unlike saving, exporting runs no form validation before it writes.
    m_document->record = m_form->record();
    m_document->motherSide = m_form->motherSide();
    const QString path = FilePicker::current().saveFile(m_form, tr("Export GEDCOM"),
        suggestedName(QStringLiteral(".ged")), tr("GEDCOM files (*.ged *.GED *.gedcom)"));
    if (path.isEmpty())
        return;
    writeInBackground(
        path, [document = *m_document, path] { return FamilyStore::exportGedcom(document, path); });
}

void FamilyFilesFlow::writeInBackground(const QString& path, std::function<Result<void>()> write)
{
    // Photos make a family file slow to write.
    runLater(std::move(write), this, [this, path](const Result<void>& written) {
        if (!m_form)
            return;
        // The path is shown with the platform's own separators.
        if (written)
            Notice::show(m_form, tr("Saved to %1").arg(QDir::toNativeSeparators(path)));
        else
            alert(written.error());
        emit fileWritten(written.ok());
    });
}

void FamilyFilesFlow::importGedcom()
{
    // While a read runs, a second import request is ignored.
    if (m_reading)
        return;
    const QString path = FilePicker::current().openFile(
        m_form, tr("Import GEDCOM"), tr("GEDCOM files (*.ged *.GED *.gedcom)"));
    if (path.isEmpty())
        return;
    // The list opens at once and shows how much of the file is read; large trees
    // take a while, read off the main thread, and the answer comes back on it.
    auto* people = new GedcomPeopleViewController(QFileInfo(path).fileName());
    // Remembered so showPeople() can fill this list or dismiss it.
    m_people = people;
    const QDir folder = QFileInfo(path).absoluteDir();
    // Filled by showPeople() after a successful read. The conversion run on personChosen
    // dereferences it, so it relies on the list having received its people first.
    auto data = std::make_shared<std::shared_ptr<const GedcomData>>();
    // Cancelling stops the read at its next report.
    auto stopped = std::make_shared<std::atomic_bool>(false);
    connect(people, &GedcomPeopleViewController::cancelled, this, [this, stopped] {
        // The progress callback sees the flag at its next report and tells the reader to stop.
        stopped->store(true);
        m_form->dismissViewController(true);
    });
    connect(people, &GedcomPeopleViewController::personChosen, this, [this, data, folder](qsizetype person) {
        // The person's photos are decoded on the way in: off the main thread.
        runLater([data, person, folder] { return FamilyStore::fromGedcom(**data, person, folder); }, this,
            [this](const FamilyStore::GedcomFamily& family) {
                // The form may have closed while the person's photos were decoded.
                if (!m_form)
                    return;
                m_form->dismissViewController(true);
                // An imported person is a new family, so fill() draws a new id.
                fill(family.document, {});
                // Notes are shown separated by blank lines, after the forms are filled.
                if (!family.notes.isEmpty())
                    m_form->presentAlert(tr("Imported"), family.notes.join(QStringLiteral("\n\n")), tr("OK"));
                emit gedcomImported();
            });
    });
    m_form->presentViewController(people, true);

    // Set just before the read starts and cleared in its answer, whether the read finished or was
    // cancelled.
    m_reading = true;
    QPointer<GedcomPeopleViewController> list(people);
    // Starts at -1, so the first report goes through even at 0 %.
    auto reported = std::make_shared<std::atomic_int>(-1);
    auto progress = [list, stopped, reported](double fraction) {
        // Worked example: a fraction of 0.237 gives 23; later reports at 0.238 and 0.239 also give
        // 23, exchange returns 23, and nothing is posted until 24 is reached.
        const int percent = int(fraction * 100);
        // One report a percent reaches the screen.
        if (reported->exchange(percent) != percent) {
            // The reader calls this off the main thread, so the update is queued to the
            // application object's thread. The QPointer check runs there and skips a list that has
            // already closed.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [list, percent] {
                    if (list)
                        list->setProgress(percent);
                },
                Qt::QueuedConnection);
        }
        return !stopped->load();
    };
    runLater(
        [path, progress] { return std::make_shared<GedcomReadResult>(GedcomReader::read(path, progress)); },
        this,
        [this, data, stopped](const std::shared_ptr<GedcomReadResult>& read) {
            // Cleared even after a cancel, so a new import can start.
            m_reading = false;
            // After a cancel the list is already dismissed, so no result and no error is shown.
            if (!stopped->load())
                showPeople(*read, data);
            emit gedcomRead();
        });
}

void FamilyFilesFlow::showPeople(
    GedcomReadResult& read, const std::shared_ptr<std::shared_ptr<const GedcomData>>& data)
{
    if (!m_form)
        return;
    if (!read) {
        // The form is only dismissed while the list is still what it presents, so no other sheet
        // is closed instead.
        if (m_people && m_form->presentedViewController() == m_people)
            m_form->dismissViewController(false);
        alert(read.error().message);
        return;
    }
    // Moved, not copied: a large tree is held once.
    *data = std::make_shared<const GedcomData>(std::move(*read));
    // The list may already have been closed; the data is kept either way for personChosen.
    if (m_people)
        m_people->setPeople(*data);
}
