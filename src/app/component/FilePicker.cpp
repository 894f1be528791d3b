/*
 * Shows the open and save dialogs without blocking and hands their results to callbacks. Each of
 * the three functions first looks for a scripted answer; when one is set it is called at once, no
 * dialog is made, and the callback runs before the function returns. Otherwise newDialog()
 * prepares a dialog that deletes itself, the signals are connected, and open() returns while the
 * user is still choosing. Paths chosen in a dialog set the shared last folder, from which
 * startFolder() starts the next one; scripted paths do not touch it.
 */
#include "FilePicker.h"

#include "App.h"
#include "component/RouteStack.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStandardPaths>

#include <memory>

namespace FilePicker {
namespace {

// The static inside the function is created on first use. An empty function in it means that the
// real dialog is shown.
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

// Keeps the folder, not the file: "/home/a/deck.txt" leaves "/home/a". An empty path keeps the
// earlier folder.
void remember(const QString& path)
{
    if (!path.isEmpty()) lastFolder() = QFileInfo(path).absolutePath();
}

// Draws a widget's item texts left to right. A combo box paints its text with a painter that takes the
// application's direction, not the box's own, so without this a path shows mirrored ("root/") in Arabic.
class LeftToRightTextStyle : public QProxyStyle
{
public:
    // A style of its own kind, not the application's instance, which a proxy would take over.
    LeftToRightTextStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        // Save and restore limit the changed direction to this one text; the painter goes on to
        // draw other parts of the widget.
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        painter->restore();
    }
};

// A dialog starts where the user last chose a file in this run, else in the documents folder, else at
// home; never in the program's working folder.
QFileDialog* newDialog(QObject* context, const QString& title)
{
    // A context that is no widget, or none, falls back to the navigator when the app has one;
    // failing that, the dialog has no parent.
    QWidget* owner = qobject_cast<QWidget*>(context);
    if (!owner && App::exists() && App::app().navigator()) owner = App::app().navigator();
    auto* dialog = new QFileDialog(owner ? owner->window() : nullptr, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setDirectory(startFolder());
    // A path reads from its root in every language: mirrored, "/root" would show as "root/".
    for (const char* name : {"lookInCombo", "fileNameEdit"})
        if (auto* pathField = dialog->findChild<QWidget*>(QLatin1String(name)))
            pathField->setLayoutDirection(Qt::LeftToRight);
    if (auto* folderBox = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
        auto* style = new LeftToRightTextStyle;
        // QWidget::setStyle() does not take ownership, so the combo box is made the parent and
        // deletes the style along with itself.
        style->setParent(folderBox);
        folderBox->setStyle(style);
    }
    return dialog;
}

} // namespace

QString startFolder()
{
    // The remembered folder may have been removed or unmounted since, so it is tested again each
    // time.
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
    // Unlike the open functions, this one also reports an empty path, so a scripted cancel still
    // reaches `onClosed`.
    if (scriptedSave()) {
        const QString path = scriptedSave()(title, proposedName);
        if (onClosed) onClosed(path);
        return;
    }
    QFileDialog* dialog = newDialog(context, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(proposedName);
    // Shared by the two handlers below: fileSelected fills it and finished reads it. After a
    // cancel nothing has filled it, so `onClosed` gets an empty text.
    auto chosen = std::make_shared<QString>();
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen](const QString& path) {
        *chosen = path;
        remember(path);
    });
    // The receiver is the dialog and `context` is not checked, so `onClosed` must not assume that
    // `context` is still alive.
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
    // The pointer turns null when `context` is destroyed. `hasContext` is captured beside it
    // because a null pointer alone could also mean that no context was given, in which case the
    // callback must still run.
    QPointer<QObject> guard(context);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [guard, hasContext = context != nullptr, onChosen](const QString& path) {
                         // Done before the check, so the folder is remembered even when the
                         // context has gone and the choice is dropped.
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
                         // The first path alone decides the remembered folder; the callback still
                         // gets the whole list.
                         if (!paths.isEmpty()) remember(paths.first());
                         if (hasContext && !guard) return;
                         if (!paths.isEmpty() && onChosen) onChosen(paths);
                     });
    dialog->open();
}

} // namespace FilePicker
