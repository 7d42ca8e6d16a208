#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

struct MailMessage {
    QStringList toRecipients;
    QString subject;
    QString body;
    bool isHtml = false;
    // Files to attach, where the mail program accepts them through the link.
    QStringList attachments;
};

enum class MailComposeResult { Cancelled, Saved, Sent, Failed };

// Writes a mail with the user: shows a composer filled in with the message; the
// caller hears how it ended and then dismisses it.
class MailComposer {
public:
    using FinishHandler = std::function<void(MailComposeResult result, const QString& error)>;

    virtual ~MailComposer() = default;
    virtual bool canSendMail() const = 0;
    // `finished` runs later, on the thread of `context`, and not once `context` is gone.
    virtual void present(const MailMessage& message, QObject* context, FinishHandler finished) = 0;
    virtual void dismiss() = 0;
    virtual bool isPresented() const = 0;

    // The desktop's composer, unless a test installed another.
    static MailComposer& current();
    // Replaces the composer (tests); nullptr restores the desktop's.
    static void setCurrent(MailComposer* composer);
};

// The desktop has no composer of the app's own: the mail program the desktop has
// registered for "mailto:" links gets the message as a link and takes over; for the
// app the mail is then saved as that program's draft.
class DesktopMailComposer : public MailComposer {
public:
    bool canSendMail() const override;
    void present(const MailMessage& message, QObject* context, FinishHandler finished) override;
    void dismiss() override { m_presented = false; }
    bool isPresented() const override { return m_presented; }

private:
    bool m_presented = false;
};
