/*
 * Carries out the actions of the personal centre: profile changes, clearing of cloud or local
 * data, and the end of the session. Profile changes are sent to the server and then read back
 * through getUserInfo(), whose completion emits changed() so the page can redraw from
 * UserInfoSingleton. A photo takes two requests, the upload and then the same profile update that
 * a nickname uses. Deleting the account and signing out meet in endSession().
 */
#include "QVMinePersonWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/UserInfoSingleton.h"
#include "common/net/UserCentreRequest.h"
#include "common/net/request.h"
#include "component/PhotoSource.h"
#include "service/FileService.h"
#include "sync/SyncStateStore.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

namespace {

// Accepts only an object whose result_code is the integer 1; a missing code, the string "1" or a
// reply that is no object counts as a refusal. For a non-object the iterator is set to end(), so
// the test below fails without looking inside.
bool acceptedReply(const Json& reply)
{
    const auto code = reply.is_object() ? reply.find("result_code") : reply.end();
    return code != reply.end() && code->is_number_integer() && code->get<qint64>() == 1;
}

// Read from AppState at each call, so a request carries the user signed in at that moment.
Json withUserId()
{
    return Json{{"user_id", AppState::instance().userIdString.toStdString()}};
}

// Gives an empty string when the reply has no textual result_info.
QString replyInfo(const Json& reply)
{
    const auto info = reply.is_object() ? reply.find("result_info") : reply.end();
    return info != reply.end() && info->is_string() ? QString::fromStdString(info->get<std::string>()) : QString();
}

} // namespace

QVMinePersonWidgetState::QVMinePersonWidgetState(QObject* parent) : QObject(parent) {}

void QVMinePersonWidgetState::getUserInfo()
{
    using enum UserInfoSingleton::Field;
    UserCentreRequest::refresh(this, {Username, Avatar, IsResourceCreator, AuditStatus, WechatQrCode, UserNumber},
                               [this] { Q_EMIT changed(); });
}

void QVMinePersonWidgetState::changeNickname(const QString& name)
{
    if (name.isEmpty()) {
        App::app().toast(t(this, "昵称不能为空"));
        return;
    }
    // The update request carries both the photo and the name, so the current photo is sent along;
    // leaving it out would send an empty one.
    updateUserInfo(UserInfoSingleton::getInstance().avatar.value_or(QString()), name, t(this, "更新昵称成功"));
}

void QVMinePersonWidgetState::changePhoto(const QString& filePath)
{
    if (filePath.isEmpty()) return;
    // The crop step's picture in the scratch folder is ours to remove once sent; a file the user picked
    // as it stands is not.
    const QString scratch = PhotoSource::scratchFolder();
    // Compares the file's direct parent with the scratch folder: for a scratch folder "/tmp/s",
    // "/tmp/s/a.png" is removed, while "/tmp/s/x/a.png" and files elsewhere are kept. An empty
    // scratch path never matches.
    const bool ours = !scratch.isEmpty() && QFileInfo(filePath).absolutePath() == QFileInfo(scratch).absoluteFilePath();
    // Holds copies only, so it can serve as the failure callback as well as run first in the reply
    // handler; the picture goes whether or not the upload succeeds.
    const auto removeOurs = [filePath, ours] {
        if (ours) QFile::remove(filePath);
    };
    request::upload(
        this, QStringLiteral("image"), filePath,
        [this, removeOurs](const Json& reply) {
            removeOurs();
            if (!acceptedReply(reply)) {
                Notices::current().error(replyInfo(reply));
                Q_EMIT closeRequested();
                return;
            }
            QString address;
            // acceptedReply() has already established that the reply is an object, so looking up a
            // key is allowed here.
            const auto data = reply.find("data");
            if (data != reply.end() && data->is_object()) {
                const auto path = data->find("filePath");
                if (path != data->end() && path->is_string())
                    address = QString::fromStdString(path->get<std::string>());
            }
            updateUserInfo(address, UserInfoSingleton::getInstance().username.value_or(QString()),
                           t(this, "更新头像成功"));
        },
        removeOurs);
}

