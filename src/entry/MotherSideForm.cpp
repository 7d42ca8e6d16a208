/*
 * Holds the mother's-side sheet's state: her parents' names directly, and her brothers and sisters
 * in an embedded FatherSiblingForm whose section s is this form's section s + 1. setMotherSide
 * stores the side handed in, load copies it into the working fields, and setName edits them. On
 * Done, valid and then pack build the result; cancel returns the stored copy unchanged. The free
 * functions turn a side into the main form's row text and detail line.
 */
#include "entry/MotherSideForm.h"

#include "core/FamilyRecord.h"
#include "entry/MainFormRows.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MotherSideForm", text);
}

} // namespace

void MotherSideForm::setMotherSide(const MotherSide& side)
{
    m_handedIn = side;
}

void MotherSideForm::load()
{
    m_grandFather = m_handedIn.grandFather;
    m_grandMother = m_handedIn.grandMother;
    // Replacing the sibling form first drops any sections left from an earlier load before the
    // handed-in siblings go in.
    m_siblings = FatherSiblingForm();
    m_siblings.setFinalFatherSib(m_handedIn.siblings);
    m_siblings.loadFinalFatherSib();
}

FatherSiblingRow MotherSideForm::row(int s, int r) const
{
    if (s != parentsSection)
        return m_siblings.row(s - 1, r);
    FatherSiblingRow row;
    // Rows past the two parents come back as a default row.
    if (r != fatherRow && r != motherRow)
        return row;
    row.kind = FatherSiblingRow::Kind::Parent;
    row.reuseIdentifier = CellIdentifier::tableViewCell;
    row.text = r == fatherRow ? m_grandFather : m_grandMother;
    row.placeholder = r == fatherRow ? tr("Her Father Name") : tr("Her Mother Name");
    // The parents' fields get tags 9000 and 9001.
    row.fieldTag = parentFieldTag(r);
    return row;
}

int MotherSideForm::parentRowOf(qint64 tag)
{
    if (tag == parentFieldTag(fatherRow))
        return fatherRow;
    if (tag == parentFieldTag(motherRow))
        return motherRow;
    return -1;
}

bool MotherSideForm::setName(int s, int r, const QString& name)
{
    if (s != parentsSection)
        return m_siblings.setName(s - 1, r, name);
    if (r == fatherRow)
        m_grandFather = name;
    else if (r == motherRow)
        m_grandMother = name;
    else
        return false;
    return true;
}

bool MotherSideForm::onlyAnUntouchedSection() const
{
    // True only for a single section equal to a freshly made entry, the empty section load shows
    // when no siblings were handed in.
    return m_siblings.Nofathersib() == 1 && m_siblings.siblingVal() == UncleEntry::make();
}

std::optional<QString> MotherSideForm::valid()
{
    if (onlyAnUntouchedSection())
        return std::nullopt;
    return m_siblings.valid();
}

MotherSide MotherSideForm::pack() const
{
    MotherSide side;
    side.grandFather = m_grandFather;
    side.grandMother = m_grandMother;
    // That case packs no siblings, so the row text mentions none.
    if (!onlyAnUntouchedSection()) {
        for (int s = 0; s < m_siblings.Nofathersib(); ++s)
            side.siblings.append(m_siblings.section(s));
    }
    return side;
}

QString motherSideAdded(const MotherSide& side)
{
    QStringList added;
    // For example, a father and three siblings give "her father, 3 brothers/sisters"; nothing at
    // all gives an empty string.
    if (!side.grandFather.isEmpty() && !side.grandMother.isEmpty())
        added << tr("her parents");
    else if (!side.grandFather.isEmpty())
        added << tr("her father");
    else if (!side.grandMother.isEmpty())
        added << tr("her mother");
    if (!side.siblings.isEmpty())
        added << (side.siblings.size() == 1 ? tr("1 brother/sister")
                                            : tr("%1 brothers/sisters").arg(side.siblings.size()));
    return added.join(QStringLiteral(", "));
}

QString motherSideRowText(const MotherSide& side)
{
    if (side.isEmpty())
        return tr("Add mother's family");
    return tr("Mother's family: %1 added").arg(motherSideAdded(side));
}

QString motherSideRowDetail(const MotherSide& side)
{
    return side.isEmpty() ? QString() : tr("Added: %1").arg(motherSideAdded(side));
}
