#pragma once

#include <QProcessEnvironment>

class QProcess;

// The environment the application was started with. The application sets variables of its own for the
// web engine before any thread starts; the programs it starts (a browser for a link, the PDF reader)
// must see the user's environment, not those.
namespace LaunchEnvironment {

// Keeps the present environment. First in main, before anything is set.
void capture();

// What capture() kept; the present environment when nothing was kept.
QProcessEnvironment given();

// Starts `process` with the given environment.
void applyTo(QProcess& process);

// Drops what capture() kept (tests).
void forget();

} // namespace LaunchEnvironment
