#pragma once

#include "AiAnswerSaver.h"
#include "common/Expected.h"
#include "service/ServiceSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>

class AudioPlayer;
class Clock;
class TTSPlayer;

// The AI memory aid's data: the explanation of a card's text, from the answer cache or streamed in
// once, the chosen tab and the reading of a selection. The stream belongs to an AiAnswerSaver, so the
// answer is still stored when the sheet closes before its end.
class QVStudyAIRememberWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kNotConfigured = "AI服务未配置";
    static constexpr const char* kRequestFailed = "智能助记获取失败，请稍后重试";
    static constexpr const char* kCacheFolderName = "ai_cache";

    QVStudyAIRememberWidgetState(QString deckName, QString cardText, QString voice, QObject* parent = nullptr);

    // Shows the stored answer of the card text, or asks for it; the answer grows through answerChanged
    // until finished() or failed().
    void getAIDescription(const ServiceSettings& settings, const Clock& clock);
    // The sheet has closed: nothing is redrawn any more, while a running answer is still stored.
    void detach();

    const QString& deckName() const { return m_deckName; }
    const QString& cardText() const { return m_cardText; }
    const QString& voice() const { return m_voice; }
    const QString& answer() const { return m_answer; }
    // The message of a failed request or of the service's error reply, empty otherwise.
    const QString& error() const { return m_error; }
    bool isLoading() const { return m_saver != nullptr; }
    bool isDone() const { return m_done; }

    int selectedTab() const { return m_selectedTab; }
    void selectTab(int tab);

    // Reads `selected` aloud with the sheet's voice: from the speech cache, or synthesised once and
    // stored there.
    void readAloud(const QString& selected);
    const QString& lastAudioPath() const { return m_lastAudioPath; }
    AudioPlayer* audioPlayer() const { return m_audio; }
    void stopAudio();

    // The question for the card in the context of its deck: Chinese under "zh" (asking for Markdown
    // when `markdownOutput`), English otherwise.
    static QString prompt(const QString& deckName, const QString& cardText, const QString& languageCode,
                          bool markdownOutput = false);
    // The answer cache file of a card text (its folder is created).
    static Expected<QString> cachePath(const QString& cardText);
    // `markdown` with the emoji short codes of the table (":smile:") replaced by their emoji.
    static QString withEmoji(const QString& markdown);

Q_SIGNALS:
    void answerChanged(const QString& answer);
    void finished();
    void failed(const QString& message);
    void selectedTabChanged(int tab);

private:
    void play(const QString& path);

    QString m_deckName;
    QString m_cardText;
    QString m_voice;
    QString m_answer;
    QString m_error;
    QString m_lastAudioPath;
    QPointer<AiAnswerSaver> m_saver;
    TTSPlayer* m_tts;
    AudioPlayer* m_audio;
    int m_selectedTab = 0;
    bool m_done = false;
};
