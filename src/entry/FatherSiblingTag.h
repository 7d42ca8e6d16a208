#pragma once

#include "core/RecordLayout.h"

#include <QtGlobal>

#include <optional>

// The integer tags the father's-siblings form puts on its fields and buttons, and
// how a handler gets the section s and row r back from a tag.
namespace FatherSiblingTag {

enum class Kind {
    TextField, // 10 * (s + 1) + r
    AddUncle, // 151, row 0 of section 0
    RemoveUncle, // 500 + s, sections 1 to 3
    Married, // 800 + s
    AddCousin, // 1000 + s
    RemoveCousin, // 1200 * (s + 1) + r, r >= 4
};

struct Target {
    Kind kind;
    int section = 0;
    int row = 0;
    bool operator==(const Target&) const = default;
};

constexpr int sectionCount = RecordLayout::maxUncles;
constexpr int lastRow = RecordLayout::maxUncleLength - 1;

constexpr qint64 textField(int section, int row)
{
    return 10 * (section + 1) + row;
}
constexpr qint64 addUncle = 151;
constexpr qint64 removeUncle(int section)
{
    return 500 + section;
}
constexpr qint64 married(int section)
{
    return 800 + section;
}
constexpr qint64 addCousin(int section)
{
    return 1000 + section;
}
constexpr qint64 removeCousin(int section, int row)
{
    return 1200 * (section + 1) + row;
}

// The control a tag stands for; nothing for a tag no control of the form carries.
std::optional<Target> decode(qint64 tag);

} // namespace FatherSiblingTag
