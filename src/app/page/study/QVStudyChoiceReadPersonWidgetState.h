#pragma once

#include "speech/TTSPlayer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

struct CloudVoice;
struct LocalVoice;

// The voice chooser's data: the nine voices of the streaming service, then the cloud voices named by
// language, gender and their own name, and the voice marked. Marking a voice speaks its sample.
class QVStudyChoiceReadPersonWidgetState : public QObject
{
    Q_OBJECT
public:
    struct ReadPerson
    {
        QString name;
        QString value;
        QString example;
    };

    // Spoken for a cloud voice whose language has no greeting, as the chooser always said it.
    static constexpr const char* kNoExample = "Your are the best";

    // `services.voices` null: the run's list.
    QVStudyChoiceReadPersonWidgetState(const QString& personValue, const SpeechServices& services,
                                       QObject* parent = nullptr);
    ~QVStudyChoiceReadPersonWidgetState() override;

    static const QList<ReadPerson>& builtInVoices();
    // The name of a built-in voice id, or of one of the local service's own; nullopt for any other id.
    static std::optional<QString> builtInName(const QString& value);
    // A cloud voice's row under the interface language `languageCode`.
    static ReadPerson cloudEntry(const CloudVoice& voice, const QString& languageCode);
    // A row of the local service's own voices (shown when it is the only speech engine).
    static ReadPerson localEntry(const LocalVoice& voice, const QString& languageCode);
    // The greeting of a locale's first two parts, or kNoExample.
    static QString sampleFor(const QString& locale);

    const QString& selectedValue() const { return m_selectedValue; }
    const QList<ReadPerson>& cloudVoices() const { return m_cloudVoices; }
    // The rows of the page: the built-in voices, then the cloud voices in list order.
    QList<ReadPerson> readPersonWidgetList() const;

    // Fills the cloud rows, asking for the voice list only while it is empty.
    void getMicsoftPerson();
    // Marks the row of `value` and speaks its sample; a sample still playing stops first.
    void choose(const ReadPerson& row);
    // The player of the sample now speaking (or last spoken).
    TTSPlayer* ttsPlayer() const { return m_ttsPlayer; }

Q_SIGNALS:
    void changed();

private:
    static QString voiceName(const QString& locale, bool male, const QString& ownName, const QString& languageCode);
    void buildCloudVoices();

    SpeechServices m_services;
    QString m_selectedValue;
    QList<ReadPerson> m_cloudVoices;
    QPointer<TTSPlayer> m_ttsPlayer;
    // The sample has been asked for and has not ended yet.
    bool m_sampleUnderWay = false;
};
