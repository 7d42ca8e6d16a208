/*
 * Keeps running totals of source pixels and held bytes for one chart against fixed limits; a
 * charge is added only when it fits, so a refused charge leaves the totals unchanged.
 */
#include "core/PhotoBudget.h"

#include <QCoreApplication>

PhotoBudget::PhotoBudget(qint64 sourcePixels, qint64 heldBytes)
    : m_sourcePixelLimit(sourcePixels)
    , m_heldByteLimit(heldBytes)
{
}

Result<void> PhotoBudget::chargeSource(qint64 pixels)
{
    // Comparing with the remaining room instead of adding to the total keeps a huge charge from
    // overflowing; the message shows the limit in whole megapixels, rounded down.
    if (pixels > m_sourcePixelLimit - m_sourcePixels)
        return Failure(QCoreApplication::translate("PhotoBudget",
            "the photos of this chart together have more than %1 megapixels to decode, the limit for one "
            "chart")
                           .arg(m_sourcePixelLimit / 1'000'000));
    m_sourcePixels += pixels;
    return {};
}

Result<void> PhotoBudget::chargeHeld(qint64 bytes)
{
    // The message shows the limit in whole MB of 1024 × 1024 bytes, rounded down.
    if (bytes > m_heldByteLimit - m_heldBytes)
        return Failure(QCoreApplication::translate("PhotoBudget",
            "the photos of this chart together would take more than %1 MB of memory, the limit for one chart")
                           .arg(m_heldByteLimit / (1024 * 1024)));
    m_heldBytes += bytes;
    return {};
}
