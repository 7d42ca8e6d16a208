/*
 * Finds controls through the accessibility tree rather than the widget tree, searching depth-first
 * from the root's accessible interface by accessible name. pressAccessible finds the control this
 * way and triggers its press action. For a button, it then waits until the delayed click has
 * finished.
 */
#include "support/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {

QAccessibleInterface* search(QAccessibleInterface* node, const QString& name, int depth)
{
    // Nodes more than 40 levels below the root are never found.
    if (!node || depth > 40)
        return nullptr;
    // An invisible node is not returned, but the loop below still searches its children.
    if (!node->state().invisible && node->text(QAccessible::Name) == name)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = search(node->child(i), name, depth + 1))
            return found;
    }
    return nullptr;
}

} // namespace

QAccessibleInterface* findAccessible(QWidget* root, const QString& name)
{
    return search(QAccessible::queryAccessibleInterface(root), name, 0);
}

bool pressAccessible(QWidget* root, const QString& name)
{
    QAccessibleInterface* control = findAccessible(root, name);
    if (!control || !control->actionInterface())
        return false;
    if (!control->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    // The QPointer is taken before the press; if the click deletes the button, the wait sees null
    // instead of a dangling pointer.
    QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(control->object());
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Buttons answer a screen reader's press with an animated click: held down, then
    // clicked a moment later (and perhaps gone with what the click closed).
    if (button)
        return QTest::qWaitFor([&] { return !button || !button->isDown(); });
    return true;
}
