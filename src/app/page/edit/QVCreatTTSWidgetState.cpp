/*
 * Makes, caches and plays the clip for the speech sheet. convert() picks a voice for the selected
 * chip and getVoiceData() looks for the clip in the cache, fetching it when it is not there; both
 * ways end in clipReady(), which publishes the path and starts playback. Each conversion takes a
 * new run number, and a result carrying an older number is dropped. Changes are announced through
 * changed(), after the members have been updated.
 */
#include "QVCreatTTSWidgetState.h"

#include "App.h"
#include "common/AudioPlayer.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Timers.h"
#include "service/Preferences.h"
#include "speech/LocalVoices.h"
#include "speech/SpeechCache.h"
#include "speech/VoiceListStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// One fetch of a clip. It outlives the sheet: a clip that arrives after the sheet closed still goes
// into the cache, and only the sheet's own step (playing it) is skipped.
class SpeechClipFetch : public QObject
{
public:
    using OnStored = std::function<void(const QString& path)>;

    // The application object is the parent, which is what keeps the fetch alive without the sheet.
    // The player is a child of the fetch and goes with it.
    SpeechClipFetch(const SpeechServices& services, QString folder, QString name)
        : QObject(QCoreApplication::instance()), m_player(new TTSPlayer(services, this)), m_folder(std::move(folder)),
          m_name(std::move(name))
    {
    }

    void start(const QString& text, SpeechEngine engine, const QString& voice, OnStored onStored)
    {
        m_player->getVoiceBytes(
            text, engine, voice,
            [this, onStored = std::move(onStored)](const Expected<std::optional<QByteArray>>& bytes) {
                QString path;
                // An error is logged, while an answer without bytes ends quietly. In both cases,
                // and when storing fails, `path` stays empty, which tells the callback that there
                // is no clip.
                if (!bytes) {
                    qCInfo(lcApp).noquote() << "speech clip not made:" << bytes.error().message;
                } else if (*bytes && !(*bytes)->isEmpty()) {
                    if (auto stored = SpeechCache::store(m_folder, m_name, **bytes))
                        path = QDir(m_folder).filePath(m_name);
                    else
                        qCWarning(lcApp).noquote() << "speech clip not stored:" << stored.error().message;
                }
                onStored(path);
                // This runs inside a callback of the child player, so deletion waits for the event
                // loop instead of destroying the player under its own call.
                deleteLater();
            });
    }

private:
    TTSPlayer* m_player;
    QString m_folder;
    QString m_name;
};

} // namespace

// Without an App the preferences and timers stay null; readSpeed() then keeps the current speed
// and getVoiceData() falls back to the system timers.
SpeechClipServices SpeechClipServices::fromApp()
{
    SpeechClipServices services;
    services.speech = SpeechServices::shared();
    services.voices = SpeechServices::shared().voices;
    services.preferences = App::exists() ? App::app().sp() : nullptr;
    services.timers = App::exists() ? &App::app().timers() : nullptr;
    return services;
}

const QList<QVCreatTTSWidgetState::Chip>& QVCreatTTSWidgetState::typeList()
{
    // The position in this list is the chip index. A null third field means that the voice is
    // searched by language code among the loaded voice ids.
    static const QList<Chip> chips{{"英语", "en", "BV503_streaming"},
                                   {"中文", "zh", "BV001_streaming"},
                                   {"日语", "jp", "BV522_streaming"},
                                   {"韩语", "ko", nullptr},
                                   {"法语", "fr", nullptr},
                                   {"意大利语", "it", nullptr},
                                   {"阿拉伯语", "ar", nullptr},
                                   {"德语", "de", nullptr},
                                   {"西班牙语", "es", nullptr},
                                   {"俄语", "ru", nullptr},
                                   {"泰语", "th", nullptr}};
    return chips;
}

