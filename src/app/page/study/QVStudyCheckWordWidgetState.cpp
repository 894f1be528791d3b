/*
 * Asks the chat service about one word and gathers the pieces of the reply into a growing text. At
 * most one stream is held: a new request cancels the one before and starts from an empty answer.
 */
#include "QVStudyCheckWordWidgetState.h"

#include "AiAnswerSaver.h"

#include "common/net/QVNetWork.h"

QVStudyCheckWordWidgetState::QVStudyCheckWordWidgetState(QString deckName, QString word, QObject* parent)
    : QObject(parent), m_deckName(std::move(deckName)), m_word(std::move(word))
{
}

QString QVStudyCheckWordWidgetState::prompt(const QString& deckName, const QString& word)
{
    return QStringLiteral("#我正在学习") + deckName + QStringLiteral("的相关内容，请帮我解释这个词语：") + word +
           QStringLiteral(" 。如果是外文，请帮我给出词意,音标，和例句。然后详细介绍一下这个单词。");
}

void QVStudyCheckWordWidgetState::getAIDescription(const ServiceSettings& settings, const Clock& clock)
{
    cancel();
    m_answer.clear();
    // A request that cannot be made leaves the panel blank.
    m_stream = QVNetWork::chatCompletion(
        this, settings.ai(), prompt(m_deckName, m_word),
        [this](const Json& event) {
            const QString added = AiAnswerSaver::chunkText(event);
            // Events without text are dropped, so each signal means the answer has grown.
            if (added.isEmpty()) return;
            m_answer += added;
            Q_EMIT answerChanged(m_answer);
        },
        [] {}, clock);
}

void QVStudyCheckWordWidgetState::cancel()
{
    if (!m_stream) return;
    m_stream->cancel();
    // Deleted later rather than at once, because cancel() may be reached from one of the stream's
    // own callbacks.
    m_stream->deleteLater();
    m_stream = nullptr;
}
