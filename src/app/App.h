#pragma once

#include "AppLogger.h"
#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Json.h"
#include "common/ZipUtil.h"
#include "component/ConfirmRoute.h"
#include "component/MenuRoute.h"
#include "component/PopoverRoute.h"
#include "component/Route.h"
#include "component/SheetRoute.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ColRowOwner;
class DbService;
class DeviceInfoSource;
class GamepadEventSource;
class MethodChannel;
class Preferences;
class RouteStack;
class Timers;
class WebBaseService;

// Why the collection could not be used when the application started.
struct CollectionProblem
{
    enum class Kind { NewerVersion, NotACollection, Unreadable, SetAside, CannotWrite };
    Kind kind;
    // The cause as the database layer reported it.
    QString message;
    // Where a collection without its settings row was moved (Kind::SetAside).
    QString setAsidePath;
    // The file or folder the screen names: the collection tried, or the place that cannot be written.
    QString path;
};

// What the application object reaches outside itself; tests hand it scripted ones.
struct AppServices
{
    const Clock* clock = nullptr;             // nullptr: the process clock
    Timers* timers = nullptr;                 // nullptr: Qt's timers
    GamepadEventSource* gamepad = nullptr;    // nullptr: no gamepad
    const DeviceInfoSource* device = nullptr; // nullptr: nothing known of the device
};

// The application object: one for the run, reached as App::app(). It holds the preferences store, the
// collection and the logger, and every screen opens pages, sheets, dialogs and notices through it. All
// of them share one route stack: pop() closes the top route of any kind, and each opener hears the
// result through its callback (dropped when its context object is gone).
class App : public QObject
{
    Q_OBJECT
public:
    explicit App(AppServices services = {});
    ~App() override;

    static App& app();
    static bool exists();

    // Opens the preferences (once) and the collection (again on every call), subscribes to the gamepad
    // once per run and reads the package information. A collection that cannot be used leaves db()
    // unset and says why in collectionProblem().
    void init();

    Preferences* sp() const { return m_sp.get(); }
    DbService* db() const;
    // The one owner of the collection's col row (nullptr without a collection).
    ColRowOwner* colRowOwner() const;
    // The one installer of the card viewer bundle, which every card view asks for its folder.
    WebBaseService* webBaseService();
    // The one installer of the note editor's bundle (the same installer, another bundle).
    WebBaseService* editorBundleService();
    const std::optional<CollectionProblem>& collectionProblem() const { return m_problem; }
    // Resets the local data to a new installation's, the user staying signed in (LocalDataReset); the
    // start-up initialisation runs again within. `done` hears whether it succeeded (dropped when
    // `context` is gone).
    void resetLocalData(QObject* context, std::function<void(bool)> done = {});
    const AppLogger& logger() const { return m_logger; }
    const Clock& clock() const;
    Timers& timers() const;
    const DeviceInfoSource& device() const;

    void setNavigator(RouteStack* navigator) { m_navigator = navigator; }
    RouteStack* navigator() const { return m_navigator; }

    // Each opener returns the route it opened (nullptr without a window); `context` is the calling
    // screen, and its callbacks are dropped once it is gone.
    Route* routerPush(QObject* context, QWidget* page, Route::OnClosed onPopped = {});
    Route* modalPage(QObject* context, QWidget* child, SheetOptions options = {}, Route::OnClosed onClosed = {});
    Route* dialog(QObject* context, QWidget* child, bool barrierDismissible = false, Route::OnClosed onClosed = {});
    ConfirmRoute* confirm(QObject* context, std::function<void()> onConfirm, const ConfirmContent& content,
                          const QString& title, ConfirmOptions options = {}, std::function<void()> onClosed = {});
    Route* alert(QObject* context, std::function<void()> onClosed = {});
    Route* popupMenu(QObject* context, const QList<PopupMenuItem>& items, double left, double top,
                     Route::OnClosed onChosen = {});
    // A pop-over of `size` anchored to `anchor`, opening upwards unless `placement` says below; a tap
    // outside closes it.
    Route* popOver(QObject* context, QWidget* child, QWidget* anchor, QSize size, QColor background,
                   Route::OnClosed onClosed = {}, PopoverRoute::Placement placement = PopoverRoute::Placement::Above);
    // Closes the top route of any kind with `result`.
    bool pop(const QVariant& result = QVariant());
    void popToRoot();
    void toast(const QString& message);

    void i(const QString& message) const;
    void e(const QString& message) const { m_logger.e(message); }

    // The names of the sixteen study actions; the index is the action number every binding stores.
    static const QStringList flashActionNames;
    static const QColor appTinColor;
    // The channel "plugin_apple" to the native host.
    static MethodChannel& channel();
    static std::optional<QStringList>& selfCreatList();
    static QMap<QString, QString>& jiaozhunMap();
    static Json& selectShowDataDeckMap();
    static int& dataPeriodType();

    static Expected<QString> createZipArchive(const QStringList& files, const QString& outputPath);
    static Expected<ZipUtil::Extracted> extractZipArchive(const QString& archivePath, const QString& folder,
                                                          const ZipUtil::EntryFilter& filter = {});
    // The text's entry in the translation table, or the text itself.
    static QString changeLangeString(const QObject* context, const QString& text);
    static QString normalizePath(const QString& path);
    // The device maker's name; this desktop has none.
    static QString getDeviceName();
    // Opens the application's page in the app market; fails with "Could not launch <address>".
    static Expected<void> launchXiaomiMarket();
    static QString defautCss();

Q_SIGNALS:
    // The local data was reset and the start-up initialisation ran again: what screens show of the old
    // data (the sync button's last outcome) is gone.
    void localDataReset();

private:
    Route* open(Route* route, QObject* context, Route::OnClosed onClosed);
    void openCollection();
    void sweepUnfinishedWork();
    void failCollection(const Error& error);

    AppServices m_services;
    AppLogger m_logger;
    std::unique_ptr<Preferences> m_sp;
    std::unique_ptr<DbService> m_db;
    std::unique_ptr<ColRowOwner> m_colRow;
    std::unique_ptr<WebBaseService> m_webBase;
    std::unique_ptr<WebBaseService> m_editorBundle;
    std::optional<CollectionProblem> m_problem;
    RouteStack* m_navigator = nullptr;
    bool m_gamepadSubscribed = false;
    bool m_startSwept = false;
};
