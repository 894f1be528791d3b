/*
 * Holds the service's base URL and two network clients, each created on first use and then shared
 * through the single instance. Time-outs are applied in two halves: prepare() must run on the
 * request before it is sent, applyTimeouts() on the reply that sending returns. The first limits
 * silence during the transfer, the second the wait for a connection.
 */
#include "DioManager.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// The environment's proxy for outside hosts; loopback always goes direct.
class EnvironmentProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.peerHostName();
        // A host name that is not an IP literal gives a null address, which is not loopback, so
        // "localhost" needs its own comparison below.
        const QHostAddress address(host);
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || address.isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

} // namespace

DioManager::DioManager(QObject* parent) : QObject(parent) {}

DioManager& DioManager::getInstance()
{
    static DioManager* instance = new DioManager();
    return *instance;
}

void DioManager::setBaseUrl(const QString& baseUrl)
{
    QString text = baseUrl.trimmed();
    if (text.isEmpty()) {
        m_baseUrl = QUrl();
        return;
    }
    if (!text.endsWith(QLatin1Char('/'))) text += QLatin1Char('/');
    m_baseUrl = QUrl(text, QUrl::StrictMode);
}

QNetworkAccessManager& DioManager::mainClient()
{
    if (!m_main) {
        m_main = new QNetworkAccessManager(this);
        // The access manager takes ownership of the factory.
        m_main->setProxyFactory(new EnvironmentProxyFactory());
    }
    return *m_main;
}

QNetworkAccessManager& DioManager::plainClient()
{
    if (!m_plain) {
        m_plain = new QNetworkAccessManager(this);
        m_plain->setProxy(QNetworkProxy::NoProxy);
    }
    return *m_plain;
}

void DioManager::prepare(QNetworkRequest& request, const ClientConfig& config)
{
    request.setTransferTimeout(config.receiveTimeoutMs);
}

void DioManager::applyTimeouts(QNetworkReply* reply, const ClientConfig& config)
{
    auto* connectTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    QObject::connect(connectTimer, &QTimer::timeout, reply, [reply] {
        if (reply->isRunning()) reply->abort();
    });
    // Any sign that the connection is up ends the connect wait.
    auto stop = [connectTimer] { connectTimer->stop(); };
    QObject::connect(reply, &QNetworkReply::requestSent, connectTimer, stop);
    // A progress report of zero bytes proves no connection, so only a positive count ends the
    // wait.
    QObject::connect(reply, &QNetworkReply::uploadProgress, connectTimer, [connectTimer](qint64 sent, qint64) {
        if (sent > 0) connectTimer->stop();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, connectTimer, stop);
    QObject::connect(reply, &QNetworkReply::finished, connectTimer, stop);
    connectTimer->start(config.connectTimeoutMs);
}
