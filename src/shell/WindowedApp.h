#pragma once

// Replaces this process with the window program, `kinvora-tree-app`, passing the
// same arguments. The program is looked for beside this one (a build) and then in
// the installed private folder; never through PATH. Returns only when it cannot be
// started, after saying why on standard error, with the status to exit with.
int startWindowedApp(char** argv);
