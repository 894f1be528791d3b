/*
 * Turns a text into a playing speech file. getVoiceData() looks in the cache first; failing that,
 * fetchPieces() asks for the pieces in turn and storeAndPlay() writes the joined bytes and passes
 * the file to playFile(). These delayed steps carry the m_generation they began with and quit if a
 * stop or newer fetch has changed it. When the player completes, onCompleted() plans another round
 * or emits finished. Replaying, seeking and further rounds need a non-empty m_audioFilePath.
 */
#include "ReadAloudPlayback.h"

#include "App.h"
#include "common/AppState.h"
#include "common/AudioPlayer.h"
#include "common/Log.h"
#include "common/Timers.h"
#include "service/FileService.h"
#include "service/Preferences.h"
#include "speech/SpeechCache.h"
#include "speech/TTSPlayer.h"
#include "study/ReadAloud.h"

#include <QFile>
#include <QTemporaryFile>

namespace {

// Falls back to the system timers, so a reading also works where no App exists.
Timers& timers()
{
    return App::exists() ? App::app().timers() : Timers::system();
}

// A reading with a piece missing is never cached: it is played from a file of its own under
// "<temp>/Morvane/", so that the missing piece is asked for again next time.
Expected<QString> readAloudWriteScratch(const QByteArray& bytes)
{
    const Expected<QString> temp = FileService::getTempPath();
    if (!temp) return temp;
    const Expected<QString> folder = FileService::ensureFolder(FileService::join(*temp, QStringLiteral("Morvane")));
    if (!folder) return folder;
    QTemporaryFile file(FileService::join(*folder, QStringLiteral("read-aloud-XXXXXX.mp3")));
    // The file must outlive this local object, as the player opens it later by path; the caller
    // lists it for removal.
    file.setAutoRemove(false);
    if (!file.open()) return Error{1, file.errorString()};
    // Flushed before closing so that an error in writing buffered data is noticed too, not only a
    // short write.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        QFile::remove(file.fileName());
        return Error{1, QStringLiteral("cannot write %1").arg(file.fileName())};
    }
    return file.fileName();
}

} // namespace

ReadAloudPlayback::ReadAloudPlayback(AppState& appState, QObject* parent)
    : QObject(parent), m_appState(appState), m_tts(new TTSPlayer(SpeechServices::shared(), this)),
      m_audio(AudioPlayer::create(this))
{
    // Without a player no signals are connected, and playFile() returns before it marks anything
    // as playing.
    if (!m_audio) return;
    // Every round loads the file again, so a reading never holds on to a file after it ends.
    m_audio->setReleaseMode(AudioPlayer::ReleaseMode::Release);
    connect(m_audio, &AudioPlayer::durationChanged, this, [this](qint64 ms) {
        m_durationMs = ms;
        // Released at its end: the time reads 00:00:00/00:00:00, not where the last reading stopped.
        if (ms == 0) m_positionMs = 0;
        Q_EMIT changed();
    });
    connect(m_audio, &AudioPlayer::positionChanged, this, [this](qint64 ms) {
        m_positionMs = ms;
        Q_EMIT changed();
    });
    connect(m_audio, &AudioPlayer::completed, this, &ReadAloudPlayback::onCompleted);
}

ReadAloudPlayback::~ReadAloudPlayback()
{
    // Its owner is going: a player stopped mid-reading still reports its position, and that report must
    // not reach a button or bar already half taken down.
    if (m_audio) {
        m_audio->disconnect(this);
        m_audio->stop();
    }
    removeScratch();
}

void ReadAloudPlayback::dropAudio()
{
    // Only the path and the scratch files go; the player itself is not stopped here.
    m_audioFilePath.clear();
    removeScratch();
}

void ReadAloudPlayback::removeScratch()
{
    // A file the player still holds may refuse to go: it is tried again with the next one.
    m_scratchFiles.removeIf([](const QString& path) { return QFile::remove(path) || !QFile::exists(path); });
}

Preferences* ReadAloudPlayback::preferences()
{
    return App::exists() ? App::app().sp() : nullptr;
}

