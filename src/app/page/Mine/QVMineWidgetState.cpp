/*
 * Holds the tab's values and carries out its actions: loading the profile and the streak, choosing
 * what the creator row offers, opening the menu pages and saving the QR picture. The profile lives
 * in the shared UserInfoSingleton and the sync flag in AppState, while the streak and a download
 * counter belong to this object. A profile refresh, a streak count and a change of the switch lead
 * to changed(), after which listeners read the getters again. The streak and download callbacks
 * hold a QPointer, because they may run after this object is gone.
 */
#include "QVMineWidgetState.h"

#include "App.h"
#include "QVWebViewWidget.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Timers.h"
#include "common/UserInfoSingleton.h"
#include "common/net/UserCentreRequest.h"
#include "common/net/request.h"
#include "page/Mine/QVAboutUsWidget.h"
#include "page/Mine/QVAboutUsWidgetState.h"
#include "page/Mine/QVAuthenWriterWidget.h"
#include "page/Mine/QVChatgeCenterwidget.h"
#include "page/Mine/QVMineAudioManagerWidget.h"
#include "page/Mine/QVMineDataBaseWidget.h"
#include "page/Mine/QVMineMediaManagerWidget.h"
#include "page/Mine/QVMineSalesDataWidget.h"
#include "route/Routes.h"
#include "service/DbService.h"
#include "service/Preferences.h"
#include "service/ServiceSettings.h"
#include "service/StudyHistoryService.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

} // namespace

QVMineWidgetState::QVMineWidgetState(QObject* parent) : QObject(parent) {}

void QVMineWidgetState::initState()
{
    getUserInfo();
    studyDays();
}

void QVMineWidgetState::getUserInfo()
{
    using enum UserInfoSingleton::Field;
    // The help address stays when the reply leaves it out; the other five clear.
    UserCentreRequest::refresh(this, {Username, Avatar, IsResourceCreator, AuditStatus, WechatQrCode},
                               [this] { Q_EMIT changed(); });
}

// Without an App or its database it returns silently, and the streak keeps its last value with no
// changed().
void QVMineWidgetState::studyDays()
{
    DbService* db = App::exists() ? App::app().db() : nullptr;
    if (!db) return;
    QPointer<QVMineWidgetState> self(this);
    StudyHistoryRequests(*db, &App::app().clock()).studyStreakAllYears(this, [self](const Expected<int>& run) {
        if (!self) return;
        if (!run) qCWarning(lcApp).noquote() << "study streak:" << run.error().message;
        // A failed count is stored as 0, so an older streak does not stay on show, and changed()
        // goes out either way.
        self->m_streak = run ? *run : 0;
        Q_EMIT self->changed();
    });
}

// An absent and an empty user name both give the guest text, so the header has a name before login
// too.
QString QVMineWidgetState::displayName() const
{
    const auto& name = UserInfoSingleton::getInstance().username;
    return name && !name->isEmpty() ? *name : App::changeLangeString(nullptr, QStringLiteral("游客用户"));
}

// A flag that was not set yet counts as off.
bool QVMineWidgetState::autoSyncEnabled() const
{
    return AppState::instance().autoSyncEnabled.value_or(false);
}

void QVMineWidgetState::setAutoSync(bool on)
{
    // Stored before changed() goes out, because redraw() reads it back and would otherwise return
    // the switch to its old position. The write to the preferences comes last: if it fails or
    // there are no preferences, the new value holds in memory only.
    AppState::instance().autoSyncEnabled = on;
    Q_EMIT changed();
    if (Preferences* prefs = App::app().sp()) {
        if (!prefs->setBool(QStringLiteral("autoSync"), on).ok())
            qCWarning(lcApp) << "the automatic-sync preference was not written";
    }
}

// The language decides before the profile does. "en" with isResourceCreator 1 gives Hidden, "zh"
// with 1 gives SalesData, and "zh" with 0 gives BecomeCreator.
QVMineWidgetState::CreatorRow QVMineWidgetState::creatorRow() const
{
    if (AppState::instance().languageCode != QLatin1String("zh")) return CreatorRow::Hidden;
    return UserInfoSingleton::getInstance().isResourceCreator == 1 ? CreatorRow::SalesData : CreatorRow::BecomeCreator;
}

