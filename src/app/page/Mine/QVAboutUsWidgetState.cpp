/*
 * Fetches the home page data and turns the version notice inside it into a toast or an update
 * dialog. The request's reply handler passes on only an object under "data", and the second step
 * reads the notice's status from it. A failed request, or a reply without a well-formed notice,
 * ends without any message.
 */
#include "QVAboutUsWidgetState.h"

#include "App.h"
#include "QVVersionShowWidget.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/Timers.h"
#include "common/net/request.h"
#include "service/ServiceSettings.h"

#include <optional>

QVAboutUsWidgetState::QVAboutUsWidgetState(QObject* parent) : QObject(parent) {}

QString QVAboutUsWidgetState::contactEmail()
{
    return ServiceSettings::load(App::exists() ? App::app().sp() : nullptr).contactEmail;
}

void QVAboutUsWidgetState::checkUpdate()
{
    const AppState& app = AppState::instance();
    request::getRequestResponse(
        this, QStringLiteral("api/home/homePage?study_days=%1").arg(app.studyStreakDays),
        Json{{"user_id", app.userIdString.toStdString()}},
        [this](const Json& reply) {
            const auto data = reply.find("data");
            if (data != reply.end() && data->is_object()) onHomePage(*data);
        },
        [] {});
}

void QVAboutUsWidgetState::onHomePage(const Json& data)
{
    const auto notice = data.find("version_control");
    if (notice == data.end() || !notice->is_object()) return;
    const auto status = notice->find("status");
    // A missing or non-integer status counts as 0 and so ends in the same toast as any other code
    // besides 1 and 2.
    const qint64 code = status != notice->end() && status->is_number_integer() ? status->get<qint64>() : 0;
    if (code != 1 && code != 2) {
        App::app().toast(t(this, "暂无版本更新"));
        return;
    }
    const auto text = notice->find("message");
    // Stays unset when the notice has no text, which keeps that case distinct from an empty
    // message.
    std::optional<QString> message;
    if (text != notice->end() && text->is_string()) message = QString::fromStdString(text->get<std::string>());
    // Status 2 is a required update: only the dialog's own button closes it.
    App::app().timers().singleShot(kDialogDelayMs, this, [this, message, dismissible = code == 1] {
        App::app().dialog(this, new QVVersionShowWidget(message), dismissible);
    });
}
