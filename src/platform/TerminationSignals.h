#pragma once

// Ends the app the normal way (its event loop quits, so the life cycle's "will
// terminate", saving and clean-up all run) when the session asks it to stop:
// SIGTERM at log-out, SIGINT from a terminal, SIGHUP when the terminal closes.
// A second signal ends the process at once.
namespace TerminationSignals {
// Call once, after the application object exists.
void quitApplicationOnSignals();
} // namespace TerminationSignals
