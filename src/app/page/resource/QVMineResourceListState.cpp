/*
 * Loads a paged list, with ResourcePager deciding whether a load may begin and whether its outcome
 * still counts. changed() goes out when a load begins and again when the pager accepts the result.
 */
#include "QVMineResourceListState.h"

#include "common/AppState.h"
#include "common/net/request.h"

QVMineResourceListState::QVMineResourceListState(QString path, QObject* parent)
    : QObject(parent), m_path(std::move(path))
{
}

void QVMineResourceListState::getDecksList(bool isLoadMore)
{
    const std::optional<ResourcePager::Load> load = m_pager.begin(isLoadMore);
    if (!load) return;
    const Json query = {{"user_id", AppState::instance().userIdString.toStdString()},
                        {"page", load->page},
                        {"limit", ResourcePager::kLimit}};
    Q_EMIT changed();
    request::getRequestResponse(
        this, m_path, query,
        [this, load = *load](const Json& reply) {
            if (m_pager.apply(load, reply.value("data", Json::array()))) Q_EMIT changed();
        },
        [this, load = *load] {
            if (m_pager.fail(load)) Q_EMIT changed();
        });
}
