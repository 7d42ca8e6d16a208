#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

// Cross-reference IDs kept once each and numbered in the order they are first
// seen, so that records and the pointers between them are plain integers. The
// text of all IDs lies as UTF-8 in one block: a file's millions of IDs cost their
// characters and a few integers each, not a string object each.
class GedcomIds {
public:
    // The number of the ID, numbering it when it is new; the ID must not be empty.
    qint32 intern(QStringView id);
    // The number of the ID, or -1 when it was never interned.
    qint32 find(QStringView id) const;
    QString text(qint32 ref) const;
    qint32 size() const { return qint32(m_start.size()) - 1; }
    void reserve(size_t ids, size_t textBytes);

private:
    static size_t hashOf(QByteArrayView key);
    QByteArrayView bytes(qint32 ref) const;
    // The slot that holds key, or the free slot where it belongs.
    size_t slotOf(QByteArrayView key, size_t hash) const;
    void grow();

    std::vector<char> m_text;
    std::vector<quint32> m_start { 0 }; // ref's text is [m_start[ref], m_start[ref + 1])
    // Open addressing. A slot holds a ref in its low bits and four bits of the ID's
    // hash above them, so a probe seldom reads an ID's text to pass it by; a file of
    // at most maxFileBytes holds far fewer than 2^28 IDs (each takes some bytes).
    static constexpr int refBits = 28;
    static constexpr quint32 refMask = (1u << refBits) - 1;
    static constexpr quint32 freeSlot = 0xFFFFFFFFu;
    static quint32 tagOf(size_t hash) { return quint32(hash >> 60) << refBits; }
    std::vector<quint32> m_slots;
    QByteArray m_key; // the UTF-8 of the ID being interned, kept for its memory
};
