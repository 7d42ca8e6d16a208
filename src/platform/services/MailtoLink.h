#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// A "mailto:" link (RFC 6068) carrying the recipients, the subject and a plain-text
// body, every character encoded so a mail program reads back exactly this text;
// line breaks travel as CR LF.
namespace MailtoLink {

QUrl build(const QStringList& recipients, const QString& subject, const QString& body,
    const QList<QPair<QString, QString>>& extraFields = {});

} // namespace MailtoLink
