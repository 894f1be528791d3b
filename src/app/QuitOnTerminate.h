#pragma once

class QObject;

// SIGTERM and SIGINT end the event loop as closing the window does, so that running work (a package
// import) stops at its next row and rolls back instead of being cut off mid-write.
namespace QuitOnTerminate {
// Takes the two signals from now on; one that comes before install() is kept and acted on by it. Call it
// first thing, so that a stop during start-up is a quit too, not a death by the signal, and again after
// anything that resets the process's signal handlers (the web engine does as it starts).
void catchSignals();
// Quits the event loop on a caught signal (catching them first when that was not done).
void install(QObject* parent);
} // namespace QuitOnTerminate
