#include "CardSchemeHandler.h"

#include "CardUrlScheme.h"
#include "WebEnvironment.h"
#include "common/Log.h"
#include "service/CardFiles.h"
#include "service/CardInlineCode.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestJob>

namespace {

const QString kViewKey = QStringLiteral("view");
const QString kStorageKey = QStringLiteral("storage");
// Larger pages among the media files are not framed.
constexpr qint64 kMaxFramedPageBytes = 8 * 1024 * 1024;

// The hash sources of `codes`, each once, separated by spaces.
QString hashSources(const QStringList& codes)
{
    QStringList sources;
    for (const QString& code : codes) {
        const QString source = CardInlineCode::hashSource(code);
        if (!sources.contains(source)) sources.append(source);
    }
    return sources.join(QLatin1Char(' '));
}

QString cardPagePolicy(const QString& html)
{
    // Templates and fields run the scripts and inline handlers the card's HTML carries, and show
    // pictures, sounds, videos, fonts and styles from the web. What the page allows out: those media
    // requests (whose addresses a script can choose, so a field can still tell a web server that the
    // card was shown, and what it holds); what it refuses: a script connection, a form, a frame or a
    // script of its own from outside the card scheme. Inline scripts and handlers run by the hashes of
    // the ones the HTML carries, so that no text a script puts together later becomes code: not by
    // eval, Function or a timer given a string, not as a script element or handler it adds, and not
    // as a javascript: address, which the engine runs without asking the page object. A script from
    // a file runs only from the card scheme; the request filter refuses any script from the web.
    // Workers are refused because their own fetches would escape this policy.
    const CardInlineCode::Code code = CardInlineCode::read(html);
    const QString handlers = hashSources(code.handlers);
    return QStringLiteral("default-src 'none'; "
                          "script-src 'self' morvane-card: %1; script-src-attr %2; "
                          "style-src 'self' morvane-card: http: https: data: 'unsafe-inline'; "
                          "img-src 'self' morvane-card: http: https: data: blob:; "
                          "media-src 'self' morvane-card: http: https: data: blob:; "
                          "font-src 'self' morvane-card: http: https: data:; "
                          "connect-src morvane-card:; frame-src morvane-card:; child-src morvane-card:; "
                          "worker-src 'none'; object-src 'none'; form-action morvane-card:")
        .arg(hashSources(code.scripts),
             handlers.isEmpty() ? QStringLiteral("'none'") : QStringLiteral("'unsafe-hashes' ") + handlers);
}

// `html` under the card pages' policy, ahead of anything of its own.
QByteArray underCardPolicy(const QString& html)
{
    return CardUrlScheme::withPolicy(html.toUtf8(), cardPagePolicy(html));
}

// Every document the scheme serves is sandboxed without a shared origin: it gets an opaque origin of its
// own, and so does every document that later loads into any of its frames (inline source, blank pages,
// pages of the media files, reloads), since frames inherit the sandbox. No script can then reach another
// document's globals, so none can win a race against the guard in a document that a frame just loaded.
// Scripts, forms, dialogs and links that open the browser keep working.
constexpr const char* kPageSandbox = "sandbox allow-scripts allow-forms allow-modals allow-popups allow-pointer-lock";

// Replies with an HTML document of `html` (UTF-8), sandboxed.
void replyPage(QWebEngineUrlRequestJob* job, QByteArray html)
{
    // This engine's jobs take no response headers, but copy a content type's charset into the header
    // block as it stands: the sandbox rides there as a line of its own. The charset then names no
    // encoding, so a byte order mark tells the parser the text is UTF-8.
    static const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");
    if (!html.startsWith(bom)) html.prepend(bom);
    auto* buffer = new QBuffer(job);
    buffer->setData(html);
    buffer->open(QIODevice::ReadOnly);
    job->reply(QByteArrayLiteral("text/html; charset=utf-8\nContent-Security-Policy: ") + kPageSandbox, buffer);
}

bool isPageFile(const QString& path)
{
    return path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

} // namespace

CardSchemeHandler& CardSchemeHandler::instance()
{
    // Lives as long as the application, like the profile it serves.
    static QPointer<CardSchemeHandler> handler;
    if (!handler) handler = new CardSchemeHandler(QCoreApplication::instance());
    return *handler;
}

QWebEngineProfile* CardSchemeHandler::cardProfile()
{
    QWebEngineProfile* profile = WebEnvironment::instance().profile();
    const QByteArray scheme(CardUrlScheme::kName);
    if (profile->urlSchemeHandler(scheme) != &instance()) profile->installUrlSchemeHandler(scheme, &instance());
    return profile;
}

QUrl CardSchemeHandler::publishPage(const QString& viewKey, const QString& html)
{
    m_pages.insert(viewKey, underCardPolicy(html));
    QUrl url;
    url.setScheme(QString::fromLatin1(CardUrlScheme::kName));
    url.setPath(QLatin1Char('/') + QString::fromLatin1(kPageName));
    QUrlQuery query;
    query.addQueryItem(kViewKey, viewKey);
    query.addQueryItem(QStringLiteral("fill"), QString::number(++m_published));
    url.setQuery(query);
    return url;
}

void CardSchemeHandler::removePage(const QString& viewKey)
{
    m_pages.remove(viewKey);
    m_storage.remove(viewKey);
}

void CardSchemeHandler::setStorageSource(const QString& viewKey, std::function<QByteArray()> source)
{
    m_storage.insert(viewKey, std::move(source));
}

void CardSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    if (job->requestMethod() != QByteArrayLiteral("GET")) return job->fail(QWebEngineUrlRequestJob::RequestDenied);
    const QUrl url = job->requestUrl();
    QString raw = url.path(QUrl::FullyEncoded);
    if (!raw.startsWith(QLatin1Char('/'))) return job->fail(QWebEngineUrlRequestJob::RequestDenied);
    // Decoded once, after the browser normalised the path: "%2e%2e" or "..%2f" arrive here as "..".
    const QString name = QUrl::fromPercentEncoding(raw.mid(1).toUtf8());

