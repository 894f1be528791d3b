#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Time-outs of one kind of client: connect lasts until the request is on the wire, receive is the
// longest wait for reply data.
struct ClientConfig
{
    int connectTimeoutMs;
    int receiveTimeoutMs;
};

// The clients that talk to the service: the main one for JSON requests (environment proxy, never for
// loopback) and a plain one for uploads and downloads. One instance, on the UI thread.
class DioManager : public QObject
{
    Q_OBJECT
public:
    static DioManager& getInstance();

    // The service's base URL (a setting); normalised to end with "/". Empty turns the service off.
    void setBaseUrl(const QString& baseUrl);
    const QUrl& baseUrl() const { return m_baseUrl; }

    ClientConfig mainConfig{65000, 600000};
    ClientConfig downloadConfig{30000, 60000};
    ClientConfig uploadConfig{15000, 260000};

    QNetworkAccessManager& mainClient();
    QNetworkAccessManager& plainClient();

    // Applies the receive time-out and aborts the reply when it has not reached the wire within the
    // connect time-out.
    static void applyTimeouts(QNetworkReply* reply, const ClientConfig& config);
    static void prepare(QNetworkRequest& request, const ClientConfig& config);

    // A download is running (at most one at a time in the application).
    bool downloadRunning = false;

private:
    explicit DioManager(QObject* parent = nullptr);

    QUrl m_baseUrl;
    QNetworkAccessManager* m_main = nullptr;
    QNetworkAccessManager* m_plain = nullptr;
};
