/*
 * Registers one object as Qt's handler for a fixed list of URL schemes on Unix desktops other than
 * macOS, and passes each address it receives to a detached "xdg-open".
 */
#include "LinkLauncher.h"

#include "common/LaunchEnvironment.h"
#include "common/Log.h"

#include <QDesktopServices>
#include <QProcess>

LinkLauncher* LinkLauncher::install(QObject* parent)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    auto* launcher = new LinkLauncher(parent);
    // Qt calls the handler by name, so "open" must stay the name of a slot that takes a QUrl.
    for (const char* scheme : {"http", "https", "file", "mailto", "market", "appmarket", "vivomarket", "oppomarket"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), launcher, "open");
    return launcher;
#else
    Q_UNUSED(parent);
    return nullptr;
#endif
}

void LinkLauncher::open(const QUrl& url)
{
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    // Full encoding turns spaces and non-ASCII characters into percent escapes.
    opener.setArguments({url.toString(QUrl::FullyEncoded)});
    LaunchEnvironment::applyTo(opener);
    // The address may carry a token: only its scheme goes to the log.
    if (!opener.startDetached()) qCWarning(lcApp).noquote() << "cannot open a" << url.scheme() << "link";
}
