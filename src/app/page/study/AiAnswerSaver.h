#pragma once

#include "common/Json.h"
#include "common/net/QVNetWork.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Clock;

// Receives one streamed AI answer and stores it whole in the answer cache when the stream ends. It
// owns the stream and its file path, so the answer is kept even when the sheet that asked for it has
// closed meanwhile; it deletes itself once the stream is over.
class AiAnswerSaver : public QObject
{
    Q_OBJECT
public:
    // Sends `prompt`; the answer is written to `cachePath` at the end of the stream (never when it is
    // empty or the stream breaks off). `failure` is the message of a request that cannot be made.
    static AiAnswerSaver* start(const AiCredentials& credentials, const QString& prompt, QString cachePath,
                                QString failure, const Clock& clock);

    const QString& answer() const { return m_answer; }

    // The text one stream event adds to the answer: the contents of its choices joined, or nothing
    // when any part is missing (the end of the stream and error replies among them).
    static QString chunkText(const Json& event);
    // Writes `text` to `path` in one piece (replacing an older file).
    static bool saveAnswer(const QString& path, const QString& text);

Q_SIGNALS:
    void answerChanged(const QString& answer);
    void finished();
    void failed(const QString& message);

private:
    AiAnswerSaver(QString cachePath, QString failure);
    void onEvent(const Json& event);
    void end();

    QString m_cachePath;
    QString m_failure;
    QString m_answer;
    QPointer<ChatStream> m_stream;
    bool m_over = false;
};
