/*
 * Arms handlers for fatal signals and std::terminate that add a short cause to a report file
 * opened in advance. On the next install, the non-empty files that earlier runs left become kept
 * crash reports. install() first gathers earlier reports, then opens pending-<pid>.crash, formats
 * the header into a static buffer and only after that installs the handlers. The handlers share
 * the file descriptor, the header and a once-only flag through file-scope globals. The destructor
 * puts back the previous handlers, closes the file and deletes it while it is still empty, so only
 * a run that crashed leaves a non-empty file.
 */
#include "platform/CrashReporter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <fcntl.h>
#include <iterator>
#include <time.h>
#include <typeinfo>
#include <unistd.h>

namespace {

constexpr int fatalSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT };
// At most this many crash-*.txt files are kept, the newest by modification time.
constexpr int keptReports = 10;

// What the handlers use: set up in install(), only read while the process dies.
int reportFd = -1;
// Set by whichever handler reports first; so when a terminate goes on to abort and raise SIGABRT,
// only one report is written.
std::atomic<bool> reported { false };
// Filled in by install() so that a dying process only copies bytes and never formats text.
char header[512];
size_t headerLength = 0;
std::terminate_handler previousTerminate = nullptr;
struct sigaction previousActions[std::size(fatalSignals)];
// A stack overflow leaves no stack for the handler; it runs on this one.
alignas(16) char alternateStack[64 * 1024];

void writeAll(const char* text, size_t length)
{
    // Loops because write may take fewer bytes than asked for; EINTR retries, while any other
    // error or a zero-byte write gives up silently.
    while (length > 0) {
        const ssize_t written = ::write(reportFd, text, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        length -= size_t(written);
    }
}

void writeText(const char* text)
{
    writeAll(text, std::strlen(text));
}

void writeNumber(long long value)
{
    char digits[24];
    size_t start = sizeof digits;
    const bool negative = value < 0;
    // Negating through unsigned keeps the lowest long long value correct, since 0 minus its
    // unsigned form is its magnitude; 24 characters hold that magnitude's 19 digits plus the sign.
    unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
    do {
        // Digits fill the buffer from its end backwards: for example, 305 puts '5', '0', '3' into
        // the last three slots.
        digits[--start] = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (negative)
        digits[--start] = '-';
    writeAll(digits + start, sizeof digits - start);
}

// Writes the header once per process; false when there is nowhere to write or
// another handler already reported.
bool beginReport()
{
    // exchange checks and claims the flag in one atomic step, so two handlers racing cannot both
    // write.
    if (reportFd < 0 || reported.exchange(true))
        return false;
    writeAll(header, headerLength);
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    writeText("stopped: ");
    writeNumber(now.tv_sec);
    writeText(" (seconds since 1970, UTC)\n");
    return true;
}

const char* signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    case SIGFPE:
        return "SIGFPE (arithmetic error)";
    case SIGABRT:
        return "SIGABRT (aborted)";
    default:
        return "unknown";
    }
}

void onFatalSignal(int signal)
{
    if (beginReport()) {
        writeText("cause: fatal signal ");
        writeText(signalName(signal));
        writeText("\n");
        ::fsync(reportFd);
    }
    // The default action is back (SA_RESETHAND): end the way the signal would have.
    ::raise(signal);
}

[[noreturn]] void onTerminate()
{
    if (beginReport()) {
        // Only the exception's type: its message may quote what the user typed.
        writeText("cause: ");
        if (std::current_exception()) {
            writeText("uncaught exception of type ");
            // Asks the runtime for the type of the exception in flight without rethrowing it.
            const std::type_info* type = abi::__cxa_current_exception_type();
            int status = 0;
            // __cxa_demangle returns a malloc'd string, freed below; when it returns null, the
            // mangled name is written instead.
            char* demangled = type ? abi::__cxa_demangle(type->name(), nullptr, nullptr, &status) : nullptr;
            writeText(demangled ? demangled : type ? type->name() : "unknown");
            std::free(demangled);
        } else {
            writeText("std::terminate without an exception");
        }
        writeText("\n");
        ::fsync(reportFd);
    }
    if (previousTerminate)
        previousTerminate(); // the runtime's own handler says more on standard error, then aborts
    // Reached when there is no previous handler or it returns; either way the process ends here.
    std::abort();
}

