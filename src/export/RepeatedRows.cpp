#include "export/RepeatedRows.h"

#include <zlib.h>

#include <array>

namespace {

// Deflate's bit order: fields go in least significant bit first, Huffman codes
// most significant bit first.
class BitWriter {
public:
    explicit BitWriter(QByteArray& out)
        : m_out(out)
    {
    }

    void put(quint32 value, int count)
    {
        m_bits |= quint64(value) << m_count;
        m_count += count;
        while (m_count >= 8) {
            m_out.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    void putCode(quint32 code, int length)
    {
        quint32 reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        put(reversed, length);
    }

    void alignToByte()
    {
        if (m_count > 0)
            put(0, 8 - m_count);
    }

private:
    QByteArray& m_out;
    quint64 m_bits = 0;
    int m_count = 0;
};

// A literal/length symbol in the fixed Huffman code (RFC 1951, 3.2.6).
void putSymbol(BitWriter& writer, int symbol)
{
    if (symbol < 144)
        writer.putCode(0x30 + symbol, 8);
    else if (symbol < 256)
        writer.putCode(0x190 + (symbol - 144), 9);
    else if (symbol < 280)
        writer.putCode(symbol - 256, 7);
    else
        writer.putCode(0xC0 + (symbol - 280), 8);
}

constexpr int endOfBlock = 256;
constexpr int longestMatch = 258;
constexpr std::array<int, 29> lengthBase { 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43,
    51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258 };
constexpr std::array<int, 29> lengthExtraBits { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4,
    4, 4, 4, 5, 5, 5, 5, 0 };

// A copy of the byte just before, `length` (3 to 258) times.
void putRepeatOfLastByte(BitWriter& writer, int length)
{
    int code = int(lengthBase.size()) - 1;
    while (lengthBase[size_t(code)] > length)
        --code;
    putSymbol(writer, 257 + code);
    if (lengthExtraBits[size_t(code)] > 0)
        writer.put(quint32(length - lengthBase[size_t(code)]), lengthExtraBits[size_t(code)]);
    writer.putCode(0, 5); // distance code 0: distance 1
}

void putZeros(BitWriter& writer, qsizetype count)
{
    if (count <= 0)
        return;
    putSymbol(writer, 0);
    qsizetype left = count - 1;
    while (left >= 3) {
        // Never leave one or two zeros behind a copy: they could not be a copy.
        const int length = left > longestMatch ? int(qMin<qsizetype>(longestMatch, left - 3)) : int(left);
        putRepeatOfLastByte(writer, length);
        left -= length;
    }
    for (; left > 0; --left)
        putSymbol(writer, 0);
}

constexpr quint8 upFilter = 2;

} // namespace

namespace RepeatedRows {

void appendBlock(QByteArray& out, qsizetype rowBytes, int rows, bool final)
{
    BitWriter writer(out);
    writer.put(final ? 1 : 0, 1);
    writer.put(1, 2); // fixed Huffman codes
    for (int row = 0; row < rows; ++row) {
        putSymbol(writer, upFilter);
        putZeros(writer, rowBytes - 1);
    }
    putSymbol(writer, endOfBlock);
    if (!final) {
        writer.put(0, 1);
        writer.put(0, 2); // stored, empty
        writer.alignToByte();
        writer.put(0x0000, 16);
        writer.put(0xFFFF, 16);
    }
    writer.alignToByte();
}

quint32 carryChecksum(quint32 adler, qsizetype rowBytes, int rows)
{
    // Adler-32 of n zeros started afresh: the first sum stays 1, the second is n.
    const qsizetype zeros = rowBytes - 1;
    const uLong ofZeros = (uLong(zeros % 65521) << 16) | 1u;
    const Bytef filter = upFilter;
    uLong sum = adler;
    for (int row = 0; row < rows; ++row) {
        sum = adler32(sum, &filter, 1);
        sum = adler32_combine(sum, ofZeros, z_off_t(zeros));
    }
    return quint32(sum);
}

} // namespace RepeatedRows