// Asks creatorRow() again at the tap, so the action follows the present profile even if the row
// was drawn from an earlier one.
void QVMineWidgetState::openCreatorRow()
{
    const UserInfoSingleton& profile = UserInfoSingleton::getInstance();
    switch (creatorRow()) {
    case CreatorRow::Hidden:
        return;
    case CreatorRow::SalesData:
        App::app().routerPush(this, new QVMineSalesDataWidget);
        return;
    case CreatorRow::BecomeCreator:
        // Status 1 ends in a toast, so no second application is started meanwhile; other values
        // open the form.
        if (profile.auditStatus == 1) {
            App::app().toast(t(this, "您的作者身份正在审核中～"));
            return;
        }
        // The form gets a callback that reloads the profile, and with it the creator row. It may
        // run after this object is deleted, hence the weak pointer.
        QPointer<QVMineWidgetState> self(this);
        App::app().routerPush(this, new QVAuthenWriterWidget([self] {
                                  if (self) self->getUserInfo();
                              }));
        return;
    }
}

// Built at the first call and kept for the rest of the run, so the returned reference stays valid.
// The order is fixed by openMenuRow(): "数据备份" stands at index 7 and is case 7 there, so a new row
// goes at the end with a new case.
const QList<QVMineWidgetState::MenuRow>& QVMineWidgetState::menuRows()
{
    static const QList<MenuRow> rows{
        {"我的收藏", "mine_collection_icon.png"}, {"我的订单", "mine_my_order.png"},
        {"使用帮助", "mine_use_help.png"},        {"隐私协议", "mine_use_delegate.png"},
        {"联系客服", "mine_lianxikefu.png"},      {"关于我们", "mine_about_us.png"},
        {"给予好评", "mine_give_comment.png"},    {"数据备份", "mine_copy_data.png"},
        {"充值中心", "mine_purse.png"},           {"媒体管理", "mine_media_manager.png"},
        {"音频缓存", "mine_audio_manager.png"},
    };
    return rows;
}

// An index without a case falls to the default and does nothing.
void QVMineWidgetState::openMenuRow(int index)
{
    App& app = App::app();
    switch (index) {
    case 0:
        openFavourites(this);
        break;
    case 1:
        openOrders(this);
        break;
    case 2:
        app.routerPush(this, new QVWebViewWidget(helpUrl().toString()));
        break;
    case 3:
        app.routerPush(this, new QVWebViewWidget(privacyUrl().toString()));
        break;
    case 4:
        // The view opens the contact sheet: it is all drawing.
        break;
    case 5:
        app.routerPush(this, new QVAboutUsWidget);
        break;
    case 6:
        // A market that cannot be opened shows nothing.
        if (auto opened = App::launchXiaomiMarket(); !opened)
            qCInfo(lcApp).noquote() << "app market:" << opened.error().message;
        break;
    case 7:
        app.routerPush(this, new QVMineDataBaseWidget);
        break;
    case 8:
        app.routerPush(this, new QVChatgeCenterwidget);
        break;
    case 9:
        openMediaManager(this);
        break;
    case 10:
        openAudioCache(this);
        break;
    default:
        break;
    }
}

// An empty manual counts as absent. If the service address cannot be formed either, the result is
// an empty QUrl rather than an error.
QUrl QVMineWidgetState::helpUrl() const
{
    const auto& manual = UserInfoSingleton::getInstance().serviceManual;
    if (manual && !manual->isEmpty()) return QUrl(*manual);
    return request::serviceUrl(QStringLiteral("service/service_manual")).value_or(QUrl());
}

QUrl QVMineWidgetState::privacyUrl() const
{
    return request::serviceUrl(QStringLiteral("privacy_policy")).value_or(QUrl());
}

// Can be asked before an App exists; load() then gets a null pointer in place of the preferences.
QString QVMineWidgetState::contactWechat()
{
    return ServiceSettings::load(App::exists() ? App::app().sp() : nullptr).contactWechat;
}

QString QVMineWidgetState::contactEmail()
{
    return QVAboutUsWidgetState::contactEmail();
}

// An empty address leaves the clipboard as it was and shows no toast, so the success notice
// follows only a real copy.
void QVMineWidgetState::copyContactEmail()
{
    const QString email = contactEmail();
    if (email.isEmpty()) return;
    QGuiApplication::clipboard()->setText(email);
    App::app().toast(t(this, "复制成功"));
}

