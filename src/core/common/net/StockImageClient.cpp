/*
 * Asks a stock-image search service for a list of pictures and fetches single pictures, both as
 * asynchronous GETs. A search builds its address with searchAddress and turns the body into at
 * most kPerPage entries with parseHits, while a download takes one address as given and hands back
 * the raw bytes. Both test their address with fetchable before anything is sent and then bind the
 * reply to the caller's context, so an aborted transfer or a status other than 200 reaches `done`
 * as an error.
 */
#include "StockImageClient.h"

#include "common/Json.h"
#include "common/Log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

// A search answer is a small JSON text; anything far larger is not one.
constexpr qint64 kStockListMaxBytes = 4LL * 1024 * 1024;

// Gives 0 when no HTTP answer came, since the attribute is then an invalid QVariant; 0 fails the
// callers' test for 200.
int stockStatus(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Aborts a reply once it has said or sent more than `maxBytes`.
void stockCapWhileReceiving(QNetworkReply* reply, qint64 maxBytes)
{
    // An announced length over the cap ends the transfer before the body has come; `received`
    // catches a body without one, whose total is -1. The abort makes the reply finish with an
    // error, so the caller's callback still runs.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes) reply->abort();
    });
}

QString stockText(const Json& object, const char* key)
{
    // A missing key and a value that is not a string both give a null QString, so get() is not
    // reached with a type that would make it throw.
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

} // namespace

HttpStockImageClient::HttpStockImageClient(QString searchUrl, QString key, QNetworkAccessManager* network,
                                           FetchTimeouts timeouts)
    : m_searchUrl(std::move(searchUrl)), m_key(std::move(key)), m_network(network), m_timeouts(timeouts)
{
}

QUrl HttpStockImageClient::searchAddress(const QString& searchUrl, const QString& key, const QString& lang,
                                         const std::optional<QString>& keyword)
{
    QUrl url(searchUrl);
    QUrlQuery query;
    // The values are percent-encoded beforehand because QUrlQuery leaves "+" as it is: the keyword
    // "a+b" goes out as "a%2Bb", and an "&" cannot split the query.
    query.addQueryItem(QStringLiteral("key"), QString::fromLatin1(QUrl::toPercentEncoding(key)));
    if (keyword) query.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(*keyword)));
    query.addQueryItem(QStringLiteral("lang"), QString::fromLatin1(QUrl::toPercentEncoding(lang)));
    query.addQueryItem(QStringLiteral("per_page"), QString::number(kPerPage));
    query.addQueryItem(QStringLiteral("safesearch"), QStringLiteral("true"));
    if (!keyword) query.addQueryItem(QStringLiteral("category"), QStringLiteral("education"));
    // This replaces a query that `searchUrl` may already carry.
    url.setQuery(query);
    return url;
}

Expected<QList<StockImage>> HttpStockImageClient::parseHits(const QByteArray& body)
{
    const Json parsed = parseJson(body.toStdString());
    if (parsed.is_discarded() || !parsed.is_object()) return Error{1, QStringLiteral("not a JSON object")};
    const auto hits = parsed.find("hits");
    if (hits == parsed.end() || !hits->is_array()) return Error{1, QStringLiteral("no hits")};
    QList<StockImage> images;
    for (const Json& hit : *hits) {
        // The service may send more than was asked for. Entries that are not objects are skipped
        // without taking a place, so the first ten objects are kept.
        if (images.size() == kPerPage) break;
        if (!hit.is_object()) continue;
        // An object without these addresses is still listed, with null strings; download() then
        // refuses such an address through fetchable.
        images.append({stockText(hit, "webformatURL"), stockText(hit, "largeImageURL")});
    }
    return images;
}

bool HttpStockImageClient::fetchable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void HttpStockImageClient::search(QObject* context, const QString& lang, const std::optional<QString>& keyword,
                                  OnList done)
{
    const QUrl address = searchAddress(m_searchUrl, m_key, lang, keyword);
    // This refusal calls `done` before search() returns, whereas the outcome of a sent request
    // comes later from the event loop. Callers must be ready for both.
    if (!fetchable(address)) {
        done(Error{1, QStringLiteral("the stock image address is not http(s)")});
        return;
    }
    QNetworkReply* reply = m_network->get(QNetworkRequest(address));
    ReplyUtil::bindToContext(reply, context);
    ReplyUtil::applyTimeouts(reply, m_timeouts);
    stockCapWhileReceiving(reply, kStockListMaxBytes);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        reply->deleteLater();
        const int status = stockStatus(reply);
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            // The address carries the key: only the status is logged.
            qCWarning(lcNet) << "stock image search failed, status" << status << reply->error();
            done(Error{1, QStringLiteral("stock image search failed")});
            return;
        }
        bool tooLarge = false;
        const QByteArray body = ReplyUtil::readCapped(reply, kStockListMaxBytes, &tooLarge);
        done(parseHits(body));
    });
}

void HttpStockImageClient::download(QObject* context, const QString& url, qint64 maxBytes, OnBytes done)
{
    const QUrl address(url);
    if (!fetchable(address)) {
        done(Error{1, QStringLiteral("not an http(s) picture")});
        return;
    }
    QNetworkReply* reply = m_network->get(QNetworkRequest(address));
    ReplyUtil::bindToContext(reply, context);
    ReplyUtil::applyTimeouts(reply, m_timeouts);
    stockCapWhileReceiving(reply, maxBytes);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, maxBytes, done = std::move(done)] {
        reply->deleteLater();
        const int status = stockStatus(reply);
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            qCWarning(lcNet) << "stock picture download failed, status" << status << reply->error();
            done(Error{1, QStringLiteral("download failed")});
            return;
        }
        bool tooLarge = false;
        QByteArray bytes = ReplyUtil::readCapped(reply, maxBytes, &tooLarge);
        // An empty body counts as a failure even with status 200, so a caller that gets bytes has
        // at least one.
        if (tooLarge || bytes.isEmpty()) {
            done(Error{1, QStringLiteral("picture too large or empty")});
            return;
        }
        done(bytes);
    });
}
