/*
 * Serves the explanation of one card from a file named after the MD5 of its text, and otherwise
 * streams it through an AiAnswerSaver whose signals are copied into the answer, error and done
 * fields and then passed on. The cache path is handed to the saver, and no answer is written here.
 * Reading a selection aloud follows a similar path through the speech cache: an existing file is
 * played, while a missing one is fetched, stored and then played from disk. Detaching cuts the
 * saver's signals and stops the sound but does not cancel the saver.
 */
#include "QVStudyAIRememberWidgetState.h"

#include "AiAnswerSaver.h"

#include "common/AppState.h"
#include "common/AudioPlayer.h"
#include "common/CryptoUtil.h"
#include "common/Log.h"
#include "service/FileService.h"
#include "speech/SpeechCache.h"
#include "speech/TTSPlayer.h"
#include "study/ReadAloud.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

// The short codes an answer commonly uses; others stay as typed.
const QHash<QString, QString>& aiEmojiTable()
{
    // Built once, on the first call, so the constFind and cend that withEmoji compares come from
    // the same hash. The keys stand without colons, just as the pattern's capture group delivers
    // them.
    static const QHash<QString, QString> table{
        {QStringLiteral("smile"), QStringLiteral("😄")},
        {QStringLiteral("laughing"), QStringLiteral("😆")},
        {QStringLiteral("blush"), QStringLiteral("😊")},
        {QStringLiteral("smiley"), QStringLiteral("😃")},
        {QStringLiteral("wink"), QStringLiteral("😉")},
        {QStringLiteral("joy"), QStringLiteral("😂")},
        {QStringLiteral("thinking"), QStringLiteral("🤔")},
        {QStringLiteral("bulb"), QStringLiteral("💡")},
        {QStringLiteral("star"), QStringLiteral("⭐")},
        {QStringLiteral("sparkles"), QStringLiteral("✨")},
        {QStringLiteral("rocket"), QStringLiteral("🚀")},
        {QStringLiteral("fire"), QStringLiteral("🔥")},
        {QStringLiteral("book"), QStringLiteral("📖")},
        {QStringLiteral("books"), QStringLiteral("📚")},
        {QStringLiteral("memo"), QStringLiteral("📝")},
        {QStringLiteral("pencil2"), QStringLiteral("✏️")},
        {QStringLiteral("brain"), QStringLiteral("🧠")},
        {QStringLiteral("tada"), QStringLiteral("🎉")},
        {QStringLiteral("heart"), QStringLiteral("❤️")},
        {QStringLiteral("+1"), QStringLiteral("👍")},
        {QStringLiteral("thumbsup"), QStringLiteral("👍")},
        {QStringLiteral("point_right"), QStringLiteral("👉")},
        {QStringLiteral("white_check_mark"), QStringLiteral("✅")},
        {QStringLiteral("x"), QStringLiteral("❌")},
        {QStringLiteral("warning"), QStringLiteral("⚠️")},
        {QStringLiteral("question"), QStringLiteral("❓")},
        {QStringLiteral("key"), QStringLiteral("🔑")},
        {QStringLiteral("apple"), QStringLiteral("🍎")},
        {QStringLiteral("musical_note"), QStringLiteral("🎵")},
        {QStringLiteral("dart"), QStringLiteral("🎯")},
        {QStringLiteral("muscle"), QStringLiteral("💪")},
    };
    return table;
}

} // namespace

// m_audio is tested for null wherever it is used here, so the state also works without an audio
// player; m_tts is used untested.
QVStudyAIRememberWidgetState::QVStudyAIRememberWidgetState(QString deckName, QString cardText, QString voice,
                                                           QObject* parent)
    : QObject(parent), m_deckName(std::move(deckName)), m_cardText(std::move(cardText)), m_voice(std::move(voice)),
      m_tts(new TTSPlayer(SpeechServices::shared(), this)), m_audio(AudioPlayer::create(this))
{
}

