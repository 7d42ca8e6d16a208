#include "shell/ui/FamilyFilesFlow.h"

#include "entry/FamilyValidation.h"
#include "entry/ui/FirstViewController.h"
#include "platform/FilePicker.h"
#include "platform/Notice.h"
#include "shell/FamilyKeeper.h"
#include "shell/FamilyStore.h"
#include "shell/KeptFamily.h"
#include "shell/ui/GedcomPeopleViewController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

FamilyFilesFlow::FamilyFilesFlow(
    FirstViewController* form, std::shared_ptr<FamilyDocument> document, FamilyKeeper* keeper)
    : QObject(form)
    , m_form(form)
    , m_document(std::move(document))
    , m_keeper(keeper)
{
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
    connect(form, &FirstViewController::recordChanged, this, &FamilyFilesFlow::keepForm);
    if (m_keeper) {
        connect(m_keeper, &FamilyKeeper::recentChanged, this, &FamilyFilesFlow::updateRecentMenu);
        connect(menu, &FamilyMenu::aboutToShow, this, [this] {
            if (m_keeper && !m_keeper->recentKnown())
                m_keeper->loadRecent();
        });
        updateRecentMenu();
    }
}

void FamilyFilesFlow::offerKeptFamily()
{
    if (!m_keeper) {
        emit keptFamilyOffered(false);
        return;
    }
    auto ask = [this] {
        const QList<FamilyKeeper::Entry> recent = m_keeper->recent();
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
        if (!m_form)
            return;
        if (!restored) {
            alert(tr("This family could not be opened: %1").arg(restored.error()));
            emit keptFamilyRestored(false);
            return;
        }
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
    m_form->setRecord(document.record);
    m_form->setMotherSide(document.motherSide);
    m_filling = false;
}

void FamilyFilesFlow::keepForm()
{
    if (!m_form || m_filling)
        return;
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
    QString name = m_form->record().kinvoraVal.value(FamilyRecord::selfRow).trimmed();
    // Only letters, digits, blanks and dashes: the name suggests a file, it never picks a folder.
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != u' ' && c != u'-')
            c = u'_';
    }
    return (name.isEmpty() ? tr("Family") : name) + extension;
}

void FamilyFilesFlow::newFamily()
{
    const QString name = KeptFamily::displayName(m_form->record());
    auto start = [this] { fill(FamilyDocument(), {}); };
    if (name.isEmpty()) {
        start();
        return;
    }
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
    if (path.isEmpty())
        return;
    Result<FamilyDocument, FamilyFileError> opened = FamilyStore::open(path);
    if (!opened) {
        // The forms' own messages, as the forms show them.
        if (opened.error().kind == FamilyFileError::Kind::Invalid)
            m_form->presentAlert(QStringLiteral("Alert"), opened.error().message, QStringLiteral("ok"));
        else
            alert(opened.error().message);
        return;
    }
    fill(*opened, {});
}

void FamilyFilesFlow::openRecentFamily(const QString& id)
{
    if (!m_keeper || id == m_familyId)
        return;
    restoreInto(id);
}

void FamilyFilesFlow::saveFamily()
{
    m_document->record = m_form->record();
    m_document->motherSide = m_form->motherSide();
    // Every saved family opens again: the forms' rules first.
    std::optional<QString> refused = validateMainForm(m_document->record);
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
    writeInBackground(path, [document = *m_document, path] { return FamilyStore::save(document, path); });
}

void FamilyFilesFlow::exportGedcom()
{
    m_document->record = m_form->record();
    m_document->motherSide = m_form->motherSide();
    const QString path = FilePicker::current().saveFile(m_form, tr("Export GEDCOM"),
        suggestedName(QStringLiteral(".ged")), tr("GEDCOM files (*.ged *.GED *.gedcom)"));
    if (path.isEmpty())
        return;
    writeInBackground(path, [document = *m_document, path] { return FamilyStore::exportGedcom(document, path); });
}

void FamilyFilesFlow::writeInBackground(const QString& path, std::function<Result<void>()> write)
{
    // Photos make a family file slow to write: off the main thread, on the pool the
    // application waits for before it ends, so a save under way at quit is finished.
    QPointer<FamilyFilesFlow> self(this);
    QThreadPool::globalInstance()->start([self, path, write = std::move(write)] {
        const Result<void> written = write();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, written] {
                if (!self || !self->m_form)
                    return;
                if (written)
                    Notice::show(self->m_form, tr("Saved to %1").arg(QDir::toNativeSeparators(path)));
                else
                    self->alert(written.error());
                emit self->fileWritten(written.ok());
            },
            Qt::QueuedConnection);
    });
}

void FamilyFilesFlow::importGedcom()
{
    if (m_reading)
        return;
    const QString path = FilePicker::current().openFile(
        m_form, tr("Import GEDCOM"), tr("GEDCOM files (*.ged *.GED *.gedcom)"));
    if (path.isEmpty())
        return;
    // The list opens at once and shows the file being read; large trees take a
    // moment, read off the main thread, and the answer comes back on it.
    auto* people = new GedcomPeopleViewController(QFileInfo(path).fileName());
    m_people = people;
    const QDir folder = QFileInfo(path).absoluteDir();
    auto data = std::make_shared<std::shared_ptr<const GedcomData>>();
    connect(people, &GedcomPeopleViewController::cancelled, this,
        [this] { m_form->dismissViewController(true); });
    connect(people, &GedcomPeopleViewController::personChosen, this, [this, data, folder](qsizetype person) {
        FamilyStore::GedcomFamily family = FamilyStore::fromGedcom(**data, person, folder);
        m_form->dismissViewController(true);
        fill(family.document, {});
        if (!family.notes.isEmpty())
            m_form->presentAlert(tr("Imported"), family.notes.join(QStringLiteral("\n\n")), tr("OK"));
    });
    m_form->presentViewController(people, true);

    m_reading = true;
    QPointer<FamilyFilesFlow> self(this);
    QThread* reader = QThread::create([self, path, data] {
        auto read = std::make_shared<GedcomReadResult>(GedcomReader::read(path));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, read, data] {
                if (self)
                    self->showPeople(*read, data);
            },
            Qt::QueuedConnection);
    });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

void FamilyFilesFlow::showPeople(
    const GedcomReadResult& read, const std::shared_ptr<std::shared_ptr<const GedcomData>>& data)
{
    m_reading = false;
    if (!m_form)
        return;
    if (!read) {
        if (m_people && m_form->presentedViewController() == m_people)
            m_form->dismissViewController(false);
        alert(read.error().message);
        emit gedcomRead();
        return;
    }
    *data = std::make_shared<const GedcomData>(*read);
    if (m_people)
        m_people->setPeople(*data);
    emit gedcomRead();
}
