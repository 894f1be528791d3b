/*
 * Keeps the tag sheet's list and reads the collection's tags on a worker thread. m_shown holds the
 * same tags as m_tags for quick lookup, so the two must change together. A finished reading only
 * appends what is missing, and searches made meanwhile are queued and applied to it. Deleting runs
 * at once on the main connection.
 */
#include "QVTagListWidgetState.h"
#include "ShownText.h"

#include "App.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "service/DbService.h"
#include "service/TagService.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <algorithm>
#include <memory>
#include <utility>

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
    // One reading at a time: a second call while one runs is dropped, and the running one delivers
    // the tags.
    if (!m_db || m_loading) return;
    auto worker = m_db->openWorkerConnection();
    if (!worker) {
        qCWarning(lcApp).noquote() << "tags not read:" << worker.error().message;
        return;
    }
    m_loading = true;
    Q_EMIT changed();
    std::shared_ptr<DbService> connection(std::move(*worker));
    using Reply = std::shared_ptr<Expected<QStringList>>;
    // The watcher goes with the sheet: a reading that ends after it reaches no one.
    auto* watcher = new QFutureWatcher<Reply>(this);
    connect(watcher, &QFutureWatcher<Reply>::finished, this, [this, watcher] {
        // deleteLater leaves the watcher and its future alive until control is back in the event
        // loop, so the reference to the result below stays valid throughout this handler.
        watcher->deleteLater();
        m_loading = false;
        const Expected<QStringList>& tags = *watcher->result();
        if (!tags) {
            m_searchesWhileLoading.clear();
            qCWarning(lcApp).noquote() << "tags not read:" << tags.error().message;
            Q_EMIT changed();
            return;
        }
        appendMissing(*tags);
    });
    // The task shares ownership of the connection, so it stays open for the reading even if this
    // object is destroyed meanwhile.
    watcher->setFuture(QtConcurrent::run(
        [connection] { return std::make_shared<Expected<QStringList>>(TagService(*connection).collectionTags()); }));
}

void QVTagListWidgetState::appendMissing(const QStringList& tags)
{
    // Searches submitted while the tags were read apply to them as they would have to a list read at once.
    const QStringList searches = std::exchange(m_searchesWhileLoading, {});
    for (const QString& tag : tags) {
        if (m_shown.contains(tag)) continue;
        // A tag must contain every queued text. After searches for "ab" and "b", an arriving "abc"
        // is added and "bcd" is not.
        if (!std::all_of(searches.cbegin(), searches.cend(),
                         [&tag](const QString& text) { return tag.contains(text, Qt::CaseSensitive); }))
            continue;
        m_shown.insert(tag);
        m_tags.append(tag);
    }
    Q_EMIT changed();
}

// Searches narrow the list already shown, so "cat" followed by "dog" leaves only tags with both.
// Emptying the field brings the rest back at the end: a, b, c narrowed to b becomes b, a, c.
void QVTagListWidgetState::searchTags(const QString& text)
{
    if (text.isEmpty()) {
        m_searchesWhileLoading.clear();
        return initTagsList();
    }
    if (m_loading) m_searchesWhileLoading.append(text);
    QStringList kept;
    for (const QString& tag : std::as_const(m_tags))
        if (tag.contains(text, Qt::CaseSensitive)) kept.append(tag);
    m_tags = kept;
    m_shown = QSet<QString>(m_tags.cbegin(), m_tags.cend());
    Q_EMIT changed();
}

void QVTagListWidgetState::creatTags(const QString& tag)
{
    if (m_onTag) m_onTag(tag);
}

// A failed write leaves the list as it was. After a success the deletion callback comes last, when
// the list and its views no longer have the tag.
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
    m_shown.remove(tag);
    Q_EMIT changed();
    if (m_onDeleted) m_onDeleted();
    return true;
}
