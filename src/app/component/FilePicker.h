#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The open-file dialog of the platform, without a nested event loop: `onChosen` gets the chosen file's
// path later; a cancelled dialog calls nothing. Tests answer in its place.
namespace FilePicker {

using Answer = std::function<QString(const QString& filter)>;
// Answers a dialog of several files: the chosen paths in the order picked, or none for a cancel.
using FilesAnswer = std::function<QStringList(const QString& filter)>;
// Answers a save dialog: the chosen path, or an empty text for a cancel.
using SaveAnswer = std::function<QString(const QString& title, const QString& proposedName)>;

// `onChosen` is dropped when `context` is gone by then.
void openFile(QObject* context, const QString& filter, std::function<void(const QString&)> onChosen);
// Replaces the dialog: `answer` returns the path, or an empty text for a cancel. nullptr restores it.
void answerWith(Answer answer);

// The same dialog taking one or more files: `onChosen` gets them in the order the user picked them.
void openFiles(QObject* context, const QString& filter, std::function<void(const QStringList&)> onChosen);
void answerFilesWith(FilesAnswer answer);

// The save-file dialog of the platform, titled `title` and proposing `proposedName`. `onClosed` always
// runs once when the dialog closes, with the chosen path or an empty text for a cancel, also when
// `context` has gone (so that what waits on the dialog can be settled); the dialog is parented to
// the window of `context` while that exists.
void saveFile(QObject* context, const QString& title, const QString& proposedName,
              std::function<void(const QString&)> onClosed);
void answerSaveWith(SaveAnswer answer);

// Where the next dialog starts: the folder of the file last chosen in this run, else the documents
// folder, else the home folder.
QString startFolder();

} // namespace FilePicker
