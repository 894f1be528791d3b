/*
 * Requests the revenue totals and the income records, and emits changed() after storing either.
 * The two requests do not depend on each other and may be answered in any order, as each writes
 * its own fields. A reply without a `data` object is ignored and leaves the earlier values in
 * place.
 */
#include "QVMineEarningCneterWidgetState.h"

#include "common/AppState.h"
#include "common/net/request.h"

QVMineEarningCneterWidgetState::QVMineEarningCneterWidgetState(QObject* parent) : QObject(parent) {}

void QVMineEarningCneterWidgetState::getEarningData()
{
    request::getRequestResponse(
        this, QStringLiteral("api/user/revenueCenter"),
        Json{{"user_id", AppState::instance().userIdString.toStdString()}},
        [this](const Json& reply) {
            const auto data = reply.find("data");
            if (data == reply.end() || !data->is_object()) return;
            m_revenueData = *data;
            const auto accounts = data->find("withdraw_type");
            // Replaced in place: a withdraw page already open keeps sharing this list.
            *m_payoutAccounts = accounts != data->end() && accounts->is_array() ? *accounts : Json(nullptr);
            Q_EMIT changed();
        },
        [] {});
}

void QVMineEarningCneterWidgetState::getEarningList()
{
    // A single request for page 1 with a limit of 200; no further page is asked for.
    request::getRequestResponse(
        this, QStringLiteral("api/user/userRevenuesRecord"),
        Json{{"user_id", AppState::instance().userIdString.toStdString()}, {"page", 1}, {"limit", 200}},
        [this](const Json& reply) {
            const auto data = reply.find("data");
            if (data == reply.end() || !data->is_object()) return;
            const auto list = data->find("list");
            // A missing list, or one of another type, becomes an empty array, so the page can
            // always loop over it.
            m_incomeRecords = list != data->end() && list->is_array() ? *list : Json::array();
            Q_EMIT changed();
        },
        [] {});
}
