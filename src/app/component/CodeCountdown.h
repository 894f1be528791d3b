#pragma once

#include <QObject>
#include <QString>

class Timers;

// The resend countdown of a "get code" button: idle at 60, then one tick a second down to 1, and idle
// again 60 seconds after the press. It runs on the given timers, so tests fire the seconds; it stops
// with its owner (its parent).
class CodeCountdown : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSeconds = 60;

    explicit CodeCountdown(Timers& timers, QObject* parent = nullptr);

    // Seconds left; kSeconds while idle.
    int codeTime() const { return m_codeTime; }
    bool isRunning() const { return m_running; }
    // "获取验证码" (translated) while the count is at 60 (idle, and the first second after a press),
    // otherwise the seconds left and "S".
    QString label() const;

    // Starts the countdown; returns false, and changes nothing, while one runs.
    bool start();
    void stop();

Q_SIGNALS:
    void changed();

private:
    void scheduleTick();

    Timers& m_timers;
    int m_codeTime = kSeconds;
    bool m_running = false;
    // Ticks carry the run they belong to, so that a stopped run's pending tick does nothing.
    quint64 m_run = 0;
};
