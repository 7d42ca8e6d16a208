/*
 * Keeps the composer in use: a test's if one is installed, else a desktop one that hands the
 * message to the registered mail program as a mailto link.
 */
#include "platform/services/MailComposer.h"
#include "platform/services/MailtoLink.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/XdgDefaultApplications.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
MailComposer* installedComposer = nullptr;
} // namespace

MailComposer& MailComposer::current()
{
    static DesktopMailComposer desktop;
    return installedComposer ? *installedComposer : desktop;
}

void MailComposer::setCurrent(MailComposer* composer)
{
    installedComposer = composer;
}

bool DesktopMailComposer::canSendMail() const
{
    // Mail counts as possible when a default application is registered for mailto.
    return !XdgDefaultApplications::defaultApplication(
        XdgDefaultApplications::schemeHandlerType(QStringLiteral("mailto")))
                .isEmpty();
}

void DesktopMailComposer::present(const MailMessage& message, QObject* context, FinishHandler finished)
{
    m_presented = true;
    const bool handedOver = UrlOpener::current().openUrl(
        MailtoLink::build(message.toRecipients, message.subject, message.body));
    const MailComposeResult result = handedOver ? MailComposeResult::Saved : MailComposeResult::Failed;
    const QString error = handedOver
        ? QString()
        : QCoreApplication::translate("DesktopMailComposer", "The mail program did not take the message.");
    // Posted with a zero delay so finished runs after present returns, on context's thread, and
    // not at all if context is gone.
    QTimer::singleShot(
        0, context, [finished = std::move(finished), result, error] { finished(result, error); });
}
