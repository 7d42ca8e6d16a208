#pragma once

#include "core/FamilyDocument.h"
#include "core/Result.h"
#include "shell/FamilyKeeper.h"

#include <QObject>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>

// Makes this process's file writes beyond `bytes` fail as a full disk does (EFBIG,
// the signal ignored) while it lives, or until lift().
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { lift(); }
    void lift() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old {};
};

// The kept family `id` as the keeper reads it back, waiting for the answer.
inline Result<FamilyDocument> restoreNow(FamilyKeeper& keeper, const QString& id)
{
    std::optional<Result<FamilyDocument>> out;
    QObject context;
    keeper.restore(id, &context, [&](const Result<FamilyDocument>& restored) { out = restored; });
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
