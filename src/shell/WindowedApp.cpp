/*
 * Replaces this process with the window program, found from this executable's own path as read
 * through /proc/self/exe.
 */
#include "shell/WindowedApp.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr const char* windowProgram = "kinvora-tree-app";
constexpr int cannotStart = 127; // as a shell says of a program it cannot run

} // namespace

int startWindowedApp(char** argv)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(
            stderr, "kinvora-tree: cannot find where this program lies: %s\n", error.message().c_str());
        return cannotStart;
    }
    const std::filesystem::path folder = self.parent_path();
    const std::filesystem::path candidates[] = {
        folder / windowProgram,
        folder / KINVORA_WINDOW_PROGRAM_DIR / windowProgram,
    };
    // Keeps the last error other than ENOENT, so "not found" is reported only when neither
    // candidate exists.
    int lastError = ENOENT;
    for (const std::filesystem::path& candidate : candidates) {
        ::execv(candidate.c_str(), argv);
        if (errno != ENOENT)
            lastError = errno;
    }
    // Named where an installed program looks for it.
    std::fprintf(stderr, "kinvora-tree: cannot start the window program %s: %s\n", candidates[1].c_str(),
        std::strerror(lastError));
    return cannotStart;
}
