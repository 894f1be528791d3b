#pragma once

#include "AiToken.h"
#include "common/Clock.h"
#include "common/Json.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// One running streamed answer. It belongs to the caller's context: when that closes, the stream is
// aborted and no callback runs any more.
class ChatStream : public QObject
{
    Q_OBJECT
public:
    explicit ChatStream(QObject* parent);
    ~ChatStream() override;
    void cancel();

private:
    friend class QVNetWork;
    QNetworkAccessManager* m_client;
    QPointer<QNetworkReply> m_reply;
};

// The streamed chat request to the outside AI platform.
class QVNetWork
{
public:
    using OnData = std::function<void(const Json&)>;
    using OnError = std::function<void()>;

    static constexpr const char* kChatPath = "/api/paas/v4/chat/completions";
    static constexpr const char* kModel = "glm-4-flashx";
    static constexpr qint64 kTokenLifetimeMs = 600000;

    // POSTs `body` as JSON to `endpoint` with `headers` and hands each event to onData in arrival
    // order ({"stop": 1} at the end); onError once when the request cannot be made or answered, or
    // when the events stop before the end of the answer.
    static ChatStream* subscribe2(QObject* context, const QUrl& endpoint, const QMap<QString, QString>& headers,
                                  const Json& body, OnData onData, OnError onError);

    // The request both AI helpers make: the body for `prompt` and a fresh token. Without credentials
    // it shows one notice and calls onError at once, sending nothing (returns nullptr).
    static ChatStream* chatCompletion(QObject* context, const AiCredentials& credentials, const QString& prompt,
                                      OnData onData, OnError onError, const Clock& clock);

    // The chat request's body; the memory aid streams its answer, the card page takes it whole.
    static Json chatBody(const QString& prompt, bool stream = true);
};
