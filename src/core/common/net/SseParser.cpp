#include "SseParser.h"

namespace {

// An error body is small; the whole stream is kept only until it shows itself to be events.
constexpr qsizetype kMaxWholeBody = 1024 * 1024;

} // namespace

void SseParser::feed(const QByteArray& chunk)
{
    if (m_finished) return;
    if (!m_sawData && m_whole.size() < kMaxWholeBody) m_whole += chunk;
    m_pending += chunk;
    // A "\n" byte never occurs inside a multi-byte UTF-8 character, so cutting bytes at it is safe.
    qsizetype newline;
    while ((newline = m_pending.indexOf('\n')) >= 0) {
        QByteArray bytes = m_pending.left(newline);
        m_pending.remove(0, newline + 1);
        line(std::move(bytes));
    }
}

void SseParser::line(QByteArray bytes)
{
    if (bytes.endsWith('\r')) bytes.chop(1);
    if (!bytes.startsWith("data:")) return;
    m_sawData = true;
    m_whole.clear();
    const QByteArray data = bytes.mid(5).trimmed();
    if (data == "[DONE]") {
        m_sawDone = true;
        m_onData(Json{{"stop", 1}});
        return;
    }
    Json event = parseJson(data);
    if (!event.is_discarded() && event.is_object()) m_onData(event);
}

void SseParser::finish()
{
    if (m_finished) return;
    if (!m_pending.isEmpty()) {
        QByteArray last = m_pending;
        m_pending.clear();
        line(std::move(last));
    }
    m_finished = true;
    if (m_sawData) return;
    Json whole = parseJson(m_whole);
    if (!whole.is_discarded() && whole.is_object()) m_onData(whole);
}
