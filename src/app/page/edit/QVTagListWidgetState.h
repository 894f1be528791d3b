#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>

class DbService;
class Clock;

// The tag sheet's data: the tags shown, the manage mode, and the operations behind its buttons. The
// list grows by loading (tags it lacks are appended), shrinks by searching and by deleting a tag. The
// collection's tags are read on a worker connection, so that twenty thousand of them over
// hundreds of thousands of notes never hold the window.
class QVTagListWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxEntry = 50;

    // `db` may be null (no collection): nothing loads and nothing is deleted.
    QVTagListWidgetState(DbService* db, const Clock* clock, std::function<void(const QString&)> onTag,
                         std::function<void()> onDeleted, QObject* parent = nullptr);

    const QStringList& tags() const { return m_tags; }
    bool manageMode() const { return m_manage; }
    void toggleManage();
    // Whether the collection's tags are still being read.
    bool loading() const { return m_loading; }

    // Reads the collection's tags and appends those the list lacks, in the order the notes give them,
    // when the reading ends.
    void initTagsList();
    // An empty text loads again; any other keeps the shown tags that contain it (case-sensitive), and
    // holds for the tags still being read.
    void searchTags(const QString& text);
    // Hands the tag to the caller; the widget closes the sheet first.
    void creatTags(const QString& tag);
    // Removes the tag from every note that carries it; true when that was written.
    bool deleteTag(const QString& tag);

Q_SIGNALS:
    void changed();

private:
    void appendMissing(const QStringList& tags);

    DbService* m_db;
    const Clock* m_clock;
    std::function<void(const QString&)> m_onTag;
    std::function<void()> m_onDeleted;
    QStringList m_tags;
    QSet<QString> m_shown;
    QStringList m_searchesWhileLoading;
    bool m_loading = false;
    bool m_manage = false;
};
