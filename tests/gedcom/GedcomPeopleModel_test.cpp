// The list of a file's people, each row made when asked for.
#include "gedcom/GedcomPeopleModel.h"
#include "gedcom/GedcomReader.h"

#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include <gtest/gtest.h>

namespace {

// Wraps the records between a header and a trailer and parses them. It returns the data as a
// shared read-only object for setPeople. A refused parse fails the calling test and yields an
// empty GedcomData.
std::shared_ptr<const GedcomData> read(const QByteArray& records)
{
    GedcomReadResult result = GedcomReader::parse("0 HEAD\n" + records + "0 TRLR\n");
    EXPECT_TRUE(result.ok()) << result.error().message.toStdString();
    return std::make_shared<const GedcomData>(result.valueOr(GedcomData()));
}

// A row's text is the cleaned name, two blanks, then birth and death years joined by an en dash. A
// missing name takes the placeholder given to setPeople, and a missing year leaves its side of the
// dash empty. A person with no years at all shows the bare name, as "Bo" does. 44 B.C. shows as
// -44.
TEST(GedcomPeopleModel, EachRowShowsOnePersonsNameYearsIdAndIndex)
{
    // Before setPeople the model has no rows at all.
    GedcomPeopleModel model;
    EXPECT_EQ(model.rowCount(), 0);
    model.setPeople(
        read("0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1841\n1 DEAT\n2 DATE 1910\n"
             "0 @I2@ INDI\n1 BIRT\n2 DATE 1900\n0 @I3@ INDI\n1 NAME Bo\n"
             "0 @I4@ INDI\n1 NAME Cy\n1 DEAT\n2 DATE 1900\n0 @I5@ INDI\n1 NAME Di\n1 BIRT\n2 DATE 1900\n"
             "0 @I6@ INDI\n1 NAME Ed\n1 BIRT\n2 DATE 44 B.C.\n"
             "0 @I7@ INDI\n1 NAME Fa\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE 1950\n"),
        QStringLiteral("(nobody)"));
    ASSERT_EQ(model.rowCount(), 7);
    const struct {
        int row;
        QString text, toolTip;
    } rows[] = {
        { 0, QStringLiteral("Ann Lee  1841–1910"), QStringLiteral("@I1@") },
        { 1, QStringLiteral("(nobody)  1900–"), QStringLiteral("@I2@") },
        { 2, QStringLiteral("Bo"), QStringLiteral("@I3@") },
        { 3, QStringLiteral("Cy  –1900"), QStringLiteral("@I4@") },
        { 4, QStringLiteral("Di  1900–"), QStringLiteral("@I5@") },
        { 5, QStringLiteral("Ed  -44–"), QStringLiteral("@I6@") },
        { 6, QStringLiteral("Fa  1900–1950"), QStringLiteral("@I7@") },
    };
    // Twice: the second pass finds the years kept by the first.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& row : rows) {
            const QModelIndex index = model.index(row.row);
            EXPECT_EQ(index.data().toString(), row.text);
            EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), row.toolTip);
            // individualRole gives the person's index in the file's individuals list; here it
            // equals the row, because rows keep the file's order.
            EXPECT_EQ(index.data(GedcomPeopleModel::individualRole).value<qsizetype>(), row.row);
        }
    EXPECT_FALSE(model.index(7).data().isValid()) << "no row past the last";
    EXPECT_EQ(model.rowCount(model.index(0)), 0) << "a list, not a tree";
}

// A second file replaces the first, and views hear of it; the search finds by name or year.
TEST(GedcomPeopleModel, ASecondFileReplacesTheFirstAndASearchFindsItsRows)
{
    GedcomPeopleModel model;
    QSortFilterProxyModel filter;
    filter.setSourceModel(&model);
    filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Each setPeople resets the whole model rather than inserting or removing rows, so two calls
    // give exactly two resets.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setPeople(read("0 @I1@ INDI\n1 NAME Ann\n0 @I2@ INDI\n1 NAME Bo\n"), QString());
    model.setPeople(read("0 @X1@ INDI\n1 NAME Cy /Day/\n1 BIRT\n2 DATE 1777\n"), QString());
    EXPECT_EQ(reset.count(), 2);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0).data(Qt::ToolTipRole).toString(), QStringLiteral("@X1@"));
    // The proxy matches its fixed string against each row's display text by default, so years are
    // searchable: "1777" is found inside "Cy Day  1777–".
    filter.setFilterFixedString(QStringLiteral("1777"));
    EXPECT_EQ(filter.rowCount(), 1);
    // Matching is a case-insensitive substring of the cleaned text, so "cy day" finds the person
    // the file wrote as "Cy /Day/".
    filter.setFilterFixedString(QStringLiteral("cy day"));
    EXPECT_EQ(filter.rowCount(), 1);
    // Ann came only from the first file, which the second setPeople replaced.
    filter.setFilterFixedString(QStringLiteral("ann"));
    EXPECT_EQ(filter.rowCount(), 0);
}

} // namespace
