#pragma once

#include "platform/services/MailComposer.h"

// Records what would be composed; a test finishes it as the user would. Installs
// itself while it lives.
class FakeMailComposer : public MailComposer {
public:
    FakeMailComposer() { setCurrent(this); }
    ~FakeMailComposer() override { setCurrent(nullptr); }

    bool canSendMail() const override { return m_canSendMail; }
    void present(const MailMessage& message, QObject*, FinishHandler finished) override
    {
        m_presentedMessages.append(message);
        m_finished = std::move(finished);
    }
    void dismiss() override
    {
        ++m_dismissals;
        m_finished = {};
    }
    bool isPresented() const override { return bool(m_finished); }

    void setCanSendMail(bool can) { m_canSendMail = can; }
    // The user sends, saves, cancels, or the composer fails.
    void finish(MailComposeResult result, const QString& error = QString())
    {
        if (FinishHandler finished = m_finished)
            finished(result, error);
    }
    const QList<MailMessage>& presentedMessages() const { return m_presentedMessages; }
    int dismissals() const { return m_dismissals; }

private:
    bool m_canSendMail = true;
    QList<MailMessage> m_presentedMessages;
    FinishHandler m_finished;
    int m_dismissals = 0;
};
