#pragma once

class QObject;

// SIGTERM and SIGINT end the event loop as closing the window does, so that running work (a package
// import) stops at its next row and rolls back instead of being cut off mid-write.
namespace QuitOnTerminate {
void install(QObject* parent);
}
