/*
 * Tests MailtoLink::build, which turns recipients, a subject and a body into a mailto QUrl. The
 * table cases compare the encoded link byte for byte: blanks become %20, characters that could end
 * or add a query field are escaped, a newline becomes CR LF, letters beyond ASCII become escaped
 * UTF-8 bytes, and a ? in the recipient is escaped so it cannot start a query. The second test
 * decodes the query back and gets the original text.
 */
#include "platform/services/MailtoLink.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace {

struct LinkRow {
    const char* name;
    const char* recipient;
    const char* subject;
    const char* body;
    const char* expected;
};

class Mailto : public ::testing::TestWithParam<LinkRow> { };

TEST_P(Mailto, EncodesEveryPart)
{
    const LinkRow& row = GetParam();
    // The single recipient becomes a one-element list through brace initialisation.
    const QUrl link = MailtoLink::build(
        { QString::fromUtf8(row.recipient) }, QString::fromUtf8(row.subject), QString::fromUtf8(row.body));
    // toEncoded gives the exact escaped bytes that are compared.
    EXPECT_EQ(link.toEncoded().toStdString(), row.expected);
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
}

INSTANTIATE_TEST_SUITE_P(MailtoLink, Mailto,
    ::testing::Values(
        LinkRow { "blanks and a full stop", "feedback@kinvoratree.com", "Feedback", "Thank you. Bye",
            "mailto:feedback@kinvoratree.com?subject=Feedback&body=Thank%20you.%20Bye" },
        LinkRow { "ampersands equals and question marks cannot end a field", "a@b.org", "Q&A = ?", "x&body=y",
            "mailto:a@b.org?subject=Q%26A%20%3D%20%3F&body=x%26body%3Dy" },
        LinkRow { "a line break travels as CR LF", "a@b.org", "Hi", "one\ntwo",
            "mailto:a@b.org?subject=Hi&body=one%0D%0Atwo" },
        LinkRow { "letters beyond ASCII are UTF-8", "a@b.org", "Grüße", "नमस्ते",
            "mailto:a@b.org?subject=Gr%C3%BC%C3%9Fe&body=%E0%A4%A8%E0%A4%AE%E0%A4%B8%E0%A5%8D%E0%A4%A4%E0%A5%"
            "87" },
        LinkRow {
            "a recipient cannot add fields", "a@b.org?cc=c@d.org", "", "", "mailto:a@b.org%3Fcc%3Dc@d.org" }),
    RowName());

TEST(MailtoLink, ReadsBackAsTheSameText)
{
    const QString body
        = QStringLiteral("Thank you for taking the time to fill feedback form. By providing us your "
                         "feedback, you are helping us understand what we do well and what improvements "
                         "we need to implement.");
    const QUrl link
        = MailtoLink::build({ QStringLiteral("feedback@kinvoratree.com") }, QStringLiteral("Feedback"), body);
    // Parses the query part of the link so each field can be read back fully decoded.
    const QUrlQuery query(link);
    EXPECT_EQ(
        query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Feedback"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
    // The recipient is the link's path, not part of its query.
    EXPECT_EQ(link.path(), QStringLiteral("feedback@kinvoratree.com"));
}

} // namespace
