#include "QVTagListWidgetState.h"
#include "ShownText.h"

#include "App.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "service/TagService.h"

QVTagListWidgetState::QVTagListWidgetState(DbService* db, const Clock* clock, std::function<void(const QString&)> onTag,
                                           std::function<void()> onDeleted, QObject* parent)
    : QObject(parent), m_db(db), m_clock(clock), m_onTag(std::move(onTag)), m_onDeleted(std::move(onDeleted))
{
}

void QVTagListWidgetState::toggleManage()
{
    m_manage = !m_manage;
    Q_EMIT changed();
}

void QVTagListWidgetState::initTagsList()
{
    if (!m_db) return;
    const auto tags = TagService(*m_db, m_clock).collectionTags();
    if (!tags) {
        qCWarning(lcApp).noquote() << "tags not read:" << tags.error().message;
        return;
    }
    for (const QString& tag : *tags)
        if (!m_tags.contains(tag)) m_tags.append(tag);
    Q_EMIT changed();
}

void QVTagListWidgetState::searchTags(const QString& text)
{
    if (text.isEmpty()) return initTagsList();
    QStringList kept;
    for (const QString& tag : std::as_const(m_tags))
        if (tag.contains(text, Qt::CaseSensitive)) kept.append(tag);
    m_tags = kept;
    Q_EMIT changed();
}

void QVTagListWidgetState::creatTags(const QString& tag)
{
    if (m_onTag) m_onTag(tag);
}

bool QVTagListWidgetState::deleteTag(const QString& tag)
{
    if (!m_db) return false;
    const auto removed = TagService(*m_db, m_clock).removeTagEverywhere(tag);
    if (!removed) {
        qCWarning(lcApp).noquote() << "tag not deleted:" << removed.error().message;
        Notices::current().toast(removed.error().message);
        return false;
    }
    Notices::current().toast(t(this, "删除成功～"));
    m_tags.removeAll(tag);
    Q_EMIT changed();
    if (m_onDeleted) m_onDeleted();
    return true;
}
