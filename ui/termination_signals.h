#pragma once

// Ends the event loop with exit code 0 when the session ends the program by
// SIGTERM or SIGHUP (logging off, shutting down, closing its terminal), so
// that this way of ending is as clean as any other.
void ExitOnTerminationSignals();
