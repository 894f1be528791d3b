#include "FilePicker.h"

#include "App.h"
#include "component/RouteStack.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <memory>

namespace FilePicker {
namespace {

Answer& scripted()
{
    static Answer answer;
    return answer;
}

FilesAnswer& scriptedFiles()
{
    static FilesAnswer answer;
    return answer;
}

SaveAnswer& scriptedSave()
{
    static SaveAnswer answer;
    return answer;
}

QString& lastFolder()
{
    static QString folder;
    return folder;
}

void remember(const QString& path)
{
    if (!path.isEmpty()) lastFolder() = QFileInfo(path).absolutePath();
}

// A dialog starts where the user last chose a file in this run, else in the documents folder, else at
// home; never in the program's working folder.
QFileDialog* newDialog(QObject* context, const QString& title)
{
    QWidget* owner = qobject_cast<QWidget*>(context);
    if (!owner && App::exists() && App::app().navigator()) owner = App::app().navigator();
    auto* dialog = new QFileDialog(owner ? owner->window() : nullptr, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setDirectory(startFolder());
    // A path reads from its root in every language: mirrored, "/root" would show as "root/".
    for (const char* name : {"lookInCombo", "fileNameEdit"})
        if (auto* pathField = dialog->findChild<QWidget*>(QLatin1String(name)))
            pathField->setLayoutDirection(Qt::LeftToRight);
    return dialog;
}

} // namespace

QString startFolder()
{
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir()) return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void answerWith(Answer answer)
{
    scripted() = std::move(answer);
}

void answerFilesWith(FilesAnswer answer)
{
    scriptedFiles() = std::move(answer);
}

void answerSaveWith(SaveAnswer answer)
{
    scriptedSave() = std::move(answer);
}

void saveFile(QObject* context, const QString& title, const QString& proposedName,
              std::function<void(const QString&)> onClosed)
{
    if (scriptedSave()) {
        const QString path = scriptedSave()(title, proposedName);
        if (onClosed) onClosed(path);
        return;
    }
    QFileDialog* dialog = newDialog(context, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(proposedName);
    auto chosen = std::make_shared<QString>();
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen](const QString& path) {
        *chosen = path;
        remember(path);
    });
    QObject::connect(dialog, &QDialog::finished, dialog, [chosen, onClosed] {
        if (onClosed) onClosed(*chosen);
    });
    dialog->open();
}

void openFile(QObject* context, const QString& filter, std::function<void(const QString&)> onChosen)
{
    if (scripted()) {
        const QString path = scripted()(filter);
        if (!path.isEmpty() && onChosen) onChosen(path);
        return;
    }
    QFileDialog* dialog = newDialog(context, QString());
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (!filter.isEmpty()) dialog->setNameFilter(filter);
    QPointer<QObject> guard(context);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [guard, hasContext = context != nullptr, onChosen](const QString& path) {
                         remember(path);
                         if (hasContext && !guard) return;
                         if (!path.isEmpty() && onChosen) onChosen(path);
                     });
    dialog->open();
}

void openFiles(QObject* context, const QString& filter, std::function<void(const QStringList&)> onChosen)
{
    if (scriptedFiles()) {
        const QStringList paths = scriptedFiles()(filter);
        if (!paths.isEmpty() && onChosen) onChosen(paths);
        return;
    }
    QFileDialog* dialog = newDialog(context, QString());
    dialog->setFileMode(QFileDialog::ExistingFiles);
    if (!filter.isEmpty()) dialog->setNameFilter(filter);
    QPointer<QObject> guard(context);
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog,
                     [guard, hasContext = context != nullptr, onChosen](const QStringList& paths) {
                         if (!paths.isEmpty()) remember(paths.first());
                         if (hasContext && !guard) return;
                         if (!paths.isEmpty() && onChosen) onChosen(paths);
                     });
    dialog->open();
}

} // namespace FilePicker
