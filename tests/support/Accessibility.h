#pragma once

#include <QString>

class QAccessibleInterface;
class QWidget;

// Finds controls as a screen reader sees them: by accessible name, among the
// widgets shown under `root`. nullptr when no visible control has the name.
QAccessibleInterface* findAccessible(QWidget* root, const QString& name);
// Presses the named control through its accessible press action; false when there
// is no such control or it cannot be pressed.
bool pressAccessible(QWidget* root, const QString& name);
