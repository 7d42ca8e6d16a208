#pragma once

#include <QColor>
#include <QString>

// What a colour is called when it must be said rather than seen (a screen reader
// speaking a swatch): the nearest of the named colours of the swatch palette family
// ("Pink", "Light blue grey"), in the user's language.
namespace ColorNames {

QString nearestName(const QColor& colour);

} // namespace ColorNames
