#include "FilePicker.h"

#include "App.h"
#include "component/RouteStack.h"

#include <QFileDialog>
#include <QPointer>

namespace FilePicker {
namespace {

Answer& scripted()
{
    static Answer answer;
    return answer;
}

} // namespace

void answerWith(Answer answer)
{
    scripted() = std::move(answer);
}

void openFile(QObject* context, const QString& filter, std::function<void(const QString&)> onChosen)
{
    if (scripted()) {
        const QString path = scripted()(filter);
        if (!path.isEmpty() && onChosen) onChosen(path);
        return;
    }
    QWidget* owner = qobject_cast<QWidget*>(context);
    if (!owner && App::exists() && App::app().navigator()) owner = App::app().navigator();
    auto* dialog = new QFileDialog(owner ? owner->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (!filter.isEmpty()) dialog->setNameFilter(filter);
    QPointer<QObject> guard(context);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [guard, hasContext = context != nullptr, onChosen](const QString& path) {
                         if (hasContext && !guard) return;
                         if (!path.isEmpty() && onChosen) onChosen(path);
                     });
    dialog->open();
}

} // namespace FilePicker
