/*
 * Finds a widget by the name a screen reader speaks for it. The search starts at the root and goes
 * depth-first through direct children in their order.
 */
#include "support/AccessibleWidgets.h"

#include <QAccessible>
#include <QWidget>

QString accessibleNameOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QWidget* findByAccessibleName(QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    // A hidden widget is not matched, but its children are still searched.
    if (root->isVisible() && accessibleNameOf(root) == name)
        return root;
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (QWidget* found = findByAccessibleName(child, name))
            return found;
    }
    return nullptr;
}
