/*
 * Routes paths to an installed handler or, without one, to the desktop's clipboard and save
 * dialog, which look at the first path alone. The handler slot is one per process and takes no
 * lock; each ScopedHandler puts back what it replaced.
 */
#include "ShareFiles.h"

#include "common/Translate.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>

namespace {

ShareFiles::Handler& shareFilesHandler()
{
    static ShareFiles::Handler handler;
    return handler;
}

Expected<void> shareOnDesktop(const QStringList& paths, QWidget* parent)
{
    if (paths.isEmpty()) return {};
    const QString& first = paths.first();
    const QImage picture(first);
    if (!picture.isNull()) QApplication::clipboard()->setImage(picture);
    const QString suffix = QFileInfo(first).suffix();
    const QString target =
        QFileDialog::getSaveFileName(parent, translated(QT_TRANSLATE_NOOP("Morvane", "保存图片")),
                                     QFileInfo(first).fileName(), suffix.isEmpty() ? QString() : "*." + suffix);
    // Cancelling the dialog counts as success, not as an error.
    if (target.isEmpty()) return {};
    // QFile::copy refuses to overwrite, so an existing target has to go first.
    QFile::remove(target);
    if (!QFile::copy(first, target)) return Error{1, QStringLiteral("Cannot copy %1 to %2").arg(first, target)};
    return {};
}

} // namespace

Expected<void> ShareFiles::share(const QStringList& paths, QWidget* parent)
{
    return shareFilesHandler() ? shareFilesHandler()(paths, parent) : shareOnDesktop(paths, parent);
}

ShareFiles::ScopedHandler::ScopedHandler(Handler handler) : m_previous(std::move(shareFilesHandler()))
{
    shareFilesHandler() = std::move(handler);
}

ShareFiles::ScopedHandler::~ScopedHandler()
{
    // Nested guards must end in reverse order for the right handler to return.
    shareFilesHandler() = std::move(m_previous);
}
