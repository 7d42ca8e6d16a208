#pragma once

#include <QString>

// A name as it is stored when the user leaves its field: the first letter of each
// word upper case, every other letter lower case. Words are separated by white
// space, which is kept exactly as typed. Works on any script; letters outside the
// Basic Multilingual Plane and combining marks are handled as whole code points.
QString capitalized(const QString& text);
