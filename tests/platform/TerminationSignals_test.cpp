/*
 * Checks that after quitApplicationOnSignals a SIGTERM ends the running event loop as a normal
 * quit does: exec returns 0 and aboutToQuit is emitted.
 */
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(TerminationSignals, AskingTheAppToStopQuitsItsEventLoopTheNormalWay)
{
    TerminationSignals::quitApplicationOnSignals();
    bool aboutToQuit = false;
    const auto connection
        = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&aboutToQuit] { aboutToQuit = true; });
    // Raised from a zero-delay timer, so the signal arrives only once exec is running.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(3); }); // the signal went unheard

    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(aboutToQuit);
    QObject::disconnect(connection);
}

} // namespace