QString QVStudyAIRememberWidgetState::prompt(const QString& deckName, const QString& cardText,
                                             const QString& languageCode, bool markdownOutput)
{
    // Only the exact code "zh" gets the Chinese text; "zh-CN" would get the English one. The
    // Markdown flag counts in this branch alone, since the English question carries that request
    // in any case.
    if (languageCode == QStringLiteral("zh")) {
        QString text = QStringLiteral("#我正在学习") + deckName +
                       QStringLiteral("的相关内容， 这是其中一张知识卡片的内容：") + cardText +
                       QStringLiteral("。请将这张知识卡片包含的内容和知识点，做一下深入浅出的内容解释。"
                                      "并且用幽默风趣，举例子，记忆口诀的方式帮助我学习并记忆以上内容。");
        if (markdownOutput) text += QStringLiteral("\n#请用markDown格式输出内容");
        return text;
    }
    return QStringLiteral("#I am studying content related to ") + deckName +
           QStringLiteral(". Here is one of the knowledge cards: ") + cardText +
           QStringLiteral(". Please provide a clear and accessible explanation of the concepts and knowledge points "
                          "covered in this card.Additionally, use humor, examples, and mnemonic techniques to help "
                          "me learn and remember the content.#Please output the content in Markdown format.");
}

Expected<QString> QVStudyAIRememberWidgetState::cachePath(const QString& cardText)
{
    // A failure of either folder step goes back to the caller as it is. The key is the card text
    // alone, so the same text in two decks or two languages shares one file, and an edited text
    // gets a new one.
    auto base = FileService::getUserBasePath();
    if (!base) return base.error();
    auto folder = FileService::ensureFolder(FileService::join(*base, QString::fromLatin1(kCacheFolderName)));
    if (!folder) return folder.error();
    return FileService::join(*folder, CryptoUtil::generateMd5(cardText) + QStringLiteral(".txt"));
}

QString QVStudyAIRememberWidgetState::withEmoji(const QString& markdown)
{
    // The class holds no colon and no capitals, so a match is one lower-case code with both its
    // colons. In "10:30:45" the pattern finds ":30:", which is not in the table and therefore
    // stays.
    static const QRegularExpression shortCode(QStringLiteral(":([a-z0-9_+-]+):"));
    QString out;
    qsizetype from = 0;
    for (auto it = shortCode.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const auto emoji = aiEmojiTable().constFind(match.captured(1));
        // An unknown code leaves `from` where it was, so its text is copied with the next piece.
        // In "a :zz: b :star:" the first match is skipped, then the nine characters before
        // position 9 are copied, the star is added and `from` becomes 15.
        if (emoji == aiEmojiTable().cend()) continue;
        out += markdown.mid(from, match.capturedStart() - from);
        out += *emoji;
        from = match.capturedEnd();
    }
    // Adds the rest after the last replaced code. When nothing was replaced `from` is still 0 and
    // this is the whole text.
    out += markdown.mid(from);
    return out;
}

