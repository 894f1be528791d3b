/*
 * Shares one voice list, and one running request for it, among many callers. reload and
 * loadIfEmpty queue a waiter, then either ask the client or post finish to the event loop; finish
 * hands control back to the waiters. m_loading keeps a second request from starting and holds the
 * waiters back until the answer is in.
 */
#include "VoiceListStore.h"

#include "SpeechNotice.h"
#include "TTSPlayer.h"
#include "common/AppState.h"
#include "common/Log.h"

#include <QMetaObject>

VoiceListStore::VoiceListStore(CloudSpeechClient* client, QObject* parent) : QObject(parent), m_client(client) {}

VoiceListStore& VoiceListStore::instance()
{
    static VoiceListStore* store = new VoiceListStore();
    return *store;
}

std::optional<CloudVoice> VoiceListStore::findByShortName(const QString& shortName) const
{
    for (auto it = m_voices.crbegin(); it != m_voices.crend(); ++it)
        if (it->shortName == shortName) return *it;
    return std::nullopt;
}

bool VoiceListStore::initialiseOnce()
{
    // Leaves before the flag is set, so a client installed later can still be initialised.
    if (!m_client) return false;
    bool& inited = AppState::instance().azureTtsInited;
    if (!inited) {
        // Marked first: a failed initialisation is not tried again in this run.
        inited = true;
        const Expected<void> result = m_client->initialise();
        if (!result) qCWarning(lcSpeech).noquote() << "inti_AzureEerror:" << result.error().message;
    }
    // The flag tells only that an attempt was made, so the client itself is asked whether it can
    // be used.
    return m_client->ready();
}

void VoiceListStore::reload(QObject* context, OnLoaded done)
{
    // A QPointer turns null when its object dies; hasContext tells that case from a call that gave
    // no context.
    if (done) m_waiters.append({context, context != nullptr, std::move(done)});
    if (m_loading) return;
    if (!initialiseOnce()) {
        // Without the cloud voices the HTTP engine still reads aloud; say nothing while it is there.
        if (!SpeechServices::shared().settings.hasTtsCredentials()) SpeechNotice::unconfigured();
        QMetaObject::invokeMethod(this, &VoiceListStore::finish, Qt::QueuedConnection);
        return;
    }
    m_loading = true;
    m_client->listVoices(this, [this](const Expected<QList<CloudVoice>>& answer) {
        m_loading = false;
        if (answer) {
            m_voices = answer.value();
            qCInfo(lcSpeech) << "cloud voices:" << m_voices.size();
            Q_EMIT voicesChanged();
        } else {
            qCWarning(lcSpeech).noquote() << "voice list failed:" << answer.error().message;
        }
        finish();
    });
}

void VoiceListStore::loadIfEmpty(QObject* context, OnLoaded done)
{
    if (!m_voices.isEmpty() && !m_loading) {
        if (done) m_waiters.append({context, context != nullptr, std::move(done)});
        QMetaObject::invokeMethod(this, &VoiceListStore::finish, Qt::QueuedConnection);
        return;
    }
    reload(context, std::move(done));
}

void VoiceListStore::finish()
{
    // A queued finish can arrive after a new load has begun; the waiters then stay for that load's
    // answer.
    if (m_loading) return;
    // Emptied before the calls, so a callback that calls reload adds to a fresh list and not to
    // the one being walked.
    const QList<Waiter> waiters = std::exchange(m_waiters, {});
    for (const Waiter& w : waiters)
        if (!w.hasContext || w.context) w.done();
}
