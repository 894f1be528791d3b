#include "QVStudyAIRememberWidgetState.h"

#include "common/AppState.h"
#include "common/net/QVNetWork.h"

QVStudyAIRememberWidgetState::QVStudyAIRememberWidgetState(QString deckName, QString cardText, QObject* parent)
    : QObject(parent), m_deckName(std::move(deckName)), m_cardText(std::move(cardText))
{
}

QString QVStudyAIRememberWidgetState::prompt(const QString& deckName, const QString& cardText,
                                             const QString& languageCode)
{
    if (languageCode == QStringLiteral("zh"))
        return QStringLiteral("#我正在学习") + deckName + QStringLiteral("的相关内容， 这是其中一张知识卡片的内容：") +
               cardText +
               QStringLiteral("。请将这张知识卡片包含的内容和知识点，做一下深入浅出的内容解释。"
                              "并且用幽默风趣，举例子，记忆口诀的方式帮助我学习并记忆以上内容。");
    return QStringLiteral("#I am studying content related to ") + deckName +
           QStringLiteral(". Here is one of the knowledge cards: ") + cardText +
           QStringLiteral(". Please provide a clear and accessible explanation of the concepts and knowledge points "
                          "covered in this card.Additionally, use humor, examples, and mnemonic techniques to help "
                          "me learn and remember the content.#Please output the content in Markdown format.");
}

void QVStudyAIRememberWidgetState::getAIDescription(const ServiceSettings& settings, const Clock& clock)
{
    cancel();
    m_answer.clear();
    m_error.clear();
    m_done = false;
    // Without credentials chatCompletion shows the notice and fails at once; the sheet says so too.
    const char* failure = settings.hasAiCredentials() ? kRequestFailed : kNotConfigured;
    m_stream = QVNetWork::chatCompletion(
        this, settings.ai(), prompt(m_deckName, m_cardText, AppState::instance().languageCode),
        [this](const Json& event) { onEvent(event); }, [this, failure] { fail(QString::fromUtf8(failure)); }, clock);
}

void QVStudyAIRememberWidgetState::cancel()
{
    if (!m_stream) return;
    m_stream->cancel();
    m_stream->deleteLater();
    m_stream = nullptr;
}

void QVStudyAIRememberWidgetState::onEvent(const Json& event)
{
    if (!m_stream) return;
    if (event.contains("stop")) {
        m_done = true;
        cancel();
        Q_EMIT finished();
        return;
    }
    // The service answers a refused request with one plain object instead of a stream.
    if (const auto error = event.find("error"); error != event.end()) {
        const bool hasMessage = error->is_object() && error->contains("message") && (*error)["message"].is_string();
        fail(hasMessage ? QString::fromStdString((*error)["message"].get<std::string>())
                        : QString::fromUtf8(kRequestFailed));
        return;
    }
    const auto choices = event.find("choices");
    if (choices == event.end() || !choices->is_array()) return;
    QString added;
    for (const Json& choice : *choices) {
        if (!choice.is_object()) continue;
        const auto delta = choice.find("delta");
        if (delta == choice.end() || !delta->is_object()) continue;
        const auto content = delta->find("content");
        if (content != delta->end() && content->is_string())
            added += QString::fromStdString(content->get<std::string>());
    }
    if (added.isEmpty()) return;
    m_answer += added;
    Q_EMIT answerChanged(m_answer);
}

void QVStudyAIRememberWidgetState::fail(const QString& message)
{
    cancel();
    m_error = message;
    Q_EMIT failed(message);
}
