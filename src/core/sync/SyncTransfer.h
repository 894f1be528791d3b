#pragma once

#include "common/Json.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>

class QObject;

// The sync's own HTTP clients for the bodies too large for the request layer: a streamed multipart
// upload and a POST whose reply is streamed to a file. Both send the request layer's headers, and
// call back only while `context` is alive.
namespace SyncTransfer {

// A whole reply of the pull is capped; so is the sum of one pull's replies.
inline constexpr qint64 kMaxReplyBytes = 1LL << 30;
inline constexpr qint64 kMaxPullBytes = 2LL << 30;

using Fields = QList<std::pair<QByteArray, QByteArray>>;
// bytes sent, bytes in total
using OnProgress = std::function<void(qint64, qint64)>;

// Posts `filePath` as the part "file" (application/octet-stream, named by its last path part) with
// one text part per field; the file is read as it is sent. onDone gets the decoded reply, or nothing
// after a failure (no connection, a time-out, an HTTP status outside 200–299, a body that is not JSON).
void postFile(QObject* context, const QUrl& url, const QString& filePath, const Fields& fields, OnProgress onProgress,
              std::function<void(std::optional<Json>)> onDone);

struct Fetched
{
    bool transportOk = false;
    bool tooLarge = false;
    int httpStatus = 0;
    qint64 bytes = 0;
    QString error;
};

// Posts `body` as JSON and writes the reply body into `target`, failing once it passes `maxBytes`. The
// call only reads on the service, so a busy reply (503) is repeated after its Retry-After, a few times,
// within `deadline`.
void postToFile(QObject* context, const QUrl& url, const Json& body, const QString& target, qint64 maxBytes,
                QDeadlineTimer deadline, std::function<void(const Fetched&)> onDone);

} // namespace SyncTransfer
