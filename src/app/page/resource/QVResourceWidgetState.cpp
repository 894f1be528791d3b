/*
 * Turns the choices made in the store tab into requests and holds the replies for the widget to
 * read. A stage tap fetches labels first and the decks once those have arrived; a label tap or a
 * search goes straight to the decks. Late replies are sorted out by a counter for the labels and
 * by the pager's load for the decks.
 */
#include "QVResourceWidgetState.h"

#include "common/AppState.h"
#include "common/net/request.h"

namespace {

// The list with the local first entry in front of the reply's entries.
Json withLocalFirst(Json first, const Json& data)
{
    // Data that is not an array adds nothing, so the result holds at least the local entry.
    Json list = Json::array({std::move(first)});
    if (data.is_array())
        for (const Json& entry : data)
            list.push_back(entry);
    return list;
}

} // namespace

QVResourceWidgetState::QVResourceWidgetState(QObject* parent) : QObject(parent) {}

void QVResourceWidgetState::open()
{
    getStageList();
    // Passes false because the next line loads the decks itself; true would ask for them again
    // when the labels arrive.
    getTagList(false);
    getDecksList(false);
}

void QVResourceWidgetState::getStageList()
{
    request::getRequestResponse(
        this, QStringLiteral("api/resource/ResourceStage"), Json::object(),
        [this](const Json& reply) {
            m_stageList = withLocalFirst({{"stage_id", 0}, {"stage", "热门"}}, reply.value("data", Json::array()));
            Q_EMIT changed();
        },
        [] {});
}

void QVResourceWidgetState::getTagList(bool reloadList)
{
    // If open() took 1 and two quick stage taps took 2 and 3, the reply carrying 2 is ignored and
    // does not reload the decks either.
    const uint64_t generation = ++m_labelGeneration;
    Json query = Json::object();
    // Stage 0 is the local entry, so it is left out of the query.
    if (m_stageId != 0) query["stage_id"] = std::to_string(m_stageId);
    request::getRequestResponse(
        this, QStringLiteral("api/resource/ResourceLabel"), query,
        [this, generation, reloadList](const Json& reply) {
            if (generation != m_labelGeneration) return;
            m_labelList = withLocalFirst({{"label_id", 0}, {"label", "全部"}}, reply.value("data", Json::array()));
            Q_EMIT changed();
            if (reloadList) getDecksList(false);
        },
        [] {});
}

void QVResourceWidgetState::getDecksList(bool isLoadMore)
{
    // The pager decides whether a load may start. Without one, nothing is sent or announced.
    const std::optional<ResourcePager::Load> load = m_pager.begin(isLoadMore);
    if (!load) return;
    // A search covers all stages and labels by sending 0 for both; the chosen ids themselves stay
    // as they are.
    const bool searching = !m_title.isEmpty();
    const Json query = {{"user_id", AppState::instance().userIdString.toStdString()},
                        {"page", load->page},
                        {"limit", ResourcePager::kLimit},
                        {"title", m_title.toStdString()},
                        {"stage_id", searching ? 0 : m_stageId},
                        {"label_id", searching ? 0 : m_labelId}};
    // Announced before the request goes out, so the list can show the pager's new state while it
    // waits.
    Q_EMIT changed();
    request::getRequestResponse(
        this, QStringLiteral("api/resource/ResourceContent"), query,
        [this, load = *load](const Json& reply) {
            // The handler keeps its own copy of the load so the pager can tell which request is
            // being answered; only a reply it accepts causes a redraw.
            if (m_pager.apply(load, reply.value("data", Json::array()))) Q_EMIT changed();
        },
        [this, load = *load] {
            if (m_pager.fail(load)) Q_EMIT changed();
        });
}

void QVResourceWidgetState::serachDecks(const QString& text)
{
    m_title = text;
    getDecksList(false);
}

void QVResourceWidgetState::chooseStage(int stageId)
{
    // Ends a search, which would otherwise override the new stage, and drops the label, which
    // belonged to the previous one.
    m_title.clear();
    m_labelId = 0;
    m_stageId = stageId;
    // Marks the tapped stage at once, without waiting for the labels.
    Q_EMIT changed();
    getTagList(true);
}

void QVResourceWidgetState::chooseLabel(int labelId)
{
    m_title.clear();
    m_labelId = labelId;
    Q_EMIT changed();
    getDecksList(false);
}
