#pragma once

// How a family's chart is drawn, kept with the family. The defaults are the chart's
// written look: short captions, no years, photo buttons in every picture.
struct ChartSettings {
    // Captions wrap to two lines and shrink a little before they are cut.
    bool fullNames = false;
    // Birth and death years under the name, where known.
    bool lifeYears = false;
    // Empty photo buttons show their "add photo" icon in pictures (the capture, saved and
    // shared images, the command line's output); the screen always shows them.
    bool photoButtonsInPictures = true;

    bool isDefault() const { return *this == ChartSettings {}; }
    bool operator==(const ChartSettings&) const = default;
};
