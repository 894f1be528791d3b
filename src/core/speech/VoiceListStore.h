#pragma once

#include "CloudSpeechClient.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

// The cloud voice list of the run (what the application calls `App::micSoftVoice`). The shell
// reloads it at each start; the voice pickers load it when it is still empty. The list is only ever
// replaced by an answer that is a list of voices, so a failed request keeps what was there.
class VoiceListStore : public QObject
{
    Q_OBJECT
public:
    using OnLoaded = std::function<void()>;

    explicit VoiceListStore(CloudSpeechClient* client = nullptr, QObject* parent = nullptr);

    // The run's store, fed by the client that the start-up installs.
    static VoiceListStore& instance();
    void setClient(CloudSpeechClient* client) { m_client = client; }

    const QList<CloudVoice>& voices() const { return m_voices; }
    // The voice of that short name; the last one when several match.
    std::optional<CloudVoice> findByShortName(const QString& shortName) const;
    bool loading() const { return m_loading; }

    // Initialises the cloud service once per run, then asks for the list. `done` (called while
    // `context` lives) follows the answer, whatever it was; a call during a load joins that load.
    void reload(QObject* context = nullptr, OnLoaded done = {});
    // As reload, but only while the list is empty; otherwise `done` follows at once.
    void loadIfEmpty(QObject* context = nullptr, OnLoaded done = {});

Q_SIGNALS:
    void voicesChanged();

private:
    struct Waiter
    {
        QPointer<QObject> context;
        bool hasContext;
        OnLoaded done;
    };

    bool initialiseOnce();
    void finish();

    CloudSpeechClient* m_client;
    QList<CloudVoice> m_voices;
    bool m_loading = false;
    QList<Waiter> m_waiters;
};
