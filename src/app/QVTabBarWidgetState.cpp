/*
 * Holds the current tab and runs the start work in two phases. initState does its short steps
 * directly: date, stored settings, start counter, media trash and speech hook. firstPainted later
 * releases the backup and the card viewer's bundle. The backup copies on a worker thread and
 * reports back through a future watcher owned by this object, while lifecycle changes are reduced
 * to real transitions and passed on to AppState.
 */
#include "QVTabBarWidgetState.h"

#include "App.h"
#include "QVCommentShowWidget.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/Log.h"
#include "common/TimeUtil.h"
#include "common/Timers.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "service/BackupService.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/MediaLibrary.h"
#include "service/Preferences.h"
#include "service/WebBaseService.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <memory>

namespace {

// A static inside a function is built on first use, so the hook can be set at any point of
// start-up. It is shared by every instance and has to be set before initState to count for that
// start.
std::function<void()>& speechStartHook()
{
    static std::function<void()> hook;
    return hook;
}

struct BackupOutcome
{
    QString path;
    QString error;
};

} // namespace

QVTabBarWidgetState::QVTabBarWidgetState(QObject* parent) : QObject(parent) {}

void QVTabBarWidgetState::setSpeechStartHook(std::function<void()> hook)
{
    speechStartHook() = std::move(hook);
}

void QVTabBarWidgetState::initState()
{
    AppState& state = AppState::instance();
    App& app = App::app();
    state.todayDateString = TimeUtil::format(QStringLiteral("yyyy-MM-dd"), app.clock().nowMilliseconds() / 1000);
    // getBool gives an optional, so a missing value fails the comparison just as false does. The
    // flag is only ever raised here, never reset.
    if (Preferences* prefs = app.sp(); prefs && prefs->getBool(QStringLiteral("changeBackToFront")) == true)
        state.backToFrontEnabled = true;
    countStart();
    purgeMediaTrash();
    if (speechStartHook()) speechStartHook()();
}

void QVTabBarWidgetState::firstPainted()
{
    // The flag is not cleared again, so a failed backup is not retried by a later call.
    if (m_backupStarted) return;
    m_backupStarted = true;
    backUpData();
    // The card viewer's bundle, unpacked on a worker when this version has not installed it yet, so
    // that the first card of the run waits for nothing but its page.
    App::app().webBaseService()->install(this, [](const Expected<QString>&) {});
}

void QVTabBarWidgetState::setCurrentIndex(int index)
{
    if (index < 0 || index >= kTabCount) return;
    if (index != m_currentIndex) {
        // Stored before the signal goes out, because the slots read currentIndex() again. The page
        // changes first, then changed() redraws the items.
        m_currentIndex = index;
        Q_EMIT currentIndexChanged(index);
    }
    Q_EMIT changed();
}

void QVTabBarWidgetState::openCardEditor()
{
    auto* editor = new QVCreatCardsWidget(std::nullopt, std::nullopt, nullptr,
                                          [] { EventBusUtils::getInstance().fire(QStringLiteral("refreshDecks")); });
    App::app().routerPush(this, editor);
}

void QVTabBarWidgetState::countStart()
{
    Preferences* prefs = App::app().sp();
    if (!prefs) return;
    const auto stored = prefs->getInt(QStringLiteral("hasShowCommentCount"));
    // The first start stores 1, so the prompt is due at the third, ninth and thirteenth start. Any
    // stored "hasGoComment", even false, suppresses it, as only its presence is tested.
    const int count = stored ? *stored + 1 : 1;
    (void)prefs->setInt(QStringLiteral("hasShowCommentCount"), count);
    qCInfo(lcApp) << "hasShowCommentCount:" << count;
    const bool promptCount = count == 3 || count == 9 || count == 13;
    if (promptCount && !prefs->getBool(QStringLiteral("hasGoComment")).has_value())
        App::app().timers().singleShot(kRatingDelayMs, this, [this] { openRatingPrompt(); });
}

void QVTabBarWidgetState::openRatingPrompt()
{
    App::app().dialog(this, new QVCommentShowWidget, false);
}

void QVTabBarWidgetState::purgeMediaTrash()
{
    auto folder = FileService::getUserFilePath();
    // Without a user folder the purge is skipped silently; it gets its chance at the next start.
    if (!folder) return;
    const int removed =
        MediaLibrary::purgeTrash(*folder, QDateTime::fromMSecsSinceEpoch(App::app().clock().nowMilliseconds()));
    if (removed > 0) qCInfo(lcApp) << "media trash: removed" << removed << "old batches";
}

void QVTabBarWidgetState::backUpData()
{
    DbService* db = App::app().db();
    if (!db) {
        qCInfo(lcApp) << "backUpresultFile: no collection, no backup";
        return;
    }
    auto folder = FileService::getBackupPath();
    // A folder error is carried over into the worker's result, so the one check below covers both
    // failures, and past it the folder is known to be valid.
    auto worker = folder ? db->openWorkerConnection() : Expected<std::unique_ptr<DbService>>(folder.error());
    if (!worker) {
        qCWarning(lcApp) << "backUpresultFile: failed:" << worker.error().message;
        Q_EMIT backupFinished(QString(), worker.error().message);
        return;
    }
    // Shared ownership lets the worker's lambda hold the connection, which stays open until the
    // copying is done. Target and time are likewise fetched here, so the worker does not touch
    // App.
    std::shared_ptr<DbService> connection(std::move(worker.value()));
    const QString target = *folder;
    const qint64 now = App::app().clock().nowMilliseconds();
    auto* watcher = new QFutureWatcher<BackupOutcome>(this);
    // Connected before setFuture, so that even a very quick copy cannot finish unnoticed.
    connect(watcher, &QFutureWatcher<BackupOutcome>::finished, this, [this, watcher] {
        const BackupOutcome outcome = watcher->result();
        watcher->deleteLater();
        qCInfo(lcApp) << "backUpresultFile:"
                      << (!outcome.error.isEmpty() ? outcome.error
                          : outcome.path.isEmpty() ? QStringLiteral("unchanged since the newest copy")
                                                   : outcome.path);
        Q_EMIT backupFinished(outcome.path, outcome.error);
    });
    watcher->setFuture(QtConcurrent::run([connection, target, now] {
        auto copied = BackupService::backUpAtStart(*connection, target, now);
        return copied ? BackupOutcome{*copied, QString()} : BackupOutcome{QString(), copied.error().message};
    }));
}

void QVTabBarWidgetState::didChangeAppLifecycleState(Lifecycle lifecycle)
{
    // The start value is Resumed, so the first activation of the window changes nothing. Inactive
    // and Detached leave appInBackground as it was: Paused followed by Inactive still counts as
    // background.
    if (lifecycle == m_lifecycle) return;
    m_lifecycle = lifecycle;
    AppState& state = AppState::instance();
    switch (lifecycle) {
    case Lifecycle::Paused:
        qCInfo(lcApp) << "App 进入后台";
        state.appInBackground = true;
        break;
    case Lifecycle::Resumed:
        qCInfo(lcApp) << "App 进入前台";
        state.appInBackground = false;
        break;
    case Lifecycle::Inactive:
        qCInfo(lcApp) << "App 处于非活动状态";
        break;
    case Lifecycle::Detached:
        qCInfo(lcApp) << "App 处于分离状态";
        break;
    }
}
