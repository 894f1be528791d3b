/*
 * Turns a level and a message into one line and writes it to the lcApp category, folding six
 * levels into four Qt severities.
 */
#include "AppLogger.h"

#include "common/Log.h"

namespace {

const char* levelName(AppLogger::Level level)
{
    switch (level) {
    case AppLogger::Level::Debug:
        return "DEBUG";
    case AppLogger::Level::Trace:
        return "TRACE";
    case AppLogger::Level::Fatal:
        return "FATAL";
    case AppLogger::Level::Info:
        return "INFO";
    case AppLogger::Level::Warning:
        return "WARNING";
    case AppLogger::Level::Error:
        return "ERROR";
    }
    return "";
}

} // namespace

QString AppLogger::format(Level level, const QString& message)
{
    // The negative width pads on the right: "INFO" gains three spaces, "WARNING" none. The message
    // goes in last, so a "%1" inside it stays as written.
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(levelName(level)), -7).arg(message);
}

void AppLogger::log(Level level, const QString& message) const
{
    const QString line = format(level, message);
    switch (level) {
    case Level::Debug:
    case Level::Trace:
        qCDebug(lcApp).noquote() << line;
        break;
    case Level::Info:
        qCInfo(lcApp).noquote() << line;
        break;
    case Level::Warning:
        qCWarning(lcApp).noquote() << line;
        break;
    case Level::Error:
    // Fatal is logged as critical because Qt's own fatal severity would end the program.
    case Level::Fatal:
        qCCritical(lcApp).noquote() << line;
        break;
    }
}
