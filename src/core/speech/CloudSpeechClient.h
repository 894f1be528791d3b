#pragma once

#include "common/Expected.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// One voice of the cloud voice service, with the fields the screens use. `shortName` is the voice
// id that the speech player and the voice pickers pass around.
struct CloudVoice
{
    QString name;
    QString displayName;
    QString localName;
    QString shortName;
    QString gender;
    QString locale;
    QString voiceType;
    QStringList styles;
    QStringList roles;
    int sampleRateHertz = 0;
};

// The cloud voice service. The platform layer implements it over the service's REST interface;
// every answer arrives later on the UI thread, and only while `context` is alive.
class CloudSpeechClient
{
public:
    using OnVoices = std::function<void(const Expected<QList<CloudVoice>>&)>;
    using OnAudio = std::function<void(const Expected<QByteArray>&)>;

    virtual ~CloudSpeechClient() = default;

    // Checks the region, the key and the address. An error's message never holds the key.
    virtual Expected<void> initialise() = 0;
    // Initialised successfully: only then does the client send anything.
    virtual bool ready() const = 0;
    // The service's voices; an answer that is not a list of voices is an error.
    virtual void listVoices(QObject* context, OnVoices done) = 0;
    // MP3 bytes of `text` spoken by `voice`.
    virtual void synthesise(QObject* context, const CloudVoice& voice, const QString& text, OnAudio done) = 0;
};
