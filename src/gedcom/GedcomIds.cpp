#include "gedcom/GedcomIds.h"

#include <algorithm>
#include <cstring>

namespace {

// Most IDs are ASCII, whose UTF-8 is one byte a character: written straight in.
void toUtf8(QStringView id, QByteArray& out)
{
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
    size_t hash = 14695981039346656037ULL;
    for (char c : key)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash ^ (hash >> 29);
}

QByteArrayView GedcomIds::bytes(qint32 ref) const
{
    return QByteArrayView(m_text.data() + m_start[ref], m_start[ref + 1] - m_start[ref]);
}

size_t GedcomIds::slotOf(QByteArrayView key, size_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const qint32 ref = m_slots[i];
        if (ref < 0 || bytes(ref) == key)
            return i;
    }
}

void GedcomIds::grow()
{
    std::vector<qint32> wider(std::max<size_t>(1024, m_slots.size() * 2), -1);
    m_slots.swap(wider);
    const size_t mask = m_slots.size() - 1;
    for (qint32 ref = 0; ref < size(); ++ref) {
        size_t i = hashOf(bytes(ref)) & mask;
        while (m_slots[i] >= 0)
            i = (i + 1) & mask;
        m_slots[i] = ref;
    }
}

qint32 GedcomIds::intern(QStringView id)
{
    // At most seven tenths full, so a look-up seldom probes far.
    if (size_t(size() + 1) * 10 > m_slots.size() * 7)
        grow();
    toUtf8(id, m_key);
    const size_t slot = slotOf(m_key, hashOf(m_key));
    if (m_slots[slot] >= 0)
        return m_slots[slot];
    const qint32 ref = size();
    m_text.insert(m_text.end(), m_key.cbegin(), m_key.cend());
    m_start.push_back(quint32(m_text.size()));
    m_slots[slot] = ref;
    return ref;
}

void GedcomIds::reserve(size_t ids, size_t textBytes)
{
    m_start.reserve(ids + 1);
    m_text.reserve(textBytes);
}

qint32 GedcomIds::find(QStringView id) const
{
    if (m_slots.empty() || id.isEmpty())
        return -1;
    const QByteArray key = id.toUtf8();
    return m_slots[slotOf(key, hashOf(key))];
}

QString GedcomIds::text(qint32 ref) const
{
    return ref < 0 ? QString() : QString::fromUtf8(bytes(ref));
}
