/*
 * Answers the editor page's requests from disk. requestStarted decodes the path of the URL,
 * resolve turns it into a file under the root folder, and the file is handed to the job as a
 * device; the entry page alone is read into memory first, so that the policy can be added to it.
 * One handler object is shared through instance(), and editorProfile installs it on the shared
 * profile. While the root is empty, resolve finds nothing and requests are refused, so setRoot has
 * to come before the first load.
 */
#include "EditorSchemeHandler.h"

#include "CardUrlScheme.h"
#include "WebEnvironment.h"
#include "common/ZipUtil.h"
#include "service/CardFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>

namespace {

// 4 * 1024 * 1024 = 4194304 bytes, the most that requestStarted reads of the entry page; anything
// beyond is not served.
constexpr qint64 kMaxPageBytes = 4 * 1024 * 1024;
const QString kEntryPage = QStringLiteral("index.html");

// Goes by the file's extension and does not read its content. SVG is listed because the format can
// hold script, so a bare .svg name is refused as well.
bool isScriptOrPage(const QString& path)
{
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    return type.contains(QLatin1String("javascript")) || type.contains(QLatin1String("ecmascript")) ||
           type == QLatin1String("text/html") || type == QLatin1String("application/xhtml+xml") ||
           type == QLatin1String("image/svg+xml");
}

} // namespace

EditorSchemeHandler& EditorSchemeHandler::instance()
{
    // The application object owns the handler and deletes it; the QPointer then turns null and the
    // next call builds a new one.
    static QPointer<EditorSchemeHandler> handler;
    if (!handler) handler = new EditorSchemeHandler(QCoreApplication::instance());
    return *handler;
}

QWebEngineProfile* EditorSchemeHandler::editorProfile()
{
    QWebEngineProfile* profile = WebEnvironment::instance().profile();
    const QByteArray scheme(CardUrlScheme::kEditorName);
    // Skipped when this handler already serves the scheme, so the method can be called again for
    // another view.
    if (profile->urlSchemeHandler(scheme) != &instance()) profile->installUrlSchemeHandler(scheme, &instance());
    return profile;
}

QUrl EditorSchemeHandler::pageUrl()
{
    QUrl url;
    url.setScheme(QString::fromLatin1(CardUrlScheme::kEditorName));
    // At the top, so that the bare media names of the fields resolve beside it.
    url.setPath(QLatin1Char('/') + kEntryPage);
    return url;
}

QString EditorSchemeHandler::contentSecurityPolicy()
{
    // Scripts only from the bundle's files (media names never serve scripts); no inline script, no
    // eval, no frames, no outside connections.
    return QStringLiteral(
        "default-src 'none'; script-src 'self' morvane-editor:; "
        "style-src 'self' morvane-editor: 'unsafe-inline'; img-src 'self' morvane-editor: data: blob:; "
        "media-src 'self' morvane-editor: blob:; font-src 'self' morvane-editor:; "
        "connect-src 'none'; frame-src 'none'; child-src 'none'; worker-src 'none'; "
        "object-src 'none'; form-action 'none'; base-uri 'none'");
}

QByteArray EditorSchemeHandler::withPolicy(const QByteArray& html)
{
    return CardUrlScheme::withPolicy(html, contentSecurityPolicy());
}

std::optional<QString> EditorSchemeHandler::resolve(const QString& name) const
{
    if (m_root.isEmpty()) return std::nullopt;
    // The page's address has no folder but its file does: with the root "/u", "index.html" maps to
    // "/u/editor/index.html".
    if (name == kEntryPage) return QDir(m_root).filePath(QLatin1String(kBundlePrefix) + kEntryPage);
    const QString prefix = QString::fromLatin1(kBundlePrefix);
    if (name.startsWith(prefix)) {
        const QString inner = name.mid(prefix.size());
        if (inner.contains(QLatin1Char('\\')) || !ZipUtil::isSafeEntryName(inner)) return std::nullopt;
        // "a//b.js" splits into "a", "" and "b.js", and the empty part refuses it. A bare
        // "editor/" leaves one empty part and is refused the same way.
        for (const QString& part : inner.split(QLatin1Char('/'))) {
            if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return std::nullopt;
        }
        return QDir(m_root).filePath(prefix + inner);
    }
    auto path = CardFiles::resolve(m_root, name);
    // The check is made on the resolved file, not on the name that was asked for.
    if (!path || isScriptOrPage(*path)) return std::nullopt;
    return path;
}

void EditorSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    if (job->requestMethod() != QByteArrayLiteral("GET")) return job->fail(QWebEngineUrlRequestJob::RequestDenied);
    const QString raw = job->requestUrl().path(QUrl::FullyEncoded);
    if (!raw.startsWith(QLatin1Char('/'))) return job->fail(QWebEngineUrlRequestJob::RequestDenied);
    // Decoded exactly once and before resolve, so the rules there see the text the file path is
    // built from: "/a%2520b.png" becomes "a%20b.png".
    const QString name = QUrl::fromPercentEncoding(raw.mid(1).toUtf8());
    const std::optional<QString> path = resolve(name);
    if (!path) return job->fail(QWebEngineUrlRequestJob::RequestDenied);

    if (name == kEntryPage) {
        QFile page(*path);
        if (!page.open(QIODevice::ReadOnly)) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        // Qt reads the device after this method has returned, so the job owns it and deletes it
        // along with itself. The same holds for the QFile below.
        auto* buffer = new QBuffer(job);
        buffer->setData(withPolicy(page.read(kMaxPageBytes)));
        buffer->open(QIODevice::ReadOnly);
        return job->reply(QByteArrayLiteral("text/html"), buffer);
    }
    auto* file = new QFile(*path, job);
    if (!QFileInfo(*path).isFile() || !file->open(QIODevice::ReadOnly))
        return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    const QByteArray type = QMimeDatabase().mimeTypeForFile(*path, QMimeDatabase::MatchExtension).name().toUtf8();
    job->reply(type, file);
}
