#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QtGlobal>

#include <optional>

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
// For a finished reply of HTTP 503 (the service busy: the request was not taken), the wait before an
// idempotent call asks again, from its Retry-After (1 s when it names none; at most 10 s). nullopt for
// any other reply.
std::optional<int> busyRetryDelayMs(QNetworkReply* reply);

// The repeats left to one call that changes nothing, while the service answers it busy: a few, each
// after the reply's Retry-After, and none whose wait would end past the deadline of the work the call
// belongs to (a sync). A default one allows none.
class BusyRepeats
{
public:
    static constexpr int kMaxRepeats = 4;

    BusyRepeats() = default;
    explicit BusyRepeats(QDeadlineTimer deadline, int repeats = kMaxRepeats);

    // For a finished reply: the wait before the next repeat, which it counts; nullopt when the reply is
    // not busy, no repeat is left or the wait would pass the deadline.
    std::optional<int> next(QNetworkReply* reply);

private:
    int m_left = 0;
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
};

} // namespace ReplyUtil
