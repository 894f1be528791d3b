#pragma once

#include <QByteArray>
#include <QtGlobal>

class QNetworkReply;
class QObject;

// Waits of one fetch to an outside service: until the request is on the wire, and for the whole
// exchange. A stalled peer then ends in a failure instead of a fetch that never returns.
struct FetchTimeouts
{
    int connectMs = 15000;
    int totalMs = 60000;
};

namespace ReplyUtil {

// Keeps the reply alive only as long as `context`: a context that goes away aborts it, and none of
// its callbacks connected to the context runs any more.
void bindToContext(QNetworkReply* reply, QObject* context);
// Aborts the reply when it is not on the wire within the connect wait or not finished by the deadline.
void applyTimeouts(QNetworkReply* reply, const FetchTimeouts& timeouts);
// The reply's body; empty, with `tooLarge` set, when it holds more than `maxBytes`.
QByteArray readCapped(QNetworkReply* reply, qint64 maxBytes, bool* tooLarge);

} // namespace ReplyUtil
