#pragma once

#include <QString>

// The application object's logger: one console line per entry, led by the level's name padded to one
// width so that the messages line up.
class AppLogger
{
public:
    enum class Level { Debug, Trace, Fatal, Info, Warning, Error };

    void log(Level level, const QString& message) const;
    void d(const QString& message) const { log(Level::Debug, message); }
    void i(const QString& message) const { log(Level::Info, message); }
    void w(const QString& message) const { log(Level::Warning, message); }
    void e(const QString& message) const { log(Level::Error, message); }

    static QString format(Level level, const QString& message);
};
