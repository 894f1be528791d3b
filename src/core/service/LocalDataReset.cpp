/*
 * Replaces the collection with a new one and then clears what belonged to the old one. The steps
 * run as a chain: `start` launches the replacement, its `finished` signal leads to
 * `afterReplacement`, and a timer leads to `finishReset`, which reports the result. Files and
 * bundle keys are removed only after the replacement succeeded. The loading notice stays up across
 * the whole chain, so each way out has to dismiss it.
 */
#include "LocalDataReset.h"

#include "FileService.h"
#include "Preferences.h"
#include "WebBaseService.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Timers.h"
#include "common/Translate.h"
#include "sync/SyncStateStore.h"

LocalDataReset::LocalDataReset(DbService& live, ColRowOwner& owner, Preferences& preferences, Config config,
                               std::function<void()> reinitialise, QObject* parent)
    : QObject(parent), m_live(live), m_owner(owner), m_preferences(preferences), m_config(std::move(config)),
      m_reinitialise(std::move(reinitialise))
{
}

void LocalDataReset::start()
{
    Notices::current().loadingStatus(translated("清除数据中"));
    auto* replacement = new CollectionReplacement(
        m_live, m_owner, m_preferences,
        {.documentsFolder = m_config.documentsFolder, .languageCode = m_config.languageCode, .clock = m_config.clock},
        this);
    replacement->setCheckpointHook(m_hook);
    // Connected before `reset` is called, so a result that comes at once is not missed.
    connect(replacement, &CollectionReplacement::finished, this,
            [this, replacement](const CollectionReplacement::Outcome& outcome) {
                // The object is still emitting its signal at this point, so it may only be deleted
                // later, from the event loop.
                replacement->deleteLater();
                afterReplacement(outcome);
            });
    replacement->reset();
}

void LocalDataReset::afterReplacement(const CollectionReplacement::Outcome& outcome)
{
    if (!outcome.replaced) {
        // The replacement told the user why; the files stay, since the collection they belong to stays.
        Notices::current().dismissLoading();
        Q_EMIT finished(false);
        return;
    }
    // Entries that could not be deleted are logged and do not stop the reset, as the collection
    // has been replaced by now.
    const int kept = FileService::removeEntries(m_config.userFilesFolder);
    if (kept > 0) qCWarning(lcApp) << kept << "entries of the user files folder could not be deleted";
    // The bundles were in the emptied folder: without their keys they are unpacked again when next needed.
    for (const char* bundle :
         {WebBaseService::viewerVersionKey, WebBaseService::editorVersionKey, WebBaseService::wordVersionKey}) {
        const QString key = WebBaseService::installedVersionKey(&m_preferences, QString::fromLatin1(bundle));
        if (auto removed = m_preferences.remove(key); !removed) qCWarning(lcPrefs).noquote() << removed.error().message;
    }
    Timers& timers = m_config.timers ? *m_config.timers : Timers::system();
    timers.singleShot(kReinitDelayMs, this, [this] { finishReset(); });
}

void LocalDataReset::finishReset()
{
    // Runs before the sync records are cleared. A `finished(false)` from here on does not mean the
    // old data is still there, unlike the one in `afterReplacement`, which leaves the user files
    // alone.
    if (m_reinitialise) m_reinitialise();
    Notices::current().dismissLoading();
    SyncStateStore records(m_live, m_preferences, m_config.documentsFolder);
    if (auto cleared = records.clearForFirstSync(); !cleared) {
        Notices::current().error(cleared.error().message);
        Q_EMIT finished(false);
        return;
    }
    Notices::current().success(translated("清除成功～"));
    Q_EMIT finished(true);
}
