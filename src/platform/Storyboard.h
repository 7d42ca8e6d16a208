#pragma once

#include "core/Result.h"
#include "platform/ViewController.h"

#include <QHash>
#include <QString>

#include <functional>

// Creates screens from their identifiers. The app flow registers its screens once
// at start-up; an identifier nobody registered gives no screen but a message naming it.
class Storyboard {
public:
    using Factory = std::function<ViewController*()>;

    void registerScreen(const QString& identifier, Factory factory);
    bool contains(const QString& identifier) const { return m_factories.contains(identifier); }

    // A new screen, owned by the caller.
    Result<ViewController*> instantiateViewController(const QString& identifier) const;

    // The screen as its own class; a failure when the identifier is unknown or
    // names a screen of another class.
    template <class Screen> Result<Screen*> instantiate(const QString& identifier) const
    {
        Result<ViewController*> controller = instantiateViewController(identifier);
        if (!controller)
            return Failure(controller.error());
        if (auto* screen = qobject_cast<Screen*>(*controller))
            return screen;
        delete *controller;
        return Failure(QStringLiteral("The screen \"%1\" is not a %2")
                           .arg(identifier, QLatin1String(Screen::staticMetaObject.className())));
    }

private:
    QHash<QString, Factory> m_factories;
};
