/*
 * Helpers for the life of a single network reply: tying it to a context, limiting its time and
 * size, and deciding whether a busy answer is worth repeating. The binding and time-outs are set
 * while the reply runs; the body and the retry delay are read from it afterwards. BusyRepeats
 * keeps the count across the successive replies of one call.
 */
#include "ReplyUtil.h"

#include "DioManager.h"
#include "common/Log.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace ReplyUtil {

void bindToContext(QNetworkReply* reply, QObject* context)
{
    QPointer<QNetworkReply> guarded(reply);
    QObject::connect(context, &QObject::destroyed, reply, [guarded, context] {
        if (guarded) {
            // The context is still mid-destruction here: cut its callbacks before abort() emits finished.
            QObject::disconnect(guarded, nullptr, context, nullptr);
            guarded->abort();
            guarded->deleteLater();
        }
    });
}

void applyTimeouts(QNetworkReply* reply, const FetchTimeouts& timeouts)
{
    // Only the connect wait of this config is used there. The total is enforced by the timer
    // below, which arriving data does not extend.
    DioManager::applyTimeouts(reply, ClientConfig{timeouts.connectMs, timeouts.totalMs});
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
        if (reply->isRunning()) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    deadline->start(timeouts.totalMs);
}

QByteArray readCapped(QNetworkReply* reply, qint64 maxBytes, bool* tooLarge)
{
    *tooLarge = false;
    if (!reply->isOpen()) return {};
    // One byte beyond the cap tells a full body from an oversized one: with a cap of 100, reading
    // 101 bytes means too large, while exactly 100 is accepted.
    QByteArray bytes = reply->read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        *tooLarge = true;
        return {};
    }
    return bytes;
}

std::optional<int> busyRetryDelayMs(QNetworkReply* reply)
{
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 503) return std::nullopt;
    bool number = false;
    const int seconds = reply->rawHeader("Retry-After").trimmed().toInt(&number);
    if (!number || seconds < 0) return 1000;
    // Capped before multiplying, so a huge value cannot overflow: 3 gives 3000 ms, 30 gives 10000
    // ms.
    return std::min(seconds, 10) * 1000;
}

BusyRepeats::BusyRepeats(QDeadlineTimer deadline, int repeats) : m_left(repeats), m_deadline(deadline) {}

std::optional<int> BusyRepeats::next(QNetworkReply* reply)
{
    if (m_left <= 0) return std::nullopt;
    const std::optional<int> delay = busyRetryDelayMs(reply);
    if (!delay) return std::nullopt;
    // A deadline that never expires reports -1 as its remaining time, which every delay would
    // exceed, hence the separate test.
    if (!m_deadline.isForever() && *delay > m_deadline.remainingTime()) {
        qCInfo(lcNet) << "service busy past the deadline: not asked again";
        m_left = 0;
        return std::nullopt;
    }
    --m_left;
    return delay;
}

} // namespace ReplyUtil
