#include "platform/Storyboard.h"
#include "platform/ViewController.h"

#include <QDebug>

void Storyboard::registerScreen(const QString& identifier, Factory factory)
{
    m_factories.insert(identifier, std::move(factory));
}

Result<ViewController*> Storyboard::instantiateViewController(const QString& identifier) const
{
    const auto it = m_factories.constFind(identifier);
    if (it == m_factories.constEnd() || !*it) {
        const QString message = QStringLiteral("No screen with the identifier \"%1\"").arg(identifier);
        qWarning().noquote() << message;
        return Failure(message);
    }
    return (*it)();
}
