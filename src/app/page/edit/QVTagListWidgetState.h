#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class DbService;
class Clock;

// The tag sheet's data: the tags shown, the manage mode, and the operations behind its buttons. The
// list grows by loading (tags it lacks are appended), shrinks by searching and by deleting a tag.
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

    // Appends the collection's tags the list lacks, in the order the notes give them.
    void initTagsList();
    // An empty text loads again; any other keeps the shown tags that contain it (case-sensitive).
    void searchTags(const QString& text);
    // Hands the tag to the caller; the widget closes the sheet first.
    void creatTags(const QString& tag);
    // Removes the tag from every note that carries it; true when that was written.
    bool deleteTag(const QString& tag);

Q_SIGNALS:
    void changed();

private:
    DbService* m_db;
    const Clock* m_clock;
    std::function<void(const QString&)> m_onTag;
    std::function<void()> m_onDeleted;
    QStringList m_tags;
    bool m_manage = false;
};
