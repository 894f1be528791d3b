#pragma once

#include "common/Row.h"
#include "common/StoredValues.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

class AudioPlayer;
class CardViewController;
class ColRowOwner;
class Preferences;
class TTSPlayer;

// What the single-card sheet reads: the collection, the voice and autoplay preferences, the interface
// language and the user files folder.
struct SingleCardServices
{
    ColRowOwner* colRow = nullptr;
    const Preferences* preferences = nullptr;
    QString languageCode;
    QString userFilesFolder;
};

// The single-card sheet's data: the card's side, reading the shown side aloud in its top-level deck's
// voice, and playing the card's own audio sources one after the other.
class QVDeckDetailCardWidgetState : public QObject
{
    Q_OBJECT
public:
    struct Speech
    {
        QString voice;
        SpeechEngine engine = SpeechEngine::Http;
    };

    QVDeckDetailCardWidgetState(Row cardMap, SingleCardServices services, QObject* parent = nullptr);
    ~QVDeckDetailCardWidgetState() override;

    const Row& cardMap() const { return m_cardMap; }
    CardViewController* controller() const { return m_controller; }
    bool backShown() const { return m_backShown; }
    bool speaking() const { return m_speaking; }
    TTSPlayer* speechPlayer() const { return m_speech; }
    AudioPlayer* audioPlayer() const { return m_audio; }

    void onTapShowAnswer();
    // Starts or stops reading the shown side aloud.
    void playContentVoice();
    // Reads `pageText` (the visible text of the shown side): the back without the front's text once
    // the front has been read.
    void readText(const QString& pageText);
    // The voice of the card's top-level deck for the shown side, and the engine its id belongs to.
    Speech speechChoice() const;
    // The card view's option callback: "audioSrcList" starts the walk through the page's audio.
    void onCardOptionNotify(const QString& name, const QVariant& data);
    // Stops speech and audio (the sheet is closing).
    void stopAll();

Q_SIGNALS:
    void changed();

private:
    void setSpeaking(bool speaking);
    // Plays the first source from `index` on that can be played; the walk ends when there is none.
    void playFrom(qsizetype index);

    Row m_cardMap;
    SingleCardServices m_services;
    CardViewController* m_controller;
    bool m_backShown = false;
    bool m_speaking = false;
    QString m_frontText;
    TTSPlayer* m_speech;
    AudioPlayer* m_audio;
    QStringList m_sources;
    qsizetype m_playing = -1;
};
