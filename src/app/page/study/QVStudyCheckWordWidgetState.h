#pragma once

#include "common/net/QVNetWork.h"
#include "service/ServiceSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Clock;

// The word explanation's data: one streamed answer for a word, asked anew at every look-up and kept
// nowhere. The stream ends with the state.
class QVStudyCheckWordWidgetState : public QObject
{
    Q_OBJECT
public:
    QVStudyCheckWordWidgetState(QString deckName, QString word, QObject* parent = nullptr);

    void getAIDescription(const ServiceSettings& settings, const Clock& clock);
    // Stops a running answer; nothing arrives afterwards.
    void cancel();

    const QString& answer() const { return m_answer; }
    bool isLoading() const { return m_stream != nullptr; }

    // Always in Chinese, whatever the interface's language.
    static QString prompt(const QString& deckName, const QString& word);

Q_SIGNALS:
    void answerChanged(const QString& answer);

private:
    QString m_deckName;
    QString m_word;
    QString m_answer;
    QPointer<ChatStream> m_stream;
};
