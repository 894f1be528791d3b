#pragma once

#include <QByteArray>
#include <QStringList>

// The web engine refuses to start its sandbox for the superuser, and then ends the whole process at the
// first web page without a word. Run as root, the engine is therefore started without its sandbox, as it
// is for the tests, and the log says so once.
namespace WebEngineSandbox {

// Whether a process of effective user `euid` must turn the sandbox off: root, with neither the engine's
// switch (QTWEBENGINE_DISABLE_SANDBOX, which the engine takes as on whatever its value) set nor
// "--no-sandbox" among the engine's own flags (`engineFlags`, QTWEBENGINE_CHROMIUM_FLAGS) or the
// program's arguments, which the engine reads too.
bool mustTurnOff(unsigned euid, bool switchSet, const QByteArray& engineFlags, const QStringList& arguments);

// Sets the switch for this process when mustTurnOff holds and logs it; true when it did. Call it before
// the application object, so that the engine reads the switch when it starts.
bool applyForThisProcess(int argc, char** argv);

} // namespace WebEngineSandbox
