#pragma once

#include "common/Json.h"
#include "common/net/QVNetWork.h"
#include "service/ServiceSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Clock;

// The AI memory aid's data: one streamed explanation of a card's text, asked once when the sheet
// opens. It owns the stream, so the request ends with it (or with cancel()).
class QVStudyAIRememberWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kNotConfigured = "AI服务未配置";
    static constexpr const char* kRequestFailed = "智能助记获取失败，请稍后重试";

    QVStudyAIRememberWidgetState(QString deckName, QString cardText, QObject* parent = nullptr);

    // Sends the request; the answer grows through answerChanged until finished() or failed().
    void getAIDescription(const ServiceSettings& settings, const Clock& clock);
    // Stops a running answer; nothing arrives afterwards.
    void cancel();

    const QString& answer() const { return m_answer; }
    // The message of a failed request or of the service's error reply, empty otherwise.
    const QString& error() const { return m_error; }
    bool isLoading() const { return m_stream != nullptr; }
    bool isDone() const { return m_done; }

    // The question for the card in the context of its deck, in the interface's language.
    static QString prompt(const QString& deckName, const QString& cardText, const QString& languageCode);

Q_SIGNALS:
    void answerChanged(const QString& answer);
    void finished();
    void failed(const QString& message);

private:
    void onEvent(const Json& event);
    void fail(const QString& message);

    QString m_deckName;
    QString m_cardText;
    QString m_answer;
    QString m_error;
    QPointer<ChatStream> m_stream;
    bool m_done = false;
};