QVCreatTTSWidgetState::QVCreatTTSWidgetState(SpeechClipServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_player(AudioPlayer::create(this))
{
}

QVCreatTTSWidgetState::~QVCreatTTSWidgetState()
{
    // Closing the sheet lets a clip that is playing finish: its player lives on until then.
    if (m_player && m_playing && m_player->state() == AudioPlayer::State::Playing) {
        AudioPlayer* player = m_player;
        // The base class destructor deletes the remaining children after this body, so the player
        // must change parents here. It then deletes itself at its first state other than Playing.
        player->setParent(QCoreApplication::instance());
        connect(player, &AudioPlayer::stateChanged, player, [player](AudioPlayer::State state) {
            if (state != AudioPlayer::State::Playing) player->deleteLater();
        });
    }
}

void QVCreatTTSWidgetState::getMicsoftPerson()
{
    VoiceListStore& store = m_services.voices ? *m_services.voices : VoiceListStore::instance();
    // The list is rebuilt from scratch in the callback, so voices from an earlier load are not
    // kept twice.
    store.loadIfEmpty(this, [this, &store] {
        m_voiceIds.clear();
        for (const CloudVoice& voice : store.voices())
            m_voiceIds.append(voice.shortName);
        // Only the local service speaks: its voices of those languages take the cloud voices' place.
        const SpeechServices& speech = m_services.speech;
        if (m_voiceIds.isEmpty() && !(speech.cloud && speech.cloud->ready()) && speech.settings.ttsLocal) {
            for (const LocalVoice& voice : LocalVoices::extra())
                m_voiceIds.append(QString::fromLatin1(voice.id));
        }
        Q_EMIT changed();
    });
}

void QVCreatTTSWidgetState::selectChip(int index)
{
    if (index < 0 || index >= typeList().size()) return;
    m_selected = index;
    Q_EMIT changed();
}

// A fixed voice wins; otherwise the first loaded id that begins with the language code is taken,
// so the order of the list decides. The result is empty when nothing matches, for instance before
// the voices have arrived, and getVoiceData() then makes no clip.
QString QVCreatTTSWidgetState::chosenVoice() const
{
    const Chip& chip = typeList().at(m_selected);
    if (chip.fixedVoice) return QString::fromLatin1(chip.fixedVoice);
    const QString code = QString::fromLatin1(chip.code);
    for (const QString& id : m_voiceIds) {
        if (id.startsWith(code, Qt::CaseSensitive)) return id;
    }
    return QString();
}

// The voice's name decides the engine: "BV503_streaming" goes to Http, an id without "streaming"
// to Cloud.
SpeechEngine QVCreatTTSWidgetState::engineFor(const QString& voice)
{
    return voice.contains(QStringLiteral("streaming")) ? SpeechEngine::Http : SpeechEngine::Cloud;
}

void QVCreatTTSWidgetState::convert(const QString& text)
{
    // size() counts UTF-16 units, not visible characters: 80 emoji of two units each fit the box
    // but count as 160 and are refused here. A refusal leaves the present clip as it was.
    if (text.size() > kMaxTextUnits) {
        Notices::current().error(App::changeLangeString(this, QStringLiteral("文本太长,最多支持150字符")));
        return;
    }
    getVoiceData(text, chosenVoice());
}

void QVCreatTTSWidgetState::getVoiceData(const QString& text, const QString& voice)
{
    // Taking a new number first makes every conversion still pending outdated. The old clip is
    // stopped and its path cleared before any of the early returns below, so a failed conversion
    // leaves nothing to play or insert.
    const quint64 run = ++m_run;
    if (m_playing && m_player) m_player->stop();
    m_playing = false;
    m_clipPath.clear();
    Q_EMIT changed();

    // No voice, or one whose name would lead out of the cache folder: no clip.
    const auto name = SpeechCache::fileName(text, voice);
    if (voice.isEmpty() || !name) {
        qCInfo(lcApp) << "speech clip: no usable voice";
        return;
    }
    const auto folder = SpeechCache::folder();
    if (!folder) {
        qCWarning(lcApp).noquote() << "speech cache not available:" << folder.error().message;
        return;
    }
    const QString path = QDir(*folder).filePath(*name);
    // The file name is derived from text and voice, so repeating the same pair finds the stored
    // file and skips both the loading notice and the settling delay.
    if (QFileInfo(path).isFile()) {
        clipReady(path, run);
        return;
    }
    Notices::current().loadingStatus(App::changeLangeString(this, QStringLiteral("获取音频中～")));
    auto* fetch = new SpeechClipFetch(m_services.speech, *folder, *name);
    // The fetch can outlast this object, so the callback holds a guarded pointer. The loading
    // notice is dismissed before the guard is tested, because it has to go even when the sheet is
    // closed or no clip was made.
    QPointer<QVCreatTTSWidgetState> guard(this);
    fetch->start(text, engineFor(voice), voice, [guard, run](const QString& stored) {
        Notices::current().dismissLoading();
        if (!guard || stored.isEmpty()) return;
        Timers& timers = guard->m_services.timers ? *guard->m_services.timers : Timers::system();
        timers.singleShot(kSettleMs, guard, [guard, stored, run] {
            // The sheet may also close during the delay, hence the second test.
            if (guard) guard->clipReady(stored, run);
        });
    });
}

void QVCreatTTSWidgetState::clipReady(const QString& path, quint64 run)
{
    // A later conversion owns the clip path now.
    if (run != m_run) return;
    m_clipPath = path;
    if (m_player) m_player->setSource(path);
    // The flag is set before the signal so that redraw() already shows the pause icon.
    m_playing = true;
    Q_EMIT changed();
    play();
}

void QVCreatTTSWidgetState::readSpeed()
{
    if (m_services.preferences) {
        // A missing preference leaves the last speed in place. Reading it again on each call lets
        // a changed setting reach the next play().
        if (const auto speed = m_services.preferences->getDouble(QStringLiteral("ttsSpeed"))) m_speed = *speed;
    }
}

void QVCreatTTSWidgetState::play()
{
    readSpeed();
    if (!m_player) return;
    m_player->setPlaybackRate(m_speed);
    m_player->resume();
}

void QVCreatTTSWidgetState::togglePlay()
{
    if (m_clipPath.isEmpty()) return;
    // A press during playback stops the clip rather than pausing it; the next press sets the
    // source again and plays from there.
    if (m_playing) {
        if (m_player) m_player->stop();
        m_playing = false;
        Q_EMIT changed();
        return;
    }
    readSpeed();
    if (m_player) {
        m_player->stop();
        m_player->setSource(m_clipPath);
        m_player->play();
    }
    m_playing = true;
    Q_EMIT changed();
}
