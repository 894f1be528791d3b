/*
 * Holds what lives for the whole run, above all the preferences and the open collection, and is
 * reached through App::app(). init() opens the preferences, clears away unfinished work, opens the
 * collection and then starts the recovery of interrupted imports; it runs again after local data
 * is cleared, reusing the same objects. A collection that cannot be opened is recorded in
 * m_problem and makes db() null, so callers have to check for that. The functions that show pages,
 * dialogs and menus all go through open(), which hands the route to the navigator.
 */
#include "App.h"
#include "AppCallbacks.h"

#include "AppTranslator.h"
#include "common/AppState.h"
#include "common/Gamepad.h"
#include "common/Log.h"
#include "common/MethodChannel.h"
#include "common/Notices.h"
#include "common/QVConst.h"
#include "common/TimeUtil.h"
#include "common/Timers.h"
#include "common/net/DioManager.h"
#include "component/AlertRoute.h"
#include "component/DialogRoute.h"
#include "component/PageRoute.h"
#include "component/PopoverRoute.h"
#include "component/RouteStack.h"
#include "service/BackupService.h"
#include "service/CardStyleSheet.h"
#include "service/ColRowOwner.h"
#include "service/CollectionReplacement.h"
#include "service/DbService.h"
#include "service/DecksService.h"
#include "service/FileService.h"
#include "service/LocalDataReset.h"
#include "service/PackageExporter.h"
#include "service/Preferences.h"
#include "service/ServiceSettings.h"
#include "service/WebBaseService.h"
#include "service/WorkerConnections.h"
#include "service/import/ImportWorkspace.h"
#include "service/import/JournalRecovery.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

App* g_app = nullptr;

// Stands in when no device source was supplied, so that device() can return a reference in any
// case.
class UnknownDevice : public DeviceInfoSource
{
public:
    std::optional<QString> machineName() const override { return std::nullopt; }
    std::optional<QString> osVersion() const override { return std::nullopt; }
};

} // namespace

const QStringList App::flashActionNames = {
    QStringLiteral("无操作"),        QStringLiteral("切换正反面"),   QStringLiteral("回答忘记"),
    QStringLiteral("回答困难"),      QStringLiteral("回答一般"),     QStringLiteral("回答简单"),
    QStringLiteral("停学/恢复卡片"), QStringLiteral("撤销上一步"),   QStringLiteral("编辑卡片"),
    QStringLiteral("删除卡片"),      QStringLiteral("朗读卡片"),     QStringLiteral("重置为新卡"),
    QStringLiteral("向上滚动页面"),  QStringLiteral("向下滚动页面"), QStringLiteral("智能助记"),
    QStringLiteral("随机挖空"),
};

const QColor App::appTinColor = QColor(0x76, 0xE0, 0x0E);

App::App(AppServices services) : m_services(services)
{
    // The assertion acts in debug builds only; in a release build a second object would simply
    // take over g_app.
    Q_ASSERT_X(!g_app, "App", "one application object at a time");
    g_app = this;
}

// The recoveries are deleted by hand because QObject deletes its children only after this class's
// members, and m_db, which a recovery was started with, would be gone by then.
App::~App()
{
    // The run ends with the collection closed: no journal or index file stays beside it. Idle workers
    // close first, so that this close is the last; one still lent out stays open for its thread.
    // A recovery still reading stops and closes its connection first.
    qDeleteAll(findChildren<JournalRecovery*>(Qt::FindDirectChildrenOnly));
    WorkerConnections::closeAllIdle();
    if (m_db) m_db->close();
    ImportWorkspace::removeEmptyFolders();
    if (g_app == this) g_app = nullptr;
}

// Requires a living App. Static code that may run without one asks exists() first, as defautCss()
// does.
App& App::app()
{
    Q_ASSERT_X(g_app, "App::app", "no application object");
    return *g_app;
}

bool App::exists()
{
    return g_app != nullptr;
}

const Clock& App::clock() const
{
    return m_services.clock ? *m_services.clock : TimeUtil::clock();
}

Timers& App::timers() const
{
    return m_services.timers ? *m_services.timers : Timers::system();
}

const DeviceInfoSource& App::device() const
{
    static const UnknownDevice unknown;
    return m_services.device ? *m_services.device : unknown;
}

// Null also when the object exists but is closed, which is the state failCollection() leaves
// behind. The DbService itself is kept for a later reopening.
DbService* App::db() const
{
    return m_db && m_db->isOpen() ? m_db.get() : nullptr;
}

