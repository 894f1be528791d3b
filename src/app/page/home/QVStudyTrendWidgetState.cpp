/*
 * Fetches the leaderboard for the current user and keeps the usable entries in the service's
 * order. m_answer records how the request went, and emptyReason() combines it with the number of
 * entries to pick the message shown in place of a board.
 */
#include "QVStudyTrendWidgetState.h"

#include "common/AppState.h"
#include "common/net/request.h"

QVStudyTrendWidgetState::QVStudyTrendWidgetState(QObject* parent) : QObject(parent) {}

void QVStudyTrendWidgetState::getUserDataList()
{
    const Json params{{"user_id", AppState::instance().userIdString.toStdString()}};
    request::getRequestResponse(
        this, QStringLiteral("api/user/userStudyDayLeaderboards"), params,
        [this](const Json& reply) {
            m_answer = Answer::Arrived;
            const auto data = reply.find("data");
            if (data == reply.end() || !data->is_object()) return;
            const auto list = data->find("list");
            if (list == data->end() || !list->is_array()) return;
            Json entries = Json::array();
            // Anything that is not an object is left out, so readers can call find() on each
            // entry. Later ones move up: of {a}, null, {b}, the last takes second place.
            for (const Json& entry : *list)
                if (entry.is_object()) entries.push_back(entry);
            m_entries = std::move(entries);
            Q_EMIT changed();
        },
        [this] {
            m_answer = Answer::Failed;
            Q_EMIT changed();
        });
}

const char* QVStudyTrendWidgetState::emptyReason() const
{
    if (showsBoard()) return "";
    switch (m_answer) {
    case Answer::Awaited:
        return "正在加载排行榜";
    case Answer::Failed:
        return "排行榜暂时无法加载";
    // The request was answered, but with fewer than three usable entries.
    default:
        return "排行榜满三人后显示";
    }
}

QString QVStudyTrendWidgetState::textOf(const Json& value)
{
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number()) return QString::fromStdString(value.dump());
    return QString();
}

QString QVStudyTrendWidgetState::podiumName(const QString& name)
{
    // Counted in code points, not UTF-16 units, so the cut cannot fall inside a surrogate pair.
    const QList<uint> characters = name.toUcs4();
    if (characters.size() <= kPodiumNameLength) return name;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), kPodiumNameLength);
}
