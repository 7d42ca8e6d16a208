#pragma once

#include "core/ChartSettings.h"
#include "core/LifeYears.h"

#include <QString>

// The family's fields that the family file and the kept family both write, named once:
// a new chart setting or a new date of a person is one more row here, and the file's
// reader and writer and the kept family all carry it.
namespace FamilyFields {

// A chart setting: its key in a family file's "settings" and in a kept family's.
struct Setting {
    const char* fileKey;
    const char* keptKey;
    bool ChartSettings::*value;
};

// In the order a family file writes them.
inline constexpr Setting settings[] = {
    { "full_names", "fullNames", &ChartSettings::fullNames },
    { "life_years", "lifeYears", &ChartSettings::lifeYears },
    { "photo_buttons_in_pictures", "photoButtonsInPictures", &ChartSettings::photoButtonsInPictures },
};

// A date of a person, under the same key in both.
struct Date {
    const char* key;
    QString LifeDates::*value;
};

// In the order a family file writes them, after the name and the photo.
inline constexpr Date dates[] = {
    { "born", &LifeDates::born },
    { "died", &LifeDates::died },
};

} // namespace FamilyFields