void QVStudyAIRememberWidgetState::getAIDescription(const ServiceSettings& settings, const Clock& clock)
{
    m_answer.clear();
    m_error.clear();
    m_done = false;
    // A missing cache folder does not end the call: it is logged, and the request is made with an
    // empty path.
    const auto path = cachePath(m_cardText);
    if (!path) {
        qCWarning(lcApp) << "No AI answer cache:" << path.error().message;
    } else if (QFile file(*path); file.exists()) {
        // A file that opens counts as the complete answer, even an empty one. Both signals are
        // emitted before this call returns, so listeners must be connected beforehand; the fields
        // are set first so that a slot reading them sees the final state.
        if (file.open(QIODevice::ReadOnly)) {
            m_answer = QString::fromUtf8(file.readAll());
            m_done = true;
            Q_EMIT answerChanged(m_answer);
            Q_EMIT finished();
            return;
        }
        // The file exists but does not open: the answer is asked for again, with the same path
        // given to the saver.
        qCWarning(lcApp) << "Cannot read the AI answer" << *path << file.errorString();
    }
    // Without credentials chatCompletion shows the notice and fails at once; the sheet says so too.
    const char* failure = settings.hasAiCredentials() ? kRequestFailed : kNotConfigured;
    // Without a cache folder the answer is shown and not kept: an empty path is never written.
    AiAnswerSaver* saver = AiAnswerSaver::start(
        settings.ai(),
        prompt(m_deckName, m_cardText, AppState::instance().languageCode, AppState::instance().aiMarkdownOutput),
        path ? *path : QString(), QString::fromUtf8(failure), clock);
    // isLoading() rests on this guarded pointer, which turns null when the saver is destroyed. The
    // connections below are made after start has returned, so they carry only what is emitted from
    // then on.
    m_saver = saver;
    connect(saver, &AiAnswerSaver::answerChanged, this, [this](const QString& answer) {
        // The text replaces the old one rather than being added to it, so each signal has to bring
        // the whole answer so far.
        m_answer = answer;
        Q_EMIT answerChanged(m_answer);
    });
    connect(saver, &AiAnswerSaver::finished, this, [this] {
        m_done = true;
        Q_EMIT finished();
    });
    connect(saver, &AiAnswerSaver::failed, this, [this](const QString& message) {
        // Whatever part of the answer had arrived stays in m_answer, and m_done stays false.
        m_error = message;
        Q_EMIT failed(message);
    });
}

void QVStudyAIRememberWidgetState::detach()
{
    // The lambdas were connected with this object as their context, so naming it as receiver
    // removes all three, while the saver's connections to other objects remain.
    if (m_saver) disconnect(m_saver, nullptr, this, nullptr);
    m_saver = nullptr;
    stopAudio();
}

void QVStudyAIRememberWidgetState::selectTab(int tab)
{
    // There are two tabs, 0 and 1. Choosing the current one again emits nothing, so a tab bar that
    // is set from the signal cannot start a loop.
    if (tab == m_selectedTab || tab < 0 || tab > 1) return;
    m_selectedTab = tab;
    Q_EMIT selectedTabChanged(tab);
}

void QVStudyAIRememberWidgetState::readAloud(const QString& selected)
{
    if (selected.isEmpty()) return;
    const auto folder = SpeechCache::folder();
    // The file name is made from both text and voice, and either result can fail, so both are
    // tested before use.
    const auto name = SpeechCache::fileName(selected, m_voice);
    if (!folder || !name) {
        qCWarning(lcSpeech) << "No speech cache file for the selection";
        return;
    }
    const QString path = FileService::join(*folder, *name);
    if (QFileInfo::exists(path)) {
        play(path);
        return;
    }
    // The bytes may arrive after this object is gone. The callback therefore holds a guarded
    // pointer and its own copies of the names.
    QPointer<QVStudyAIRememberWidgetState> self(this);
    const QString folderPath = *folder;
    const QString fileName = *name;
    m_tts->getVoiceBytes(selected, ReadAloud::engineFor(m_voice), m_voice,
                         [self, folderPath, fileName, path](const Expected<std::optional<QByteArray>>& bytes) {
                             // Ends quietly when the state is gone, the fetch failed, or there are
                             // no bytes or an empty array. Nothing empty is stored that way, which
                             // matters because the lookup above plays any file that exists.
                             if (!self || !bytes || !*bytes || (*bytes)->isEmpty()) return;
                             if (auto stored = SpeechCache::store(folderPath, fileName, **bytes); !stored) {
                                 qCWarning(lcSpeech) << stored.error().message;
                                 return;
                             }
                             self->play(path);
                         });
}

void QVStudyAIRememberWidgetState::play(const QString& path)
{
    // Noted before the test for a player, so the path is known even when nothing can be played.
    m_lastAudioPath = path;
    if (!m_audio) return;
    m_audio->setSource(path);
    m_audio->setPlaybackRate(1.0);
    m_audio->play();
}

void QVStudyAIRememberWidgetState::stopAudio()
{
    // Both are stopped because m_tts fetches the speech while m_audio plays the stored file.
    m_tts->stop();
    if (m_audio) m_audio->stop();
}
