#pragma once

namespace zel {

// SIGTERM, SIGINT and SIGHUP: what a desktop session at log-out, a service manager,
// `timeout`, `kill` or Ctrl+C send to ask a program to end.
//
// From the first call on (later calls change nothing) each of them is caught: the signal
// is recorded and the wake descriptor becomes readable. The Firebird client's own answer
// to SIGINT and SIGTERM, shutting every connection down under the running program, is
// declined, so the program ends through its own path with its connection intact.
void catchTerminationSignals();

// The last termination signal received, 0 while none came.
int terminationSignal();

// Readable from the moment a termination signal comes (for a socket notifier on the
// main loop); drainTerminationWake() empties it again.
int terminationWakeDescriptor();
void drainTerminationWake();

}  // namespace zel
