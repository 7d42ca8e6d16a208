/*
 * Turns a control's integer tag back into its kind, section and row by testing the tag ranges in
 * turn, returning nothing for any value no control carries.
 */
#include "entry/FatherSiblingTag.h"

namespace FatherSiblingTag {

std::optional<Target> decode(qint64 tag)
{
    const auto inSections = [](qint64 s) { return s >= 0 && s < sectionCount; };

    // Example: tag 23 is section 1, row 3.
    if (tag >= 10 && tag < 10 * (sectionCount + 1)) {
        const int section = static_cast<int>(tag / 10) - 1;
        const int row = static_cast<int>(tag % 10);
        // The married row has no text field.
        if (row == RecordLayout::uncleMarriedIndex || row > lastRow)
            return std::nullopt;
        return Target { Kind::TextField, section, row };
    }
    if (tag == addUncle)
        return Target { Kind::AddUncle, 0, 0 };
    // The strict bound leaves out 500, since section 0 has no remove button.
    if (tag > 500 && inSections(tag - 500))
        return Target { Kind::RemoveUncle, static_cast<int>(tag - 500), 0 };
    if (tag >= 800 && inSections(tag - 800))
        return Target { Kind::Married, static_cast<int>(tag - 800), RecordLayout::uncleMarriedIndex };
    if (tag >= 1000 && inSections(tag - 1000))
        return Target { Kind::AddCousin, static_cast<int>(tag - 1000), RecordLayout::firstCousinIndex };
    // Example: section 1, row 5 is tagged 2405; 2405 / 12 is 200 and 2405 % 12 is 5, which decodes
    // back to section 1, row 5.
    if (tag >= 1200) {
        // tag / 12 is 100 * (s + 1) and tag % 12 is r, because r stays below 12.
        const qint64 hundreds = tag / 12;
        const int row = static_cast<int>(tag % 12);
        if (hundreds % 100 != 0 || !inSections(hundreds / 100 - 1) || row <= RecordLayout::firstCousinIndex
            || row > lastRow)
            return std::nullopt;
        return Target { Kind::RemoveCousin, static_cast<int>(hundreds / 100 - 1), row };
    }
    return std::nullopt;
}

} // namespace FatherSiblingTag