bool processIsAlive(qint64 pid)
{
    // Signal 0 only probes: success, or any error other than ESRCH (such as EPERM), means a
    // process with that pid exists. A pid of 0, as from a name that does not parse, counts as
    // gone.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

CrashReporter::CrashReporter(QString directory)
    : m_directory(std::move(directory))
{
}

CrashReporter::~CrashReporter()
{
    // A reporter that never installed leaves alone both the handlers and the shared descriptor.
    if (!m_installed)
        return;
    for (size_t i = 0; i < std::size(fatalSignals); ++i)
        ::sigaction(fatalSignals[i], &previousActions[i], nullptr);
    std::set_terminate(previousTerminate);
    ::close(reportFd);
    reportFd = -1;
    // An empty file means no handler wrote to it, so the run ended normally.
    if (QFileInfo(m_pendingPath).size() == 0)
        QFile::remove(m_pendingPath);
}

bool CrashReporter::install()
{
    // An open reportFd means another reporter is already armed in this process, and only one may
    // be.
    if (m_installed || reportFd >= 0 || !QDir().mkpath(m_directory))
        return false;
    // Runs before this run's pending file exists, so that file is never taken for an earlier
    // run's.
    collectEarlierReports();

    const qint64 pid = QCoreApplication::applicationPid();
    m_pendingPath = m_directory + QStringLiteral("/pending-%1.crash").arg(pid);
    // O_CLOEXEC keeps the descriptor out of child processes, and mode 0600 leaves the report
    // readable and writable only by its owner.
    reportFd = ::open(
        QFile::encodeName(m_pendingPath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (reportFd < 0)
        return false;

    const QByteArray text
        = QStringLiteral("%1 %2 stopped unexpectedly\nstarted: %3\npid: %4\n")
              .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                  QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
              .arg(pid)
              .toUtf8()
              .left(sizeof header);
    // The text was cut to the buffer's size, so the copy cannot overrun header.
    std::memcpy(header, text.constData(), size_t(text.size()));
    headerLength = size_t(text.size());
    reported = false;

    stack_t stack {};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action { };
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND puts the default action back on entry, so the raise in onFatalSignal ends the
    // process; SA_NODEFER lets that raise be delivered at once, inside the handler.
    action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    for (size_t i = 0; i < std::size(fatalSignals); ++i)
        ::sigaction(fatalSignals[i], &action, &previousActions[i]);
    // Saved so that onTerminate can call it afterwards and the destructor can restore it.
    previousTerminate = std::set_terminate(onTerminate);
    m_installed = true;
    return true;
}

void CrashReporter::collectEarlierReports()
{
    QDir dir(m_directory);
    // Sorted newest first by modification time, so the first report renamed becomes
    // m_previousReport.
    const QFileInfoList pending
        = dir.entryInfoList({ QStringLiteral("pending-*.crash") }, QDir::Files, QDir::Time);
    for (const QFileInfo& file : pending) {
        // For example, "pending-1234" gives 1234, because baseName drops ".crash".
        const qint64 pid = file.baseName().section(u'-', 1).toLongLong();
        // A non-empty file means a handler wrote to it, so that run crashed.
        if (file.size() > 0) {
            const QString kept
                = QStringLiteral("crash-%1-%2.txt")
                      .arg(file.lastModified().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                      .arg(pid);
            if (dir.rename(file.fileName(), kept) && m_previousReport.isEmpty())
                m_previousReport = dir.filePath(kept); // newest first
        } else if (!processIsAlive(pid)) {
            dir.remove(file.fileName()); // a run that was killed, or is gone without a word
        }
    }
    const QFileInfoList kept = dir.entryInfoList({ QStringLiteral("crash-*.txt") }, QDir::Files, QDir::Time);
    // The kept reports are sorted newest first, and every one past the first keptReports is
    // deleted.
    for (qsizetype i = keptReports; i < kept.size(); ++i)
        dir.remove(kept[i].fileName());
}