// Sends both fields every time, so a caller changing one has to pass the current value of the
// other.
void QVMinePersonWidgetState::updateUserInfo(const QString& avatar, const QString& username, const QString& successText)
{
    Json body = withUserId();
    body["avatar"] = avatar.toStdString();
    body["username"] = username.toStdString();
    request::postRequestResponse(
        this, QStringLiteral("api/user/updateUserInfo"), body,
        [this, successText](const Json& reply) {
            // A refusal's result_info was shown by the request layer; the old profile stays.
            if (!acceptedReply(reply)) return;
            App::app().toast(successText);
            // The new values are not written into the profile here; they are fetched from the
            // server, and the page redraws when they arrive.
            getUserInfo();
        },
        [] {});
}

void QVMinePersonWidgetState::copyUserNumber()
{
    const auto& number = UserInfoSingleton::getInstance().userNumber;
    // Without a number there is nothing to copy, so the placeholder shown in its place never
    // reaches the clipboard.
    if (!number) return;
    QGuiApplication::clipboard()->setText(*number);
    App::app().toast(t(this, "复制成功"));
}

void QVMinePersonWidgetState::clearCloudData()
{
    // This notice stays up until one of the two callbacks dismisses it, so both have to.
    Notices::current().loadingStatus(t(this, "清除云端数据中"));
    request::postRequestResponse(
        this, QStringLiteral("api/sync/clearCloudSyncData"), withUserId(),
        [this](const Json& reply) {
            Notices::current().dismissLoading();
            // Only a cleared copy is reported as cleared; a refusal's reason was already shown.
            if (acceptedReply(reply)) App::app().toast(t(this, "清空成功～"));
        },
        [] { Notices::current().dismissLoading(); });
}

void QVMinePersonWidgetState::cleanSyncCacheData()
{
    App& app = App::app();
    const auto documents = FileService::getDocumentsPath();
    // All three are needed for the store and are dereferenced just below, so a missing one ends in
    // the error notice.
    if (!app.db() || !app.sp() || !documents) {
        Notices::current().error(t(this, "清除失败"));
        return;
    }
    SyncStateStore store(*app.db(), *app.sp(), *documents);
    // Works on local records and sends no request, so the result is known when the call returns.
    if (auto cleared = store.clearForFirstSync(); !cleared) {
        qCWarning(lcApp).noquote() << "sync records:" << cleared.error().message;
        Notices::current().error(cleared.error().message);
        return;
    }
    Notices::current().success(t(this, "清除成功～"));
}

void QVMinePersonWidgetState::resetLocalData()
{
    // Its notices, from "清除数据中" to "清除成功～", are the reset's own; the page stays open.
    App::app().resetLocalData(this);
}

void QVMinePersonWidgetState::cancelAccount()
{
    request::postRequestResponse(
        this, QStringLiteral("api/user/cancelAccount"), withUserId(),
        [this](const Json& reply) {
            // A refused deletion keeps the account, so the user stays signed in to it.
            if (acceptedReply(reply)) endSession(t(this, "注销成功～"));
        },
        [] {});
}

// Unlike cancelAccount(), any reply ends the session, even a refusal. If the request itself fails,
// the user stays signed in.
void QVMinePersonWidgetState::signOut()
{
    request::postRequestResponse(
        this, QStringLiteral("api/user/logoutAccount"), withUserId(),
        [this](const Json&) { endSession(t(this, "退出成功～")); }, [] {});
}

// Listeners recognise the event by this exact string, so it can only be renamed together with
// them. It is fired before the pages are popped.
void QVMinePersonWidgetState::endSession(const QString& notice)
{
    App& app = App::app();
    app.toast(notice);
    EventBusUtils::getInstance().fire(QStringLiteral("loginOut"));
    app.popToRoot();
}
