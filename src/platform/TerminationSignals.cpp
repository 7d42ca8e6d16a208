/*
 * Turns SIGTERM, SIGINT and SIGHUP into an event-loop quit: the handler writes a byte to a
 * non-blocking pipe, whose read end wakes a notifier that drains it and quits.
 */
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int wakeFds[2] = { -1, -1 };

void onSignal(int)
{
    // Only a write is safe here; the event loop reads the byte and quits.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeFds[1], &byte, 1);
}

} // namespace

void TerminationSignals::quitApplicationOnSignals()
{
    // Set up only once; a failed pipe leaves the default signal actions.
    if (wakeFds[0] >= 0 || ::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char byte;
        while (::read(wakeFds[0], &byte, 1) > 0) { }
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND lets a second signal take the default action and end the process.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : { SIGTERM, SIGINT, SIGHUP })
        ::sigaction(signal, &action, nullptr);
}
