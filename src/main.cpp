#include "shell/CommandLine.h"
#include "shell/WindowedApp.h"

// The commands draw and convert without a window, so this program loads only what
// they need (no widgets, no camera or sound libraries): a command starts several
// times faster. With no command, the window program takes this one's place.
int main(int argc, char** argv)
{
    if (isCommandLineInvocation(argc, argv))
        return runCommandLine(argc, argv);
    return startWindowedApp(argv);
}
