#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Captures the log lines of one category, or of every category without one, for its lifetime (and
// still passes them on).
class LogCapture
{
public:
    explicit LogCapture(const char* category = nullptr);
    ~LogCapture();

    QStringList lines() const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QByteArray m_category;
    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous;
};
