#pragma once

#include "common/Expected.h"
#include "common/net/ReplyUtil.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QObject;

// One picture of a stock-image search answer.
struct StockImage
{
    QString webformatURL;  // the preview
    QString largeImageURL; // the full picture
};

// The outside stock-image search service. Answers reach `context` only while it lives; a context that
// goes away drops its requests.
class StockImageClient
{
public:
    using OnList = std::function<void(const Expected<QList<StockImage>>&)>;
    using OnBytes = std::function<void(const Expected<QByteArray>&)>;

    static constexpr int kPerPage = 10;
    static constexpr qint64 kMaxImageBytes = 20LL * 1024 * 1024;

    virtual ~StockImageClient() = default;
    // The default list (category "education") when `keyword` is nullopt, else a keyword search.
    virtual void search(QObject* context, const QString& lang, const std::optional<QString>& keyword, OnList done) = 0;
    // The picture at `url` (http or https only), at most `maxBytes`.
    virtual void download(QObject* context, const QString& url, qint64 maxBytes, OnBytes done) = 0;
};

// The service over HTTP: GET `searchUrl` with the key, the language, ten results and safe search.
class HttpStockImageClient : public StockImageClient
{
public:
    HttpStockImageClient(QString searchUrl, QString key, QNetworkAccessManager* network, FetchTimeouts timeouts = {});

    void search(QObject* context, const QString& lang, const std::optional<QString>& keyword, OnList done) override;
    void download(QObject* context, const QString& url, qint64 maxBytes, OnBytes done) override;

    // The search address with its query; it carries the key, so it is never logged.
    static QUrl searchAddress(const QString& searchUrl, const QString& key, const QString& lang,
                              const std::optional<QString>& keyword);
    static Expected<QList<StockImage>> parseHits(const QByteArray& body);
    static bool fetchable(const QUrl& url);

private:
    QString m_searchUrl;
    QString m_key;
    QNetworkAccessManager* m_network;
    FetchTimeouts m_timeouts;
};
