/*
 * Gives each cross-reference ID a dense number. intern converts the ID to UTF-8 in a reused
 * buffer, hashes it and probes an open-addressed table whose slots pack a ref together with a hash
 * tag. A new ID appends its bytes to one text block and its end offset to m_start. grow rebuilds
 * the table at double the size from the stored texts, and find probes the same table without
 * adding anything.
 */
#include "gedcom/GedcomIds.h"

#include <algorithm>
#include <cstring>

namespace {

// Most IDs are ASCII, whose UTF-8 is one byte a character: written straight in.
void toUtf8(QStringView id, QByteArray& out)
{
    // ASCII IDs are written byte for byte into the reused buffer. At the first non-ASCII unit, the
    // whole ID is converted again in full.
    out.resize(id.size());
    char* p = out.data();
    for (qsizetype i = 0; i < id.size(); ++i) {
        const char16_t c = id[i].unicode();
        if (c >= 0x80) {
            out = id.toUtf8();
            return;
        }
        p[i] = char(c);
    }
}

} // namespace

size_t GedcomIds::hashOf(QByteArrayView key)
{
    // Mixes each byte in with xor and then multiply.
    size_t hash = 14695981039346656037ULL;
    for (char c : key)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    // Folds the high bits down, because the slot index comes from the low bits and the tag from
    // the top four.
    return hash ^ (hash >> 29);
}

QByteArrayView GedcomIds::bytes(qint32 ref) const
{
    // A ref's text lies between its own offset and the next one.
    return QByteArrayView(m_text.data() + m_start[ref], m_start[ref + 1] - m_start[ref]);
}

size_t GedcomIds::slotOf(QByteArrayView key, size_t hash) const
{
    // The mask needs a power-of-two table, which grow keeps. The loop ends because the load limit
    // always leaves a free slot.
    const size_t mask = m_slots.size() - 1;
    const quint32 tag = tagOf(hash);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const quint32 slot = m_slots[i];
        // A tag mismatch passes the slot by without comparing any text.
        if (slot == freeSlot || ((slot & ~refMask) == tag && bytes(qint32(slot & refMask)) == key))
            return i;
    }
}

void GedcomIds::grow()
{
    // An empty table starts at 1024 slots. Every stored ID is rehashed from its text, because the
    // slot indexes change with the mask.
    std::vector<quint32> wider(std::max<size_t>(1024, m_slots.size() * 2), freeSlot);
    m_slots.swap(wider);
    const size_t mask = m_slots.size() - 1;
    for (qint32 ref = 0; ref < size(); ++ref) {
        const size_t hash = hashOf(bytes(ref));
        size_t i = hash & mask;
        while (m_slots[i] != freeSlot)
            i = (i + 1) & mask;
        m_slots[i] = tagOf(hash) | quint32(ref);
    }
}

// For example, with 1024 slots, interning the 717th ID checks 717 × 10 = 7170 > 7168 and grows the
// table to 2048 first.
qint32 GedcomIds::intern(QStringView id)
{
    // At most seven tenths full, so a look-up seldom probes far.
    if (size_t(size() + 1) * 10 > m_slots.size() * 7)
        grow();
    toUtf8(id, m_key);
    const size_t hash = hashOf(m_key);
    const size_t slot = slotOf(m_key, hash);
    // A slot that is not free holds an equal ID, so its existing number is returned.
    if (m_slots[slot] != freeSlot)
        return qint32(m_slots[slot] & refMask);
    const qint32 ref = size();
    // The bytes are appended, then their end offset, so that bytes(ref) works at once.
    m_text.insert(m_text.end(), m_key.cbegin(), m_key.cend());
    m_start.push_back(quint32(m_text.size()));
    m_slots[slot] = tagOf(hash) | quint32(ref);
    return ref;
}

void GedcomIds::reserve(size_t ids, size_t textBytes)
{
    // One more offset than IDs, for the leading 0.
    m_start.reserve(ids + 1);
    m_text.reserve(textBytes);
}

qint32 GedcomIds::find(QStringView id) const
{
    // An empty table means nothing has been interned yet.
    if (m_slots.empty() || id.isEmpty())
        return -1;
    // A separate conversion is used here, because find is const and cannot use m_key.
    const QByteArray key = id.toUtf8();
    const quint32 slot = m_slots[slotOf(key, hashOf(key))];
    return slot == freeSlot ? -1 : qint32(slot & refMask);
}

QString GedcomIds::text(qint32 ref) const
{
    // A negative ref gives an empty string.
    return ref < 0 ? QString() : QString::fromUtf8(bytes(ref));
}
