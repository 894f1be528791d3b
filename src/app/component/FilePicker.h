#pragma once

#include <QString>

#include <functional>

class QObject;

// The open-file dialog of the platform, without a nested event loop: `onChosen` gets the chosen file's
// path later; a cancelled dialog calls nothing. Tests answer in its place.
namespace FilePicker {

using Answer = std::function<QString(const QString& filter)>;

// `onChosen` is dropped when `context` is gone by then.
void openFile(QObject* context, const QString& filter, std::function<void(const QString&)> onChosen);
// Replaces the dialog: `answer` returns the path, or an empty text for a cancel. nullptr restores it.
void answerWith(Answer answer);

} // namespace FilePicker