// Tied to db() so that nobody gets the owner of the `col` row while the file behind it is closed.
ColRowOwner* App::colRowOwner() const
{
    return db() ? m_colRow.get() : nullptr;
}

// Created on first use with the preferences as they are at that moment, so init() should have run
// before.
WebBaseService* App::webBaseService()
{
    if (!m_webBase) m_webBase = std::make_unique<WebBaseService>(m_sp.get());
    return m_webBase.get();
}

WebBaseService* App::editorBundleService()
{
    if (!m_editorBundle) m_editorBundle = std::make_unique<WebBaseService>(m_sp.get(), WebBundle::editor());
    return m_editorBundle.get();
}

void App::init()
{
    AppState& state = AppState::instance();
    // Opened once and then kept, since the address of this object has been handed to others. If
    // opening fails the message is logged, m_sp stays null, and the next init() tries again.
    if (!m_sp) {
        auto path = FileService::getPreferencesFilePath();
        auto opened = path ? Preferences::open(*path) : Expected<std::unique_ptr<Preferences>>(path.error());
        if (opened)
            m_sp = std::move(opened.value());
        else
            i(opened.error().message);
    }
    DioManager::getInstance().setBaseUrl(ServiceSettings::load(m_sp.get()).serviceBaseUrl);
    // Runs before the collection is opened, while nothing in this process is using the files it
    // removes.
    if (!m_startSwept) sweepUnfinishedWork();
    openCollection();
    // Recovery needs an open collection without a recorded problem, and it belongs to the first
    // init() only.
    if (!m_startSwept && m_db && !m_problem) {
        // Files of an import that was killed go beside the first screens: a sync, a move to the trash or
        // the next import waits for them.
        if (auto userFiles = FileService::getUserFilePath()) {
            auto* recovery = new JournalRecovery(this);
            // A recovery that did not start is deleted at once. One that did stays a child of this
            // object, which is how the destructor finds it.
            if (!recovery->start(*m_db, *userFiles)) delete recovery;
        }
    }
    // Set even if the collection failed to open, so a later init() neither sweeps nor starts a
    // recovery.
    m_startSwept = true;
    if (m_services.gamepad && !m_gamepadSubscribed) {
        // One subscription for the run: clearing local data runs init again.
        m_gamepadSubscribed = true;
        m_services.gamepad->subscribe(
            [](const GamepadEvent& event) { AppCallbacks::instance().routeGamepadEvent(event); });
    }
    state.appVersion = QStringLiteral(MORVANE_VERSION);
}

// If the collection, the preferences or a folder is missing, nothing is changed and `done` gets
// false before this function returns. Otherwise `done` is called when the reset finishes, unless
// `context` has been destroyed by then.
void App::resetLocalData(QObject* context, std::function<void(bool)> done)
{
    auto documents = FileService::getDocumentsPath();
    auto userFiles = FileService::getUserFilePath();
    if (!db() || !m_sp || !documents || !userFiles) {
        i(QStringLiteral("no collection or folders to reset"));
        Notices::current().error(changeLangeString(nullptr, QStringLiteral("清除失败，记忆库未改变")));
        if (done) done(false);
        return;
    }
    // m_colRow needs no check of its own: openCollection() creates it together with m_db, and db()
    // was found to be open.
    auto* reset = new LocalDataReset(
        *m_db, *m_colRow, *m_sp,
        {.documentsFolder = *documents,
         .userFilesFolder = *userFiles,
         .languageCode = AppState::instance().languageCode,
         .clock = m_services.clock,
         .timers = &timers()},
        [this] { init(); }, this);
    connect(reset, &LocalDataReset::finished, reset, &QObject::deleteLater);
    // Qt calls slots in the order they were connected, so listeners of localDataReset hear of a
    // success before `done` is called.
    connect(reset, &LocalDataReset::finished, this, [this](bool succeeded) {
        if (succeeded) Q_EMIT localDataReset();
    });
    if (done) connect(reset, &LocalDataReset::finished, context ? context : this, std::move(done));
    // Started last, so that a reset finishing immediately still reaches the connections above.
    reset->start();
}

void App::sweepUnfinishedWork()
{
    // Once a run, by the one instance that runs: what a killed import, backup or restore left is nobody's now.
    ImportWorkspace::sweep();
    PackageExporter::sweepWorkingFolders();
    if (auto backups = FileService::getBackupPath()) BackupService::removeUnfinished(*backups);
    CollectionReplacement::removeLeftovers(DbService::collectionPathTried());
}

