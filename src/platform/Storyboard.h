#pragma once

#include <QHash>
#include <QString>

#include <functional>

class ViewController;

// Creates screens from their identifiers. The app registers its screens once at
// start-up; an identifier nobody registered gives no screen and an error text.
class Storyboard {
public:
    using Factory = std::function<ViewController*()>;

    static Storyboard& main();

    void registerScreen(const QString& identifier, Factory factory);
    bool contains(const QString& identifier) const { return m_factories.contains(identifier); }

    // nullptr for an unknown identifier; *error then says which one.
    ViewController* instantiateViewController(const QString& identifier, QString* error = nullptr) const;

private:
    QHash<QString, Factory> m_factories;
};
