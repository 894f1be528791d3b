/*
 * Refreshes the user's profile, then the home page data that depends on the study streak.
 * getUserInfo() leads to getBanner(), which first obtains the streak through conStudyDays()
 * because the request carries it. changed() is emitted after the profile and again after the home
 * page reply, which may also schedule a version notice.
 */
#include "HomeUserCentre.h"

#include "App.h"
#include "QVVersionShowWidget.h"
#include "common/AppState.h"
#include "common/Timers.h"
#include "common/UserInfoSingleton.h"
#include "common/net/UserCentreRequest.h"
#include "common/net/request.h"
#include "service/DbService.h"
#include "service/StudyHistoryService.h"

#include <QPointer>

#include <optional>

HomeUserCentre::HomeUserCentre(QObject* parent) : QObject(parent) {}

// Returned by reference, so the source can be replaced for the whole process.
HomeUserCentre::StreakSource& HomeUserCentre::studyStreakSource()
{
    // The run of study days from the review log, counted on a worker; 0 without a collection or on a failure.
    static StreakSource source = [](QObject* context, std::function<void(int)> answer) {
        DbService* db = App::exists() ? App::app().db() : nullptr;
        if (!db) {
            answer(0);
            return;
        }
        StudyHistoryRequests(*db, &App::app().clock())
            .studyStreak(context, [answer = std::move(answer)](const Expected<int>& run) { answer(run ? *run : 0); });
    };
    return source;
}

void HomeUserCentre::getUserInfo()
{
    using enum UserInfoSingleton::Field;
    // The five profile fields; a key the reply lacks clears its field.
    UserCentreRequest::refresh(this, {Username, Avatar, IsResourceCreator, AuditStatus, WechatQrCode}, [this] {
        Q_EMIT changed();
        getBanner();
    });
}

void HomeUserCentre::conStudyDays(std::function<void(int)> answer)
{
    // The source may answer after this object is gone; the guard then drops the answer, which also
    // protects callbacks that captured `this`.
    QPointer<HomeUserCentre> self(this);
    studyStreakSource()(this, [self, answer = std::move(answer)](int run) {
        if (!self) return;
        // Set before the callback, so code it runs already sees the new streak.
        AppState::instance().studyStreakDays = run;
        if (answer) answer(run);
    });
}

void HomeUserCentre::getBanner()
{
    conStudyDays([this](int run) {
        const QString path = QStringLiteral("api/home/homePage?study_days=%1").arg(run);
        request::getRequestResponse(
            this, path, Json{{"user_id", AppState::instance().userIdString.toStdString()}},
            [this](const Json& reply) {
                const auto data = reply.find("data");
                if (data != reply.end() && data->is_object()) showVersionNotice(*data);
                Q_EMIT changed();
            },
            [] {});
    });
}

void HomeUserCentre::showVersionNotice(const Json& data)
{
    const auto notice = data.find("version_control");
    if (notice == data.end() || !notice->is_object()) return;
    const auto status = notice->find("status");
    if (status == notice->end() || !status->is_number_integer()) return;
    const qint64 code = status->get<qint64>();
    // Only statuses 1 and 2 show a notice; 1 can be dismissed, 2 cannot.
    if (code != 1 && code != 2) return;
    const auto text = notice->find("message");
    // A missing or non-text message stays nullopt, and the notice is still shown.
    std::optional<QString> message;
    if (text != notice->end() && text->is_string()) message = QString::fromStdString(text->get<std::string>());
    // The timer is given this object as context, and the dialog is created only when it fires.
    App::app().timers().singleShot(kVersionNoticeDelayMs, this, [this, message, dismissible = code == 1] {
        App::app().dialog(this, new QVVersionShowWidget(message), dismissible);
    });
}