QStringList ReadAloudPlayback::splitTextByLength(const QString& text)
{
    QStringList pieces;
    qsizetype at = 0;
    while (at < text.size()) {
        // A text of 650 units gives pieces of 300, 300 and 50. If units 299 and 300, counted from
        // 0, form a surrogate pair, the first piece has 299.
        qsizetype length = qMin<qsizetype>(kPieceLength, text.size() - at);
        // Half a character is invalid text to the speech services: the pair goes to the next piece.
        if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate() &&
            text.at(at + length).isLowSurrogate())
            --length;
        pieces.append(text.mid(at, length));
        at += length;
    }
    return pieces;
}

double ReadAloudPlayback::speed() const
{
    const Preferences* prefs = preferences();
    // Read at each playFile(), so a changed preference takes effect with the next round or replay.
    // Without preferences or a stored value the rate is 1.0.
    return prefs ? prefs->getDouble(QStringLiteral("ttsSpeed")).value_or(1.0) : 1.0;
}

void ReadAloudPlayback::textShown(const QString& text, bool front)
{
    dropAudio();
    m_readingContent = text;
    // A back text leaves the remembered front in place, as getVoiceData() compares the page with
    // it.
    if (front) m_oldReadContent = text;
}

void ReadAloudPlayback::getVoiceData(const QString& text, const QString& voice, int settleMs)
{
    if (text.isEmpty()) return;
    if (m_playing || m_paused) stop();
    // Raised even when nothing plays, because a fetch may be under way while both flags are false.
    const int generation = ++m_generation;
    m_cyclePlayCount = 0;
    dropAudio();
    m_readingContent = text;
    m_voice = voice;
    m_settleMs = settleMs;
    const Preferences* prefs = preferences();
    const bool readWholeBack =
        prefs && prefs->getBool(QStringLiteral("audioReadPlayContentBackEnable")).value_or(false);
    // The back page repeats the front: only what follows it is read.
    if (!readWholeBack && !m_oldReadContent.isEmpty() && m_readingContent.startsWith(m_oldReadContent) &&
        m_readingContent != m_oldReadContent)
        m_readingContent.remove(0, m_oldReadContent.size());
    // The text really read becomes the new reference: after front "cat", the page "cat Katze" is
    // read and remembered as " Katze". A page identical to the front is read in full, as cutting
    // it would leave nothing.
    m_oldReadContent = m_readingContent;
    Q_EMIT loading();

    const Expected<QString> folder = SpeechCache::folder();
    // The name is made from the shortened text, so a back read without its front has a cache entry
    // of its own.
    const std::optional<QString> name = SpeechCache::fileName(m_readingContent, voice);
    if (!folder || !name) {
        qCWarning(lcSpeech) << "read aloud: no cache file for this voice";
        Q_EMIT failed(QString::fromUtf8(TTSPlayer::kFetchFailed));
        return;
    }
    m_cacheFolder = *folder;
    m_cacheName = *name;
    const QString path = *folder + QLatin1Char('/') + *name;
    // A cached file plays at once; the settle time applies only to files just written.
    if (QFile::exists(path)) {
        m_audioFilePath = path;
        playFile(path);
        return;
    }
    fetchPieces(splitTextByLength(m_readingContent), 0, {}, true, generation);
}

void ReadAloudPlayback::fetchPieces(const QStringList& pieces, int at, QByteArray gathered, bool whole, int generation)
{
    // Reached after the last reply. If no piece gave audio the reading fails, and nothing is
    // written.
    if (at >= pieces.size()) {
        if (gathered.isEmpty())
            Q_EMIT failed(QString::fromUtf8(TTSPlayer::kFetchFailed));
        else
            storeAndPlay(gathered, whole, generation);
        return;
    }
    // The next piece is requested only from this reply, which keeps the audio in text order.
    m_tts->getVoiceBytes(
        pieces.at(at), ReadAloud::engineFor(m_voice), m_voice,
        [this, pieces, at, gathered, whole, generation](const Expected<std::optional<QByteArray>>& bytes) {
            // A late reply for an older reading must not add to or play over the current one.
            if (generation != m_generation) return;
            // An error ends the whole reading and drops what was gathered, while a reply without
            // audio only skips its piece.
            if (!bytes) {
                qCWarning(lcSpeech).noquote() << "read aloud:" << bytes.error().message;
                Q_EMIT failed(bytes.error().message);
                return;
            }
            QByteArray all = gathered;
            if (*bytes)
                all.append(**bytes);
            else
                Q_EMIT pieceWithoutAudio();
            // Once one piece is missing, whole stays false for the rest of the chain, which keeps
            // the result out of the cache.
            fetchPieces(pieces, at + 1, all, whole && bytes->has_value(), generation);
        });
}

