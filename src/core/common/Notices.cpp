/*
 * Routes notices through one process-wide pointer that starts at a logging fallback and is never
 * null, so current() can always be dereferenced.
 */
#include "Notices.h"

#include "Log.h"

#include <atomic>

namespace {

class LoggingNotices : public Notices
{
public:
    void toast(const QString& text) override { qCInfo(lcApp) << "toast:" << text; }
    void loadingStatus(const QString& text) override { qCInfo(lcApp) << "loading:" << text; }
    void progress(const QString& status, double fraction) override
    {
        qCInfo(lcApp) << "progress:" << status << fraction;
    }
    void success(const QString& text) override { qCInfo(lcApp) << "success:" << text; }
    void error(const QString& text) override { qCWarning(lcApp) << "error:" << text; }
    void dismiss() override {}
};

LoggingNotices g_logging;
// Atomic, so install() and current() may run on different threads. Only the pointer is guarded: an
// installed object must outlive its use.
std::atomic<Notices*> g_current{&g_logging};

} // namespace

Notices& Notices::current()
{
    return *g_current.load();
}

void Notices::install(Notices* notices)
{
    g_current.store(notices ? notices : &g_logging);
}
