/*
 * Builds a mailto link from percent-encoded recipients, subject, body and extra fields, adding
 * each field only when it has text.
 */
#include "platform/services/MailtoLink.h"

namespace {

QByteArray encoded(const QString& text, const QByteArray& keep = {})
{
    // Line ends become CRLF in three steps, so an existing CRLF is not doubled: "a\r\nb" and
    // "a\nb" both end as a%0D%0Ab.
    QString crlf = text;
    crlf.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(u'\r', u'\n')
        .replace(u'\n', QLatin1String("\r\n"));
    return QUrl::toPercentEncoding(crlf, keep);
}

} // namespace

namespace MailtoLink {

QUrl build(const QStringList& recipients, const QString& subject, const QString& body,
    const QList<QPair<QString, QString>>& extraFields)
{
    QByteArrayList addresses;
    for (const QString& recipient : recipients)
        addresses << encoded(recipient.trimmed(), "@");
    QByteArray link = "mailto:" + addresses.join(',');
    QByteArrayList fields;
    if (!subject.isEmpty())
        fields << "subject=" + encoded(subject);
    if (!body.isEmpty())
        fields << "body=" + encoded(body);
    for (const auto& [name, value] : extraFields)
        fields << encoded(name) + '=' + encoded(value);
    if (!fields.isEmpty())
        link += '?' + fields.join('&');
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

} // namespace MailtoLink
