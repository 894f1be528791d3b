/*
 * Passes calls both ways between the application and its host: early calls from the host are
 * queued and replayed in order, calls to an absent host are logged and dropped.
 */
#include "MethodChannel.h"

#include "Log.h"

void MethodChannel::setMethodCallHandler(Handler handler)
{
    m_handler = std::move(handler);
    if (!m_handler) return;
    // The queue is emptied before the replay, so no call is delivered twice.
    const auto pending = std::exchange(m_pending, {});
    for (const auto& [method, argument] : pending)
        m_handler(method, argument);
}

void MethodChannel::receive(const QString& method, const QVariant& argument)
{
    if (m_handler) {
        m_handler(method, argument);
        return;
    }
    // A full queue keeps its oldest 64 calls and refuses the newcomer.
    if (m_pending.size() >= kMaxPending) {
        qCWarning(lcApp) << "channel" << m_name << "dropped a call before the application was ready:" << method;
        return;
    }
    m_pending.append({method, argument});
}

void MethodChannel::invokeMethod(const QString& method, const QVariant& argument)
{
    if (!m_host) {
        qCInfo(lcApp) << "channel" << m_name << "has no host for" << method;
        return;
    }
    m_host(method, argument);
}
