#include "CodeCountdown.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/Timers.h"
#include "common/Translate.h"

CodeCountdown::CodeCountdown(Timers& timers, QObject* parent) : QObject(parent), m_timers(timers) {}

QString CodeCountdown::label() const
{
    if (m_codeTime == kSeconds) return App::changeLangeString(this, QStringLiteral("获取验证码"));
    // The Chinese and English screens count "59S"; a language with a table of its own writes its seconds.
    if (!InterfaceLanguage::hasOwnTable(AppState::instance().languageCode))
        return QString::number(m_codeTime) + QLatin1Char('S');
    return t(this, "%1秒").arg(m_codeTime);
}

bool CodeCountdown::start()
{
    if (m_running) return false;
    m_running = true;
    m_codeTime = kSeconds;
    ++m_run;
    scheduleTick();
    return true;
}

void CodeCountdown::stop()
{
    if (!m_running) return;
    m_running = false;
    m_codeTime = kSeconds;
    ++m_run;
    Q_EMIT changed();
}

void CodeCountdown::scheduleTick()
{
    const quint64 run = m_run;
    m_timers.singleShot(1000, this, [this, run] {
        if (run != m_run || !m_running) return;
        --m_codeTime;
        if (m_codeTime <= 0) {
            stop();
            return;
        }
        Q_EMIT changed();
        scheduleTick();
    });
}