void App::openCollection()
{
    // Cleared first, so that after this function an empty m_problem means the collection is open
    // and usable.
    m_problem.reset();
    if (m_colRow) m_colRow->clear();
    if (m_db) {
        // The same service object stays, so screens holding it see the reopened file.
        if (auto reopened = m_db->reConnect(); !reopened) return failCollection(reopened.error());
    } else {
        auto opened = DbService::openUserCollection(
            {.preferences = m_sp.get(), .languageCode = AppState::instance().languageCode, .clock = m_services.clock});
        if (!opened) return failCollection(opened.error());
        // m_db is assigned only while it is null and is reopened in place afterwards, so the
        // reference given to ColRowOwner stays valid for the run.
        m_db = std::move(opened.value());
        m_colRow = std::make_unique<ColRowOwner>(*m_db, m_services.clock);
    }
    DecksService decks(*m_colRow);
    auto ensured = decks.ensureColRow();
    if (!ensured) return failCollection(ensured.error());
    // A non-empty result is not a failure: it is recorded as SetAside, the database stays open,
    // and db() still returns it. The check for damaged documents is skipped in that case.
    if (!ensured->isEmpty()) {
        m_problem = CollectionProblem{CollectionProblem::Kind::SetAside, QString(), ensured.value(),
                                      QDir::toNativeSeparators(m_db->path())};
        return;
    }
    // The file is left as it is (no repair on a guess); the user is told once what is damaged, since the
    // screens would otherwise just look empty.
    if (const QStringList damaged = m_colRow->damagedDocuments(); !damaged.isEmpty()) {
        i(QStringLiteral("damaged documents: ") + damaged.join(QLatin1Char(',')));
        Notices::current().error(changeLangeString(nullptr, QStringLiteral("记忆库数据已损坏：")) +
                                 damaged.join(QStringLiteral(", ")));
    }
}

// Closes the file but keeps the object, so that a later openCollection() can reconnect it. Error
// codes not listed here are shown as Unreadable.
void App::failCollection(const Error& error)
{
    i(error.message);
    if (m_db) m_db->close();
    const auto kind = error.code == DbService::kNewerSchemaVersion ? CollectionProblem::Kind::NewerVersion
                      : error.code == DbService::kNotACollection   ? CollectionProblem::Kind::NotACollection
                      : error.code == DbService::kCannotWrite      ? CollectionProblem::Kind::CannotWrite
                                                                   : CollectionProblem::Kind::Unreadable;
    const QString tried = DbService::collectionPathTried();
    // For a write problem the path shown is the first place that cannot be written, which may
    // differ from the collection file itself. Otherwise it is the service's own path, or the one
    // tried when the first opening failed and there is no service to ask.
    const QString shown = kind == CollectionProblem::Kind::CannotWrite
                              ? FileService::firstUnwritable(tried).value_or(QDir::toNativeSeparators(tried))
                              : QDir::toNativeSeparators(m_db ? m_db->path() : tried);
    m_problem = CollectionProblem{kind, error.message, QString(), shown};
}

// Takes over the route. Without a navigator it is deleted, null is returned and `onClosed` is
// never called, so callers must use the returned pointer and not the one they passed.
Route* App::open(Route* route, QObject* context, Route::OnClosed onClosed)
{
    if (!m_navigator) {
        qCWarning(lcApp) << "no window to open a route in";
        delete route;
        return nullptr;
    }
    // Registered before the push, so that a route closed while being pushed still reports it.
    route->whenClosed(context, std::move(onClosed));
    m_navigator->push(route);
    return route;
}

Route* App::routerPush(QObject* context, QWidget* page, Route::OnClosed onPopped)
{
    return open(new PageRoute(page), context, std::move(onPopped));
}

Route* App::modalPage(QObject* context, QWidget* child, SheetOptions options, Route::OnClosed onClosed)
{
    return open(new SheetRoute(child, std::move(options)), context, std::move(onClosed));
}

Route* App::dialog(QObject* context, QWidget* child, bool barrierDismissible, Route::OnClosed onClosed)
{
    return open(new DialogRoute(child, barrierDismissible), context, std::move(onClosed));
}

ConfirmRoute* App::confirm(QObject* context, std::function<void()> onConfirm, const ConfirmContent& content,
                           const QString& title, ConfirmOptions options, std::function<void()> onClosed)
{
    auto* route = new ConfirmRoute(std::move(onConfirm), content, title, std::move(options));
    Route::OnClosed closed;
    // `closed` stays empty when there is no callback; wrapping an empty function would throw once
    // the route closed.
    if (onClosed) closed = [onClosed](const QVariant&) { onClosed(); };
    // The cast is valid because open() returns either the very route it was given or null.
    return static_cast<ConfirmRoute*>(open(route, context, std::move(closed)));
}

