/*
 * Fetches an author's profile and resources in one request and keeps them as Json for the page to
 * read. changed() follows once both are stored, so a listener sees them from the same answer;
 * signature() and qualityAuthor() work their results out at each call.
 */
#include "QVResourceCreatorWidgetState.h"

#include "App.h"
#include "common/AppState.h"
#include "common/Notices.h"
#include "common/net/request.h"
#include "store/ResourceSummary.h"

QVResourceCreatorWidgetState::QVResourceCreatorWidgetState(int authorId, QObject* parent)
    : QObject(parent), m_authorId(authorId)
{
}

void QVResourceCreatorWidgetState::getResourceList()
{
    const Json query = {{"user_id", AppState::instance().userIdString.toStdString()}, {"author_id", m_authorId}};
    request::getRequestResponse(
        this, QStringLiteral("api/resource/authorResourceContent"), query,
        [this](const Json& reply) {
            const Json data = reply.value("data", Json());
            // An answer without a data object changes nothing and sends no signal.
            if (!data.is_object()) return;
            m_authorInfo = data.value("author_info", Json());
            const Json list = data.value("list", Json());
            // Anything but an array becomes an empty one, so the page can count and index it.
            m_list = list.is_array() ? list : Json::array();
            Q_EMIT changed();
        },
        [this] { Notices::current().toast(App::changeLangeString(this, QStringLiteral("请求超时"))); });
}

QString QVResourceCreatorWidgetState::signature() const
{
    const QString text =
        ResourceSummary::text(m_authorInfo.is_object() ? m_authorInfo.value("personal_signature", Json()) : Json());
    // The literal text "null" counts as no signature, like an empty one.
    if (text.isEmpty() || text == QLatin1String("null"))
        return App::changeLangeString(this, QStringLiteral("暂无个性签名"));
    return text;
}

bool QVResourceCreatorWidgetState::qualityAuthor() const
{
    return m_authorInfo.is_object() &&
           ResourceSummary::text(m_authorInfo.value("quality_author", Json())) == QLatin1String("1");
}

QString QVResourceCreatorWidgetState::rowTint(int index)
{
    static const char* const tints[] = {"#FFF8DF", "#E2F6FF", "#FFE7CF"};
    // Indexes 0 to 2 have their own tint, so 2 gives "#FFE7CF"; 3 and above, or a negative index,
    // give "#F3F6FB".
    return QString::fromLatin1(index >= 0 && index < 3 ? tints[index] : "#F3F6FB");
}
