/*
 * Collects Qt log messages of one category, or of all when it is empty, by installing a
 * process-wide handler that finds the current capture through a global pointer, which holds one at
 * a time.
 */
#include "LogCapture.h"

#include <atomic>

namespace {
std::atomic<LogCapture*> g_capture{nullptr};
}

LogCapture::LogCapture(const char* category) : m_category(category)
{
    g_capture = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    g_capture = nullptr;
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LogCapture* self = g_capture.load();
    if (!self) return;
    if (self->m_category.isEmpty() || (context.category && self->m_category == context.category)) {
        QMutexLocker lock(&self->m_mutex);
        self->m_lines.append(message);
    }
    // Captured or not, the message goes on to the earlier handler, after the lock is released.
    if (self->m_previous) self->m_previous(type, context, message);
}
