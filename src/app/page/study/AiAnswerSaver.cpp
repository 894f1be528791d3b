/*
 * Gathers a streamed chat answer piece by piece and writes it to a file once the stream reports
 * its end. start() creates the object and opens the stream, whose events go to onEvent: a text
 * event extends m_answer, while a stop or an error emits its signal and calls end(). After that
 * m_over makes further callbacks return at once, which matters because deleteLater leaves the
 * object alive until the event loop runs.
 */
#include "AiAnswerSaver.h"

#include "common/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

AiAnswerSaver::AiAnswerSaver(QString cachePath, QString failure)
    // Lives with the application, not with the sheet: the end of the answer may come after it closed.
    : QObject(QCoreApplication::instance()), m_cachePath(std::move(cachePath)), m_failure(std::move(failure))
{
}

AiAnswerSaver* AiAnswerSaver::start(const AiCredentials& credentials, const QString& prompt, QString cachePath,
                                    QString failure, const Clock& clock)
{
    auto* saver = new AiAnswerSaver(std::move(cachePath), std::move(failure));
    saver->m_stream = QVNetWork::chatCompletion(
        saver, credentials, prompt, [saver](const Json& event) { saver->onEvent(event); },
        [saver] {
            if (saver->m_over) return;
            Q_EMIT saver->failed(saver->m_failure);
            saver->end();
        },
        clock);
    return saver;
}

void AiAnswerSaver::onEvent(const Json& event)
{
    if (m_over) return;
    if (event.is_object() && event.contains("stop")) {
        // An empty answer or path skips the write, and a failed write is just logged: finished
        // goes out in all three cases.
        if (!m_answer.isEmpty() && !m_cachePath.isEmpty() && !saveAnswer(m_cachePath, m_answer))
            qCWarning(lcApp) << "The AI answer could not be stored in" << m_cachePath;
        Q_EMIT finished();
        end();
        return;
    }
    if (!event.is_object()) return;
    // The service answers a refused request with one plain object instead of a stream.
    if (const auto error = event.find("error"); error != event.end()) {
        // An error object with the message "busy" reports busy; a bare string "busy" falls back to
        // m_failure.
        const bool hasMessage = error->is_object() && error->contains("message") && (*error)["message"].is_string();
        Q_EMIT failed(hasMessage ? QString::fromStdString((*error)["message"].get<std::string>()) : m_failure);
        end();
        return;
    }
    const QString added = chunkText(event);
    if (added.isEmpty()) return;
    m_answer += added;
    Q_EMIT answerChanged(m_answer);
}

QString AiAnswerSaver::chunkText(const Json& event)
{
    if (!event.is_object()) return {};
    const auto choices = event.find("choices");
    if (choices == event.end() || !choices->is_array()) return {};
    // Two choices with "Hel" and "lo" give "Hello".
    QString added;
    for (const Json& choice : *choices) {
        if (!choice.is_object()) return {};
        const auto delta = choice.find("delta");
        if (delta == choice.end() || !delta->is_object()) return {};
        const auto content = delta->find("content");
        // A choice without its text spoils the whole event.
        if (content == delta->end() || !content->is_string()) return {};
        added += QString::fromStdString(content->get<std::string>());
    }
    return added;
}

void AiAnswerSaver::end()
{
    m_over = true;
    if (m_stream) m_stream->cancel();
    deleteLater();
}

bool AiAnswerSaver::saveAnswer(const QString& path, const QString& text)
{
    QSaveFile out(path);
    const QByteArray bytes = text.toUtf8();
    // The size compared is that of the UTF-8 bytes: "你好" is 2 characters but 6 bytes. A step that
    // fails skips commit, and QSaveFile then leaves an older file at the path untouched.
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}
