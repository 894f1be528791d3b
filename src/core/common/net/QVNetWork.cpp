/*
 * Sends a chat prompt to the AI platform and turns the streamed reply into callbacks.
 * chatCompletion() checks the credentials, signs a token and hands the body from chatBody() to
 * subscribe2(), which posts it and feeds the arriving bytes to one SseParser per request. The
 * reply's handlers are tied to the ChatStream, so cancelling or destroying it cuts them off.
 */
#include "QVNetWork.h"

#include "AiToken.h"
#include "DioManager.h"
#include "SseParser.h"
#include "common/Log.h"
#include "common/Notices.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

ChatStream::ChatStream(QObject* parent) : QObject(parent), m_client(new QNetworkAccessManager(this))
{
    m_client->setProxy(QNetworkProxy::NoProxy);
}

ChatStream::~ChatStream()
{
    cancel();
}

void ChatStream::cancel()
{
    if (m_reply) {
        // Disconnecting comes first because abort() emits finished at once, which would otherwise
        // run the handler in subscribe2() and report an error for a deliberate cancel.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
}

Json QVNetWork::chatBody(const QString& prompt, bool stream)
{
    Json body = Json::object();
    body["model"] = kModel;
    body["messages"] = Json::array({Json{{"role", "user"}, {"content", prompt.toStdString()}}});
    body["content"] = prompt.toStdString();
    body["stream"] = stream;
    return body;
}

ChatStream* QVNetWork::subscribe2(QObject* context, const QUrl& endpoint, const QMap<QString, QString>& headers,
                                  const Json& body, OnData onData, OnError onError)
{
    qCInfo(lcNet) << "Subscribing..";
    auto* stream = new ChatStream(context);
    if (!endpoint.isValid() || endpoint.scheme().isEmpty()) {
        qCWarning(lcNet) << "Caught an endpoint without a scheme";
        // Queued, so the caller has the returned stream in hand before onError runs; if the stream
        // is destroyed first, the call is dropped.
        QMetaObject::invokeMethod(stream, onError, Qt::QueuedConnection);
        return stream;
    }
    QNetworkRequest request(endpoint);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    // Set after the loop, so it replaces any content type given in `headers`, whatever its letter
    // case.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    const ClientConfig& config = DioManager::getInstance().mainConfig;
    // The transfer time-out is part of the request and has to be in place before post().
    DioManager::prepare(request, config);
    QNetworkReply* reply = stream->m_client->post(request, QByteArray::fromStdString(body.dump()));
    DioManager::applyTimeouts(reply, config);
    stream->m_reply = reply;
    qCInfo(lcNet) << "Subscribed!";

    // Shared by the readyRead and finished handlers, because a line split between two chunks must
    // be completed by the same parser.
    auto parser = std::make_shared<SseParser>(onData);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, stream, [reply] {
        qCInfo(lcNet) << "stream status" << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, stream, [reply, parser] { parser->feed(reply->readAll()); });
    QObject::connect(reply, &QNetworkReply::finished, stream, [stream, reply, parser, onError] {
        reply->deleteLater();
        // Cleared before any callback below, so a cancel() made from within one finds no reply to
        // abort.
        stream->m_reply = nullptr;
        // Without an HTTP status the request never got an answer; with one, the body is read whatever
        // the status (an error reply is a JSON object).
        if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
            qCWarning(lcNet) << "Caught" << reply->errorString();
            onError();
            return;
        }
        // Takes in bytes not yet read by a readyRead call; finish() then handles a last line
        // without a line break, and only after that is cutShort() meaningful.
        parser->feed(reply->readAll());
        parser->finish();
        if (parser->cutShort()) {
            qCWarning(lcNet) << "Caught a stream that ended before its answer did";
            onError();
        }
    });
    return stream;
}

ChatStream* QVNetWork::chatCompletion(QObject* context, const AiCredentials& credentials, const QString& prompt,
                                      OnData onData, OnError onError, const Clock& clock)
{
    if (!credentials.complete()) {
        Notices::current().toast(QStringLiteral("AI服务未配置"));
        // The notice shows immediately, but onError waits for the event loop, so it runs after
        // this function has returned nullptr.
        QMetaObject::invokeMethod(context, onError, Qt::QueuedConnection);
        return nullptr;
    }
    QString base = credentials.baseUrl;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl endpoint(base + QString::fromLatin1(kChatPath));
    QMap<QString, QString> headers;
    headers.insert(QStringLiteral("content-type"), QStringLiteral("application/json"));
    headers.insert(QStringLiteral("Authorization"),
                   AiToken::makeAiToken(credentials.keyId, credentials.secret, kTokenLifetimeMs, clock));
    return subscribe2(context, endpoint, headers, chatBody(prompt), std::move(onData), std::move(onError));
}
