#pragma once

#include <QStringList>

#include <functional>

class MyApp;

// The screens the command line opens straight away (a deck's study, free study, card browser or
// page, the note editor, a package import), used by tests and scripts that want one screen without
// the start screen.
namespace EntryPoints {

enum class Outcome {
    None,   // no entry point named: the normal start follows
    Opened, // a screen is up; run the event loop
    Failed, // named but could not open (unknown deck or card, missing argument); exit with 1
};

// The files and texts handed over on the command line, each file as an absolute path, without the
// options and their values.
QStringList handedOver(const QStringList& arguments);
// The arguments after the program's name as a second start passes them on: files as absolute paths,
// since the running instance has its own working folder.
QStringList forwarded(const QStringList& arguments);
// Why the last open() failed, for the terminal.
QString failure();

// Opens the screen `arguments` names in `window`. `startServices` (speech and the other services a
// normal start brings up) runs once the collection is open and before any screen is built, because
// screens copy those services when they are made.
Outcome open(MyApp& window, const QStringList& arguments, const std::function<void()>& startServices);

// A later start's arguments (without the program's name) in the running window: it comes to the front,
// files go where files handed over go, and a deck screen named opens over what is shown.
void receive(MyApp& window, const QStringList& arguments);

} // namespace EntryPoints
