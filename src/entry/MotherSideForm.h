#pragma once

#include "core/MotherSide.h"
#include "entry/FatherSiblingForm.h"

#include <QString>

#include <optional>

// The "Mother's family" sheet without its widgets. Section 0 holds her father and her
// mother; sections 1 to 4 are her brothers and sisters, kept by the father's-siblings
// form's own logic (same rows, tags, limits and rules), section s being its s - 1.
class MotherSideForm {
public:
    static constexpr int parentsSection = 0;
    static constexpr int fatherRow = 0;
    static constexpr int motherRow = 1;
    // The parents' fields' tags, clear of every tag the siblings' sections use.
    static constexpr qint64 parentFieldTag(int row) { return 9000 + row; }

    // The side handed in by the main form; Cancel gives it back untouched.
    void setMotherSide(const MotherSide& side);
    // Shows the handed-in side; with no brothers or sisters, one empty section.
    void load();

    int sectionCount() const { return 1 + int(m_siblings.Nofathersib()); }
    int rowCount(int s) const { return s == parentsSection ? 2 : m_siblings.rowCount(s - 1); }
    FatherSiblingRow row(int s, int r) const;
    // A name typed into a row; the married rows and rows that do not exist are refused.
    bool setName(int s, int r, const QString& name);
    // A parents' field's tag back to its row; -1 for any other tag.
    static int parentRowOf(qint64 tag);

    FatherSiblingForm& siblings() { return m_siblings; }
    const FatherSiblingForm& siblings() const { return m_siblings; }
    const QString& grandFather() const { return m_grandFather; }
    const QString& grandMother() const { return m_grandMother; }

    // Done's rules: her brothers' and sisters' sections as the father's sheet checks them.
    // A single section left untouched is no brother or sister, not a missing name.
    std::optional<QString> valid();
    // Done: what the sheet shows, as the mother's side.
    MotherSide pack() const;
    // Cancel: the side exactly as it was handed in.
    const MotherSide& cancel() const { return m_handedIn; }

private:
    bool onlyAnUntouchedSection() const;

    MotherSide m_handedIn;
    QString m_grandFather;
    QString m_grandMother;
    FatherSiblingForm m_siblings;
};

// What the main form's mother row says about her side: "Add mother's family", or what
// was added ("Mother's family: her parents, 2 brothers/sisters added").
QString motherSideRowText(const MotherSide& side);
// The row's short line beside her name ("Added: her parents, 2 brothers/sisters"); empty
// when nothing of her side was given.
QString motherSideRowDetail(const MotherSide& side);
// What of her side was given ("her parents, 2 brothers/sisters").
QString motherSideAdded(const MotherSide& side);
