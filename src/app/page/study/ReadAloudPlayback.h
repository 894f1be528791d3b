#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class AppState;
class AudioPlayer;
class Preferences;
class TTSPlayer;

// One reading of a card side, shared by the read-aloud button and the player bar: the speech file of
// the text (from the cache, or fetched in pieces and written there), playback on an audio player of
// its own at the "ttsSpeed" rate, and the repetitions of the read-aloud loop. `finished` follows the
// last round.
class ReadAloudPlayback : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPieceLength = 300;
    static constexpr int kRoundGapMs = 500;

    ReadAloudPlayback(AppState& appState, QObject* parent = nullptr);
    ~ReadAloudPlayback() override;

    // The pieces asked for one after the other: kPieceLength UTF-16 units each, the rest in the last;
    // a piece that would end inside a surrogate pair ends one unit early.
    static QStringList splitTextByLength(const QString& text);

    // A new text on screen that is not read now: the front text is remembered, so that the back's
    // reading can leave out the part the back page repeats.
    void textShown(const QString& text, bool front);
    // Finds or fetches the audio of `text` and plays it; `settleMs` passes between writing a fetched
    // file and playing it. Stops a reading in progress first.
    void getVoiceData(const QString& text, const QString& voice, int settleMs);
    // Plays the loaded file from its start.
    void replay();
    void stop();
    void pause();
    void resume();
    void setRate(double rate);
    // Moves the loaded reading to that whole second.
    void seekSeconds(int seconds);

    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    bool hasAudio() const { return !m_audioFilePath.isEmpty(); }
    // Forgets the loaded file, so that the next play fetches the current text.
    void dropAudio();
    const QString& readingContent() const { return m_readingContent; }
    qint64 positionMs() const { return m_positionMs; }
    qint64 durationMs() const { return m_durationMs; }

    static Preferences* preferences();

Q_SIGNALS:
    void loading();
    // A piece of the text gave no audio (a cloud voice missing from the voice list).
    void pieceWithoutAudio();
    // Playing, paused, a new round, the position or the length changed.
    void changed();
    void roundStarted();
    // The last round has ended.
    void finished();
    // The speech could not be fetched or stored; nothing plays.
    void failed(const QString& message);

private:
    // `whole`: every piece so far gave audio.
    void fetchPieces(const QStringList& pieces, int at, QByteArray gathered, bool whole, int generation);
    void storeAndPlay(const QByteArray& bytes, bool whole, int generation);
    void removeScratch();
    void playFile(const QString& path);
    void onCompleted();
    double speed() const;

    AppState& m_appState;
    // Used only to fetch speech, never to play it.
    TTSPlayer* m_tts;
    AudioPlayer* m_audio;
    QString m_voice;
    QString m_readingContent;
    QString m_oldReadContent;
    QString m_audioFilePath;
    QString m_cacheFolder;
    QString m_cacheName;
    // Readings with a piece missing, played from outside the cache; removed once dropped.
    QStringList m_scratchFiles;
    int m_settleMs = 0;
    bool m_playing = false;
    bool m_paused = false;
    int m_cyclePlayCount = 0;
    // Bumped by every stop and new fetch: a pending round or fetch of an older reading does nothing.
    int m_generation = 0;
    qint64 m_positionMs = 0;
    qint64 m_durationMs = 0;
};
