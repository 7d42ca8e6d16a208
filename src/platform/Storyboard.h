#pragma once

#include "core/Result.h"

#include <QHash>
#include <QString>

#include <functional>

class ViewController;

// Creates screens from their identifiers. The app registers its screens once at
// start-up; an identifier nobody registered gives no screen but a message naming it.
class Storyboard {
public:
    using Factory = std::function<ViewController*()>;

    static Storyboard& main();

    void registerScreen(const QString& identifier, Factory factory);
    bool contains(const QString& identifier) const { return m_factories.contains(identifier); }

    // A new screen, owned by the caller.
    Result<ViewController*> instantiateViewController(const QString& identifier) const;

private:
    QHash<QString, Factory> m_factories;
};
