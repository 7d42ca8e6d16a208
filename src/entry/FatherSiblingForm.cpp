/*
 * Holds the father's-siblings form as plain data: a fixed array of uncle/aunt sections filled from
 * the front, where an empty list marks an unused slot. The edit calls change sections in place and
 * keep them a gapless prefix, which Nofathersib and hasSection rely on, and row() describes each
 * row for the table. The handed-in list is shown by loadFinalFatherSib, checked by valid, and
 * replaced by packSections on Done.
 */
#include "entry/FatherSiblingForm.h"
#include "core/FamilyRecord.h"
#include "entry/FamilyValidation.h"
#include "entry/FatherSiblingTag.h"
#include "entry/MainFormRows.h"

#include <QCoreApplication>

namespace {

// These are the untranslated source texts; row() passes them through tr() each time it builds a
// row.
const char* const addUnclePlaceholder = QT_TRANSLATE_NOOP("FatherSiblingForm", "ADD UNCLE/AUNT Name");
const char* const unclePlaceholder = QT_TRANSLATE_NOOP("FatherSiblingForm", "UNCLE/AUNT Name");
const char* const firstCousinPlaceholder = QT_TRANSLATE_NOOP("FatherSiblingForm", "Your Cousin Name");
const char* const cousinPlaceholder = QT_TRANSLATE_NOOP("FatherSiblingForm", "Cousin  Name");

// A lasting empty list, so section() can return a reference even for a section that does not
// exist.
const QStringList noSection;

QString tr(const char* text)
{
    return QCoreApplication::translate("FatherSiblingForm", text);
}

// A handed-in entry too short to be shown gets its missing rows, so no section
// is empty (a gap) and a married entry always has its spouse and first-cousin rows.
QStringList shownEntry(QStringList entry)
{
    // A one-string entry becomes two strings, and a three-string one gains a fourth so it reaches
    // the first-cousin row; four or more are kept as they are.
    while (entry.size() < 2)
        entry.append(QString());
    if (entry.size() == 3)
        entry.append(QString());
    return entry;
}

} // namespace

FatherSiblingForm::FatherSiblingForm()
{
    m_sections[0] = UncleEntry::make();
}

void FatherSiblingForm::loadFinalFatherSib()
{
    if (m_finalFatherSib.isEmpty())
        return;
    // Slots past the list's end are cleared and entries past maxSections are ignored; a two-entry
    // list fills sections 0 and 1 and empties 2 and 3.
    for (int s = 0; s < maxSections; ++s)
        m_sections[s] = s < m_finalFatherSib.size() ? shownEntry(m_finalFatherSib[s]) : QStringList();
}

const QStringList& FatherSiblingForm::section(int s) const
{
    return hasSection(s) ? m_sections[s] : noSection;
}

qint64 FatherSiblingForm::Nofathersib() const
{
    qint64 count = 0;
    while (count < maxSections && !m_sections[count].isEmpty())
        ++count;
    return count;
}

FatherSiblingRow FatherSiblingForm::row(int s, int r) const
{
    using Kind = FatherSiblingRow::Kind;
    namespace Tag = FatherSiblingTag;
    const QStringList& v = section(s);
    FatherSiblingRow row;
    // A row past the section's end, or any row of a missing section, comes back with the defaults:
    // no field and no button.
    if (r < 0 || r >= v.size())
        return row;
    row.text = v[r];
    row.fieldTag = Tag::textField(s, r);
    using namespace RecordLayout;
    switch (r) {
    case uncleNameIndex:
        row.kind = Kind::UncleName;
        row.reuseIdentifier = s == 0 ? CellIdentifier::tableViewCell : CellIdentifier::removableTableCell;
        row.placeholder = tr(s == 0 ? addUnclePlaceholder : unclePlaceholder);
        row.buttonTag = s == 0 ? Tag::addUncle : Tag::removeUncle(s);
        row.buttonName = s == 0 ? tr("Add uncle or aunt") : tr("Remove");
        break;
    case uncleMarriedIndex:
        row.kind = Kind::Married;
        row.reuseIdentifier = CellIdentifier::tableMarriedCell;
        // The married row shows only its check box, so its stored string is not shown and it gets
        // no field tag.
        row.text.clear();
        row.fieldTag = -1;
        row.buttonTag = Tag::married(s);
        row.married = UncleEntry::isMarried(v);
        row.buttonName = MainFormText::translated(MainFormText::married);
        break;
    case uncleSpouseIndex:
        row.kind = Kind::Spouse;
        row.reuseIdentifier = CellIdentifier::tableViewCell;
        row.placeholder = tr(unclePlaceholder);
        break;
    case firstCousinIndex:
        row.kind = Kind::FirstCousin;
        row.reuseIdentifier = CellIdentifier::tableViewCell;
        row.placeholder = tr(firstCousinPlaceholder);
        row.buttonTag = Tag::addCousin(s);
        row.buttonName = tr("Add cousin");
        break;
    default:
        row.kind = Kind::Cousin;
        row.reuseIdentifier = CellIdentifier::removableTableCell;
        row.placeholder = tr(cousinPlaceholder);
        row.buttonTag = Tag::removeCousin(s, r);
        row.buttonName = tr("Remove");
        break;
    }
    return row;
}