Route* App::alert(QObject* context, std::function<void()> onClosed)
{
    Route::OnClosed closed;
    if (onClosed) closed = [onClosed](const QVariant&) { onClosed(); };
    return open(new AlertRoute, context, std::move(closed));
}

Route* App::popupMenu(QObject* context, const QList<PopupMenuItem>& items, double left, double top,
                      Route::OnClosed onChosen)
{
    // Menu positions are whole pixels, so the coordinates are rounded to the nearest: 12.6 and
    // 40.2 give (13, 40).
    return open(new MenuRoute(items, QPoint(qRound(left), qRound(top))), context, std::move(onChosen));
}

Route* App::popOver(QObject* context, QWidget* child, QWidget* anchor, QSize size, QColor background,
                    Route::OnClosed onClosed, PopoverRoute::Placement placement)
{
    return open(new PopoverRoute(child, anchor, size, background, placement), context, std::move(onClosed));
}

bool App::pop(const QVariant& result)
{
    // False when there is no navigator, as well as when the navigator itself reports that nothing
    // was popped.
    return m_navigator && m_navigator->pop(result);
}

void App::popToRoot()
{
    if (m_navigator) m_navigator->popToRoot();
}

void App::toast(const QString& message)
{
    qCInfo(lcApp).noquote() << "errrorText:" + message;
    Notices::current().toast(message);
}

void App::i(const QString& message) const
{
    qCInfo(lcApp).noquote() << "appi:" + message;
}

MethodChannel& App::channel()
{
    // Created on the first call and shared by all later ones.
    static MethodChannel channel(QStringLiteral("plugin_apple"));
    return channel;
}

// Returns a reference into AppState, as do the three accessors after it, so an assignment through
// it changes the state for everyone.
std::optional<QStringList>& App::selfCreatList()
{
    return AppState::instance().selfCreatList;
}

QMap<QString, QString>& App::jiaozhunMap()
{
    return AppState::instance().jiaozhunMap;
}

Json& App::selectShowDataDeckMap()
{
    return AppState::instance().selectShowDataDeckMap;
}

int& App::dataPeriodType()
{
    return AppState::instance().dataPeriodType;
}

Expected<QString> App::createZipArchive(const QStringList& files, const QString& outputPath)
{
    return ZipUtil::createZipArchive(files, outputPath);
}

Expected<ZipUtil::Extracted> App::extractZipArchive(const QString& archivePath, const QString& folder,
                                                    const ZipUtil::EntryFilter& filter)
{
    return ZipUtil::extractZipArchive(archivePath, folder, filter);
}

// The source text is itself the lookup key, and Qt returns it unchanged when no translation is
// found. Variable parts must therefore be appended afterwards, as openCollection() does with the
// damaged names. The object argument is not used.
QString App::changeLangeString(const QObject*, const QString& text)
{
    return QCoreApplication::translate(AppTranslator::kContext, text.toUtf8().constData());
}

QString App::normalizePath(const QString& path)
{
    // replace() changes a string in place, so it works on a copy: "C:\a\b" gives "C:/a/b".
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString App::getDeviceName()
{
    return QString();
}

Expected<void> App::launchXiaomiMarket()
{
    const QString maker = getDeviceName();
    qCInfo(lcApp) << "deviceName:" << maker;
    // This function is static and may be called without an App, in which case the settings are
    // loaded from a null preferences pointer.
    const QString id = ServiceSettings::load(exists() ? app().sp() : nullptr).marketAppId;
    QString address;
    if (maker == QStringLiteral("huawei"))
        address = QStringLiteral("appmarket://details?id=") + id;
    else if (maker == QStringLiteral("vivo"))
        address = QStringLiteral("vivomarket://details?id=") + id;
    else if (maker == QStringLiteral("oppo"))
        address = QStringLiteral("oppomarket://details?packagename=") + id;
    else
        address = QStringLiteral("market://details?id=") + id;
    // A failed hand-over to the desktop becomes an error that carries the address. Success means
    // only that the address was passed on, not that a page was shown.
    if (!QDesktopServices::openUrl(QUrl(address))) return Error{1, QStringLiteral("Could not launch ") + address};
    return success();
}

QString App::defautCss()
{
    return CardStyleSheet::defautCss(exists() ? app().sp() : nullptr);
}