// Shows the loading notice, downloads into a scratch file, reads it back, deletes it, closes the
// notice and hands the bytes to gallerySaver(). Without an address nothing starts.
void QVMineWidgetState::downloadCodeWithUrl()
{
    const auto& address = UserInfoSingleton::getInstance().wechatQrCode;
    if (!address || address->isEmpty()) return;
    App& app = App::app();
    Notices::current().loadingStatus(t(this, "下载中～"));
    // Each download closes only its own loading notice, also when a later tap started another.
    const quint64 download = ++m_download;
    QPointer<QVMineWidgetState> self(this);
    const auto closeLoading = [self, download] {
        if (self && self->m_download == download) Notices::current().dismissLoading();
    };
    // After 5000 ms the notice closes, but the download is not cancelled: a picture that comes
    // later is still saved.
    app.timers().singleShot(kLoadingLimitMs, this, closeLoading);

    // The clock in milliseconds keeps downloads started at different times in different files; the
    // gallery gets the same name.
    const QString name = QString::number(app.clock().nowMilliseconds()) + QStringLiteral(".png");
    const QString folder = QDir::temp().filePath(QStringLiteral("Morvane"));
    QDir().mkpath(folder);
    const QString scratch = QDir(folder).filePath(name);
    request::download(
        this, QUrl(*address), scratch, [](double) {},
        [self, scratch, name, closeLoading] {
            QFile file(scratch);
            QByteArray bytes;
            // The size is tested before reading, so a file above 10 * 1024 * 1024 = 10485760 bytes
            // is not taken into memory. The bytes then stay empty, as they do for an unreadable
            // file, and the check below drops both.
            if (file.size() <= kMaxQrBytes && file.open(QIODevice::ReadOnly)) bytes = file.readAll();
            // Closed before the removal, since Windows does not delete a file that is still open.
            file.close();
            QFile::remove(scratch);
            closeLoading();
            // Comes after the clean-up, so the scratch file goes even when this object is gone or
            // the picture was refused.
            if (!self || bytes.isEmpty()) return;
            const Expected<void> saved = gallerySaver()(bytes, name);
            if (saved)
                Notices::current().success(t(self, "已经保存到系统相册"));
            else
                qCWarning(lcApp).noquote() << "QR picture not saved:" << saved.error().message;
        },
        [scratch, closeLoading] {
            // A download that broke off may have left part of the file behind.
            QFile::remove(scratch);
            closeLoading();
        });
}

void QVMineWidgetState::openFavourites(QObject* context)
{
    App::app().routerPush(context, routes::resourceFavourites.open());
}

void QVMineWidgetState::openOrders(QObject* context)
{
    App::app().routerPush(context, routes::resourceOrders.open());
}

void QVMineWidgetState::openMediaManager(QObject* context)
{
    App::app().routerPush(context, new QVMineMediaManagerWidget);
}

void QVMineWidgetState::openAudioCache(QObject* context)
{
    App::app().routerPush(context, new QVMineAudioManagerWidget);
}

// Hands out a reference to one function object for the whole program, so assigning to it replaces
// the saver for each later download.
QVMineWidgetState::GallerySaver& QVMineWidgetState::gallerySaver()
{
    static GallerySaver saver = [](const QByteArray& bytes, const QString& fileName) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (pictures.isEmpty()) return Expected<void>(Error{1, QStringLiteral("no picture folder")});
        return savePictureInto(pictures, bytes, fileName);
    };
    return saver;
}

// QSaveFile writes to a temporary file and renames it in commit(), so a failure leaves no half
// picture under fileName, and an earlier file of that name stays until the new one is complete.
Expected<void> QVMineWidgetState::savePictureInto(const QString& folder, const QByteArray& bytes,
                                                  const QString& fileName)
{
    if (!QDir().mkpath(folder)) return Error{1, QStringLiteral("cannot make ") + folder};
    QSaveFile out(QDir(folder).filePath(fileName));
    // The order matters: a short write, say 300 of 500 bytes on a full disc, stops before
    // commit(), and the temporary file is discarded.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return Error{1, out.errorString()};
    return success();
}
