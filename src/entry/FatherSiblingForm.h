#pragma once

#include "core/RecordLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What one row of the father's-siblings table shows.
struct FatherSiblingRow {
    enum class Kind {
        UncleName, // row 0: with the add button (section 0) or a remove button
        Married, // row 1: the check box
        Spouse, // row 2
        FirstCousin, // row 3: with the add-cousin button
        Cousin, // rows 4 to 6: with a remove button
        Parent, // the mother's sheet: her father's or her mother's name, no button
    };

    Kind kind = Kind::UncleName;
    QString reuseIdentifier;
    QString text; // the entry; empty when not given
    QString placeholder;
    qint64 fieldTag = -1; // -1: the row has no text field
    qint64 buttonTag = -1; // -1: the row's button is hidden
    bool married = false; // the check box's state (Married rows)
    QString buttonName; // what a screen reader calls the row's button; empty when hidden
};

// The father's-siblings form without its widgets: up to maxSections uncle/aunt sections,
// `siblingVal` to `siblingVal3`, always a prefix with no gaps (the first always
// exists), each one an uncle/aunt entry of 2 or 4 to 7 strings.
class FatherSiblingForm {
public:
    static constexpr int maxSections = RecordLayout::maxUncles;

    FatherSiblingForm();

    // The list handed in by the main form; Cancel gives it back untouched.
    void setFinalFatherSib(const QList<QStringList>& list) { m_finalFatherSib = list; }
    const QList<QStringList>& FinalFatherSib() const { return m_finalFatherSib; }

    // Shows the handed-in list, one section each (at most four). An empty list
    // keeps the single empty section.
    void loadFinalFatherSib();

    const QStringList& siblingVal() const { return m_sections[0]; }
    const QStringList& siblingVal1() const { return m_sections[1]; }
    const QStringList& siblingVal2() const { return m_sections[2]; }
    const QStringList& siblingVal3() const { return m_sections[3]; }
    // Section s's array; an empty list for a section that does not exist.
    const QStringList& section(int s) const;
    qint64 Nofathersib() const;
    bool hasSection(int s) const { return s >= 0 && s < maxSections && !m_sections[s].isEmpty(); }

    int rowCount(int s) const { return static_cast<int>(section(s).size()); }
    FatherSiblingRow row(int s, int r) const;

    // false when four sections exist already (the form shows the limit alert).
    bool addSection();
    // Sections 1 to 3 only; later sections move up one place.
    bool removeSection(int s);
    bool toggleMarried(int s);

    enum class CousinResult { Added, LimitReached, Refused };
    CousinResult addCousin(int s);
    bool removeCousin(int s, int r);

    // Stores a name typed into row r of section s; the married row and rows that
    // no longer exist are refused.
    bool setName(int s, int r, const QString& name);

    // Done's rules, section by section: the first failing message, if any.
    // Also sets `validate`.
    std::optional<QString> valid();
    bool validate() const { return m_validate; }

    // Done: the existing sections, in order, become FinalFatherSib.
    const QList<QStringList>& packSections();
    // Cancel: the list exactly as it was handed in; this visit's edits are dropped.
    const QList<QStringList>& cancel() const { return m_finalFatherSib; }

    // At most four sections, no gaps, the first always there, each of 2 or 4..7 entries.
    bool invariantsHold() const;

private:
    std::array<QStringList, maxSections> m_sections;
    QList<QStringList> m_finalFatherSib;
    bool m_validate = false;
};
