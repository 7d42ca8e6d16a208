#include "export/RepeatedRows.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// Raw deflate data inflated by zlib, or an empty optional when zlib refuses it.
std::optional<QByteArray> inflateRaw(const QByteArray& deflated, qsizetype expected)
{
    z_stream stream {};
    if (inflateInit2(&stream, -15) != Z_OK)
        return std::nullopt;
    QByteArray out(expected + 64, '\x55');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.constData()));
    stream.avail_in = uInt(deflated.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = inflate(&stream, Z_FINISH);
    const qsizetype produced = qsizetype(stream.total_out);
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    out.truncate(produced);
    return out;
}

// What the rows stand for: each a filter byte 2 then zeros.
QByteArray filteredRows(qsizetype rowBytes, int rows)
{
    QByteArray row(rowBytes, '\0');
    row[0] = 2;
    return row.repeated(rows);
}

struct RowsCase {
    const char* name;
    qsizetype rowBytes;
    int rows;
};

void PrintTo(const RowsCase& row, std::ostream* out)
{
    *out << row.name;
}

class RepeatedRowsBlock : public ::testing::TestWithParam<RowsCase> { };

TEST_P(RepeatedRowsBlock, InflatesToTheFilteredRowsAndCarriesTheirChecksum)
{
    const RowsCase& c = GetParam();
    QByteArray deflated;
    RepeatedRows::appendBlock(deflated, c.rowBytes, c.rows, true);
    const std::optional<QByteArray> inflated = inflateRaw(deflated, c.rowBytes * c.rows);
    ASSERT_TRUE(inflated.has_value()) << "zlib refuses the block";
    EXPECT_EQ(*inflated, filteredRows(c.rowBytes, c.rows));

    const QByteArray rows = filteredRows(c.rowBytes, c.rows);
    // Carried on from a checksum that is not the starting one.
    const uLong start = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>("Asha"), 4);
    EXPECT_EQ(RepeatedRows::carryChecksum(quint32(start), c.rowBytes, c.rows),
        quint32(adler32(start, reinterpret_cast<const Bytef*>(rows.constData()), uInt(rows.size()))));
}

// Row lengths around the copy lengths deflate can say in one code (3 to 258), where
// one or two zeros could be left over.
INSTANTIATE_TEST_SUITE_P(RepeatedRows, RepeatedRowsBlock,
    ::testing::Values(RowsCase { "a row of the filter byte alone", 1, 3 }, RowsCase { "one zero", 2, 2 },
        RowsCase { "two zeros", 3, 1 }, RowsCase { "three zeros", 4, 5 }, RowsCase { "four zeros", 5, 2 },
        RowsCase { "the longest copy and the first zero", 260, 1 },
        RowsCase { "one past the longest copy", 261, 3 }, RowsCase { "two past the longest copy", 262, 2 },
        RowsCase { "three past the longest copy", 263, 1 }, RowsCase { "two longest copies exactly", 518, 2 },
        RowsCase { "a wide chart's row", 2532 * 4 + 1, 7 },
        RowsCase { "more zeros in a row than the checksum's modulus", 70001, 2 },
        RowsCase { "no rows at all", 40, 0 }),
    RowName());

TEST(RepeatedRows, BlocksAppendedOneAfterAnotherReadAsOneStream)
{
    QByteArray deflated;
    RepeatedRows::appendBlock(deflated, 11, 2, false);
    const qsizetype firstEnd = deflated.size();
    RepeatedRows::appendBlock(deflated, 11, 3, false);
    EXPECT_GT(deflated.size(), firstEnd) << "the second block is appended, not written over the first";
    RepeatedRows::appendBlock(deflated, 11, 1, true);
    const std::optional<QByteArray> inflated = inflateRaw(deflated, 11 * 6);
    ASSERT_TRUE(inflated.has_value()) << "zlib refuses the blocks";
    EXPECT_EQ(*inflated, filteredRows(11, 6));

    // Carried in three steps, the checksum is the one of all six rows at once.
    quint32 carried = quint32(adler32(0, nullptr, 0));
    for (int rows : { 2, 3, 1 })
        carried = RepeatedRows::carryChecksum(carried, 11, rows);
    EXPECT_EQ(carried, RepeatedRows::carryChecksum(quint32(adler32(0, nullptr, 0)), 11, 6));
}

} // namespace
