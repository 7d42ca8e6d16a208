#pragma once

#include "core/Result.h"

#include <QString>

// What the photos of one chart may cost together. Each photo is bounded on its
// own; this stops a family that names many large pictures (or one picture under
// many names that are not the same file) from taking minutes and gigabytes.
class PhotoBudget {
public:
    // Pixels the decoders may read, counted as the pictures declare them: about
    // sixty 48-megapixel camera photos.
    static constexpr qint64 defaultSourcePixels = 3'000'000'000;
    // Memory the decoded photos may hold.
    static constexpr qint64 defaultHeldBytes = 256LL * 1024 * 1024;

    explicit PhotoBudget(qint64 sourcePixels = defaultSourcePixels, qint64 heldBytes = defaultHeldBytes);

    // Charges a picture about to be decoded; a failure (and no charge) past the budget.
    Result<void> chargeSource(qint64 pixels);
    // Charges a decoded photo that will be kept.
    Result<void> chargeHeld(qint64 bytes);

    qint64 sourcePixels() const { return m_sourcePixels; }
    qint64 heldBytes() const { return m_heldBytes; }

private:
    qint64 m_sourcePixelLimit;
    qint64 m_heldByteLimit;
    qint64 m_sourcePixels = 0;
    qint64 m_heldBytes = 0;
};
