#include "shell/ui/FamilyFilesFlow.h"

#include "entry/FamilyValidation.h"
#include "entry/ui/FirstViewController.h"
#include "platform/FilePicker.h"
#include "shell/FamilyStore.h"
#include "shell/ui/GedcomPeopleViewController.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

FamilyFilesFlow::FamilyFilesFlow(
    FirstViewController* form, std::shared_ptr<FamilyDocument> document, const QString& keptFolder)
    : QObject(form)
    , m_form(form)
    , m_document(std::move(document))
    , m_kept(keptFolder)
    , m_keeping(!keptFolder.isEmpty())
{
    form->loadViewIfNeeded();
    FamilyMenu* menu = form->familyMenu();
    connect(menu, &FamilyMenu::newFamilyRequested, this, &FamilyFilesFlow::newFamily);
    connect(menu, &FamilyMenu::openFamilyRequested, this, &FamilyFilesFlow::openFamily);
    connect(menu, &FamilyMenu::saveFamilyRequested, this, &FamilyFilesFlow::saveFamily);
    connect(menu, &FamilyMenu::importGedcomRequested, this, &FamilyFilesFlow::importGedcom);
    connect(menu, &FamilyMenu::exportGedcomRequested, this, &FamilyFilesFlow::exportGedcom);
    connect(form, &FirstViewController::recordChanged, this, &FamilyFilesFlow::keep);
}

bool FamilyFilesFlow::offerKeptFamily()
{
    if (!m_keeping)
        return false;
    Result<FamilyDocument> kept = m_kept.restore();
    if (!kept)
        return false;
    const QString name = KeptFamily::displayName(kept->record);
    if (name.isEmpty())
        return false;
    auto document = std::make_shared<FamilyDocument>(std::move(*kept));
    Alert offer { tr("Kinvora Tree"), tr("Continue with %1's family?").arg(name), {} };
    offer.actions.append(
        { tr("Continue"), AlertAction::Style::Default, [this, document] { fill(*document); } });
    offer.actions.append({ tr("Start new"), AlertAction::Style::Cancel, [this] { m_kept.clear(); } });
    m_form->presentAlert(offer);
    return true;
}

void FamilyFilesFlow::fill(const FamilyDocument& document)
{
    *m_document = document;
    m_form->setRecord(document.record);
}

void FamilyFilesFlow::keep()
{
    if (!m_form || !m_keeping)
        return;
    m_document->record = m_form->record();
    // Keeping is a safety net: a full disk must not interrupt typing.
    (void)m_kept.keep(*m_document);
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
    const bool anyName = !KeptFamily::displayName(m_form->record()).isEmpty();
    auto start = [this] { fill(FamilyDocument()); };
    if (!anyName) {
        start();
        return;
    }
    Alert confirm { tr("New family"), tr("Clear the forms and start a new family?"), {} };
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
    fill(*opened);
}

void FamilyFilesFlow::saveFamily()
{
    m_document->record = m_form->record();
    // Every saved family opens again: the forms' rules first.
    std::optional<QString> refused = validateMainForm(m_document->record);
    if (!refused)
        refused = validateUncleEntries(m_document->record.finalArraySibling);
    if (refused) {
        m_form->presentAlert(QStringLiteral("Alert"), *refused, QStringLiteral("ok"));
        return;
    }
    const QString path = FilePicker::current().saveFile(
        m_form, tr("Save family"), suggestedName(QStringLiteral(".json")), tr("Family files (*.json)"));
    if (path.isEmpty())
        return;
    if (const Result<void> saved = FamilyStore::save(*m_document, path); !saved)
        alert(saved.error());
}

void FamilyFilesFlow::exportGedcom()
{
    m_document->record = m_form->record();
    const QString path = FilePicker::current().saveFile(m_form, tr("Export GEDCOM"),
        suggestedName(QStringLiteral(".ged")), tr("GEDCOM files (*.ged *.GED *.gedcom)"));
    if (path.isEmpty())
        return;
    if (const Result<void> exported = FamilyStore::exportGedcom(*m_document, path); !exported)
        alert(exported.error());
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
        fill(family.document);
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
