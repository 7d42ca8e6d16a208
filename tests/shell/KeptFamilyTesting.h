/*
 * Helpers shared by the keeper tests: restoreNow turns the keeper's callback-based restore into a
 * blocking call, and solidImage makes a one-colour square.
 */
#pragma once

#include "core/FamilyDocument.h"
#include "core/Result.h"
#include "shell/FamilyKeeper.h"

#include <QObject>
#include <QTest>

#include "support/FileSizeLimit.h"

#include <optional>

// The kept family `id` as the keeper reads it back, waiting for the answer.
inline Result<FamilyDocument> restoreNow(FamilyKeeper& keeper, const QString& id)
{
    std::optional<Result<FamilyDocument>> out;
    QObject context;
    keeper.restore(id, &context, [&](const Result<FamilyDocument>& restored) { out = restored; });
    // qWaitFor keeps the event loop turning for up to 20 seconds until the callback has stored an
    // answer; if none comes, a failure is returned.
    if (!QTest::qWaitFor([&] { return out.has_value(); }, 20000))
        return Failure(QStringLiteral("no answer"));
    return *out;
}

inline QImage solidImage(QRgb colour, int side = 24)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
