#pragma once

#include "common/StoredValues.h"
#include "speech/TTSPlayer.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class AudioPlayer;
class Preferences;
class Timers;
class VoiceListStore;

// What the speech clip sheet reaches outside itself; tests hand it the fake service's.
struct SpeechClipServices
{
    SpeechServices speech;
    VoiceListStore* voices = nullptr; // the run's list when null
    const Preferences* preferences = nullptr;
    Timers* timers = nullptr;

    static SpeechClipServices fromApp();
};

// The speech clip sheet's data: a language chip, the cloud voice ids, and one clip made from a text
// (kept in the speech cache) that plays and can be handed to the editor.
class QVCreatTTSWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxTextUnits = 150;
    // The written clip settles before it plays.
    static constexpr int kSettleMs = 200;
    static constexpr const char* kTooLong = "文本太长,最多支持150字符";
    static constexpr const char* kFetching = "获取音频中～";

    struct Chip
    {
        const char* label;
        const char* code;
        const char* fixedVoice; // nullptr: the first cloud voice whose short name starts with the code
    };
    static const QList<Chip>& typeList();

    explicit QVCreatTTSWidgetState(SpeechClipServices services, QObject* parent = nullptr);
    ~QVCreatTTSWidgetState() override;

    // Fills the voice ids from the run's cloud voice list, loading it when it is still empty.
    void getMicsoftPerson();
    void selectChip(int index);
    int selectedChip() const { return m_selected; }
    const QStringList& voiceIds() const { return m_voiceIds; }
    // The voice of the selected chip ("" when no cloud voice fits).
    QString chosenVoice() const;
    // The "转换" button: refuses a text over the limit, else makes or finds the clip and plays it.
    void convert(const QString& text);
    void getVoiceData(const QString& text, const QString& voice);
    // The play button.
    void togglePlay();

    const QString& clipPath() const { return m_clipPath; }
    bool isPlaying() const { return m_playing; }
    double speed() const { return m_speed; }
    AudioPlayer* player() const { return m_player; }

    static SpeechEngine engineFor(const QString& voice);

Q_SIGNALS:
    void changed();

private:
    void clipReady(const QString& path, quint64 run);
    void play();
    void readSpeed();

    SpeechClipServices m_services;
    AudioPlayer* m_player;
    QStringList m_voiceIds;
    int m_selected = 0;
    QString m_clipPath;
    bool m_playing = false;
    double m_speed = 1.0;
    quint64 m_run = 0;
};