bool FatherSiblingForm::addSection()
{
    const qint64 count = Nofathersib();
    if (count >= maxSections)
        return false;
    // The new section goes into the first empty slot, which keeps the sections a prefix.
    m_sections[count] = UncleEntry::make();
    return true;
}

bool FatherSiblingForm::removeSection(int s)
{
    const qint64 count = Nofathersib();
    // Section 0 can never be removed, so the form always keeps one section.
    if (s < 1 || s >= count)
        return false;
    // With four sections, removing 1 moves 2 to 1 and 3 to 2; slot 3 is then cleared so no stale
    // copy stays behind as a section.
    for (qint64 i = s; i + 1 < count; ++i)
        m_sections[i] = m_sections[i + 1];
    m_sections[count - 1].clear();
    return true;
}

bool FatherSiblingForm::toggleMarried(int s)
{
    if (!hasSection(s))
        return false;
    UncleEntry::toggleMarried(m_sections[s]);
    return true;
}

FatherSiblingForm::CousinResult FatherSiblingForm::addCousin(int s)
{
    if (!hasSection(s))
        return CousinResult::Refused;
    // A full entry reports the limit; UncleEntry::addCousin may still refuse a shorter one, which
    // is reported as Refused.
    if (m_sections[s].size() >= RecordLayout::maxUncleLength)
        return CousinResult::LimitReached;
    return UncleEntry::addCousin(m_sections[s]) ? CousinResult::Added : CousinResult::Refused;
}

bool FatherSiblingForm::removeCousin(int s, int r)
{
    return hasSection(s) && UncleEntry::removeCousin(m_sections[s], r);
}

bool FatherSiblingForm::setName(int s, int r, const QString& name)
{
    if (!hasSection(s) || r == RecordLayout::uncleMarriedIndex || r < 0 || r >= m_sections[s].size())
        return false;
    m_sections[s][r] = name;
    return true;
}

std::optional<QString> FatherSiblingForm::valid()
{
    // Cleared first so that a failing check leaves validate() false; every slot is checked, empty
    // ones included.
    m_validate = false;
    for (int s = 0; s < maxSections; ++s) {
        if (auto message = validateUncleEntry(m_sections[s]))
            return message;
    }
    m_validate = true;
    return std::nullopt;
}

const QList<QStringList>& FatherSiblingForm::packSections()
{
    // Replaces the handed-in list, so cancel() after this returns the packed sections, not the
    // original.
    m_finalFatherSib.clear();
    for (qint64 s = 0; s < Nofathersib(); ++s)
        m_finalFatherSib.append(m_sections[s]);
    return m_finalFatherSib;
}

bool FatherSiblingForm::invariantsHold() const
{
    const qint64 count = Nofathersib();
    if (count < 1)
        return false;
    for (int s = 0; s < maxSections; ++s) {
        // Slots inside the count must be well-formed entries and every slot after it must be
        // empty, so a section after a gap fails here.
        if (s < count ? !UncleEntry::isWellFormed(m_sections[s]) : !m_sections[s].isEmpty())
            return false;
    }
    return true;
}
