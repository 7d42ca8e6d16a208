#pragma once

#include <QString>

class QWidget;

// The name a screen reader speaks for a widget.
QString accessibleNameOf(QWidget* widget);

// The first visible widget under `root` (or `root` itself) whose accessible name
// is `name`; nullptr when there is none.
QWidget* findByAccessibleName(QWidget* root, const QString& name);
