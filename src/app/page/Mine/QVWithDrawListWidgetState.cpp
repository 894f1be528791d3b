/*
 * Loads the withdrawal records in one request and keeps the list as JSON, which the page reads
 * once changed() is emitted. It also turns a record's status code into the text shown.
 */
#include "QVWithDrawListWidgetState.h"

#include "ShownText.h"
#include "common/AppState.h"
#include "common/net/request.h"

QVWithDrawListWidgetState::QVWithDrawListWidgetState(QObject* parent) : QObject(parent) {}

QString QVWithDrawListWidgetState::statusText(const Json& record) const
{
    // A record that is no object, has no status or holds it as text such as "2" gets code 0, and
    // with it the last text.
    const auto status = record.is_object() ? record.find("status") : record.end();
    const qint64 code =
        record.is_object() && status != record.end() && status->is_number_integer() ? status->get<qint64>() : 0;
    if (code == 1) return t(this, "审核中");
    if (code == 2) return t(this, "审核成功");
    return t(this, "审核失败");
}

void QVWithDrawListWidgetState::getMoneyData()
{
    request::getRequestResponse(
        this, QStringLiteral("api/user/userWithdrawalRecord"),
        Json{{"user_id", AppState::instance().userIdString.toStdString()}, {"page", 1}, {"limit", 200}},
        [this](const Json& reply) {
            const auto data = reply.find("data");
            // Without a data object the former records stay and no signal goes out; a data object
            // without a list array empties them and does signal.
            if (data == reply.end() || !data->is_object()) return;
            const auto list = data->find("list");
            m_withdrawRecords = list != data->end() && list->is_array() ? *list : Json::array();
            Q_EMIT changed();
        },
        [] {});
}