    if (name == QLatin1String(kPageName)) {
        const QUrlQuery query(url);
        if (query.hasQueryItem(kStorageKey)) {
            const auto source = m_storage.constFind(query.queryItemValue(kStorageKey));
            if (source == m_storage.cend()) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            auto* buffer = new QBuffer(job);
            buffer->setData((*source)());
            buffer->open(QIODevice::ReadOnly);
            return job->reply(QByteArrayLiteral("application/json"), buffer);
        }
        const auto page = m_pages.constFind(QUrlQuery(url).queryItemValue(kViewKey));
        if (page == m_pages.cend()) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return replyPage(job, *page);
    }

    const std::optional<QString> path = CardFiles::resolve(m_root, name);
    if (!path) return job->fail(QWebEngineUrlRequestJob::RequestDenied);
    auto* file = new QFile(*path, job);
    if (!QFileInfo(*path).isFile() || !file->open(QIODevice::ReadOnly))
        return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    if (isPageFile(*path)) {
        // A page among the media files, framed by a card, is the card's own HTML: it runs under the same
        // policy, or its frame would hand the card a document where anything goes.
        if (file->size() > kMaxFramedPageBytes) return job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return replyPage(job, underCardPolicy(QString::fromUtf8(file->readAll())));
    }
    const QByteArray type = QMimeDatabase().mimeTypeForFile(*path, QMimeDatabase::MatchExtension).name().toUtf8();
    job->reply(type, file);
}

bool CardRequestFilter::allows(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String(CardUrlScheme::kName))
        return url.host().isEmpty() && !url.path().startsWith(QLatin1String("//"));
    return scheme == QLatin1String("data") || scheme == QLatin1String("blob") || scheme == QLatin1String("http") ||
           scheme == QLatin1String("https");
}

bool CardRequestFilter::allows(const QUrl& url, QWebEngineUrlRequestInfo::ResourceType type)
{
    if (!allows(url)) return false;
    // A frame shows a page of the card scheme, which the scheme serves under the card pages' policy;
    // a picture or another document shown as a frame's document (an SVG runs scripts) would escape it.
    if (type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame)
        return url.scheme() == QLatin1String(CardUrlScheme::kName) && isPageFile(url.path());
    // Code runs only from the card itself: a script, module or worker from the web is refused whatever
    // the page's policy says.
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
    case QWebEngineUrlRequestInfo::ResourceTypeWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeSharedWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeServiceWorker:
    case QWebEngineUrlRequestInfo::ResourceTypePluginResource:
    case QWebEngineUrlRequestInfo::ResourceTypeObject:
        return url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https");
    default:
        return true;
    }
}

void CardRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (allows(info.requestUrl(), info.resourceType())) return;
    qCDebug(lcApp).noquote() << "card page request blocked:" << info.requestUrl().toString().left(200);
    info.block(true);
}