void ReadAloudPlayback::storeAndPlay(const QByteArray& bytes, bool whole, int generation)
{
    QString path;
    if (whole) {
        if (const Expected<void> stored = SpeechCache::store(m_cacheFolder, m_cacheName, bytes); !stored) {
            qCWarning(lcSpeech).noquote() << "read aloud:" << stored.error().message;
            Q_EMIT failed(stored.error().message);
            return;
        }
        path = m_cacheFolder + QLatin1Char('/') + m_cacheName;
    } else {
        const Expected<QString> scratch = readAloudWriteScratch(bytes);
        if (!scratch) {
            qCWarning(lcSpeech).noquote() << "read aloud:" << scratch.error().message;
            Q_EMIT failed(scratch.error().message);
            return;
        }
        path = *scratch;
        // Listed before the settle time passes, so the file is still removed later if the reading
        // is stopped before it plays.
        m_scratchFiles.append(path);
    }
    // m_audioFilePath is set only when the wait is over, so replay() does nothing until then.
    timers().singleShot(m_settleMs, this, [this, path, generation] {
        if (generation != m_generation) return;
        m_audioFilePath = path;
        playFile(path);
    });
}

// First plays, replays and loop rounds all come through here, each stopping the player and loading
// the file again from its path.
void ReadAloudPlayback::playFile(const QString& path)
{
    if (!m_audio) return;
    m_audio->stop();
    m_audio->setPlaybackRate(speed());
    m_audio->setSource(path);
    m_audio->play();
    m_playing = true;
    m_paused = false;
    Q_EMIT changed();
}

void ReadAloudPlayback::replay()
{
    if (hasAudio()) playFile(m_audioFilePath);
}

void ReadAloudPlayback::stop()
{
    // Cancels a pending fetch, settle wait or next round. The loaded path is kept, so replay()
    // still works after a stop.
    ++m_generation;
    if (m_audio) m_audio->stop();
    m_playing = false;
    m_paused = false;
    Q_EMIT changed();
}

void ReadAloudPlayback::pause()
{
    if (!m_playing || !m_audio) return;
    m_audio->pause();
    m_playing = false;
    m_paused = true;
    Q_EMIT changed();
}

void ReadAloudPlayback::resume()
{
    // Only a paused reading resumes; after stop() the way back is replay(). The playing and paused
    // flags are never both true.
    if (!m_paused || !m_audio) return;
    m_audio->resume();
    m_playing = true;
    m_paused = false;
    Q_EMIT changed();
}

void ReadAloudPlayback::setRate(double rate)
{
    // Holds until the next playFile(), which sets the stored speed again.
    if (m_audio) m_audio->setPlaybackRate(rate);
}

void ReadAloudPlayback::onCompleted()
{
    // Ignores a completion that arrives when the player has already left that state, for example
    // because it was started again.
    if (!m_audio || m_audio->state() != AudioPlayer::State::Completed) return;
    // The count is of repeats after the first playing: with 3, rounds are added at counts 0, 1 and
    // 2, so the text is heard four times before finished.
    if (m_appState.readCyclePlayEnabled.value_or(false) &&
        m_cyclePlayCount < m_appState.readCyclePlayCount.value_or(ReadAloud::kDefaultCyclePlayCount)) {
        const int generation = m_generation;
        timers().singleShot(kRoundGapMs, this, [this, generation] {
            // Stopped or started anew during the gap.
            if (generation != m_generation || !hasAudio()) return;
            ++m_cyclePlayCount;
            playFile(m_audioFilePath);
            Q_EMIT roundStarted();
        });
        // m_playing stays true through the gap, so the reading still counts as playing between
        // rounds.
        return;
    }
    m_playing = false;
    Q_EMIT changed();
    Q_EMIT finished();
}

void ReadAloudPlayback::seekSeconds(int seconds)
{
    if (!m_audio || !hasAudio()) return;
    // Negative seconds become 0. Widening before the multiplication keeps large values from
    // overflowing an int; 90 gives 90000 ms.
    m_audio->seek(qint64(qMax(0, seconds)) * 1000);
}
