#include "CardSchemeHandler.h"

#include "CardUrlScheme.h"
#include "WebEnvironment.h"
#include "common/Log.h"
#include "service/CardFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QUuid>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestJob>

namespace {

const QString kViewKey = QStringLiteral("view");

QString cardPagePolicy(const QString& nonce)
{
    // Templates and fields run the scripts and inline handlers the card's HTML carries, and show
    // pictures, sounds, videos, fonts and styles from the web. What the page allows out: those media
    // requests (whose addresses a script can choose, so a field can still tell a web server that the
    // card was shown, and what it holds); what it refuses: a script connection, a form, a frame or a
    // script of its own from outside the card scheme. Script elements run by the page's nonce, so
    // that a javascript: address, which the engine runs without asking the page object, never runs;
    // without 'strict-dynamic' a script they add runs only from the card scheme, and the request
    // filter refuses any script from the web, nonce or not. Workers are refused because their own
    // fetches would escape this policy.
    return QStringLiteral("default-src 'none'; "
                          "script-src 'nonce-%1' 'self' morvane-card: 'unsafe-eval'; script-src-attr 'unsafe-inline'; "
                          "style-src 'self' morvane-card: http: https: data: 'unsafe-inline'; "
                          "img-src 'self' morvane-card: http: https: data: blob:; "
                          "media-src 'self' morvane-card: http: https: data: blob:; "
                          "font-src 'self' morvane-card: http: https: data:; "
                          "connect-src morvane-card:; frame-src morvane-card:; child-src morvane-card:; "
                          "worker-src 'none'; object-src 'none'; form-action morvane-card:")
        .arg(nonce);
}

// `html` with the nonce on every script element.
QString withCardScriptNonce(const QString& html, const QString& nonce)
{
    // Unquoted, so that a "<script" inside a script's own string literal stays valid JavaScript.
    static const QRegularExpression scriptTag(QStringLiteral("<script(?=[\\s/>])"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString out = html;
    return out.replace(scriptTag, QStringLiteral("<script nonce=%1 ").arg(nonce));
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
    const QString nonce = QUuid::createUuid().toString(QUuid::Id128);
    const QString policy = cardPagePolicy(nonce);
    const QByteArray bytes = withCardScriptNonce(html, nonce).toUtf8();
    // A page without a head still gets the policy before anything of its own.
    m_pages.insert(viewKey,
                   CardUrlScheme::withPolicy(bytes, policy).value_or(CardUrlScheme::policyElement(policy) + bytes));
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
        const auto page = m_pages.constFind(QUrlQuery(url).queryItemValue(kViewKey));
        if (page == m_pages.cend()) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        auto* buffer = new QBuffer(job);
        buffer->setData(*page);
        buffer->open(QIODevice::ReadOnly);
        return job->reply(QByteArrayLiteral("text/html"), buffer);
    }

    const std::optional<QString> path = CardFiles::resolve(m_root, name);
    if (!path) return job->fail(QWebEngineUrlRequestJob::RequestDenied);
    auto* file = new QFile(*path, job);
    if (!QFileInfo(*path).isFile() || !file->open(QIODevice::ReadOnly))
        return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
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
    // Code runs only from the card itself: a script, module or worker from the web is refused even with
    // the page's nonce, which a field's script can read and copy.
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
