#pragma once

#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Result.h"
#include "common/Row.h"

#include <QString>

class DbService;

// The tags of a note ("::"-joined): adding one from the card's tag row, and the cards that carry one.
// Tags compare whole: "a" is not "abc", and "%" or "_" in a tag are plain characters.
class TagService
{
public:
    static constexpr int kTagCardsLimit = 10000;

    explicit TagService(DbService& db, const Clock* clock = nullptr) : m_db(db), m_clock(clock) {}

    // Puts `tag` in front of the note's tags and stamps the note's mod; a tag the note already has is
    // refused with "已添加相同标签" and nothing is written.
    Result addTag(qint64 noteId, const QString& tag);
    // The cards of the notes that carry `tag`, at most 10000.
    Expected<RowList> tagCards(const QString& tag);
    // Every tag of the collection's notes once, in the order the notes come and their tags stand.
    Expected<QStringList> collectionTags();
    // Takes `tag` off every note that carries it, in one transaction; only those notes are written,
    // with their mod. Returns the number of notes changed.
    Expected<qint64> removeTagEverywhere(const QString& tag);

    // A LIKE pattern that matches `text` literally, with "\" as the escape character.
    static QString escapeLike(const QString& text);
    // Whether the "::"-joined `tags` hold `tag` whole, with its case: the one tag test of the
    // application (the favourite star, the favourites list, the same-tag cards).
    static bool hasTag(const QString& tags, const QString& tag);
    // The same test as SQL: a condition on the tags column `tagsColumn` (fixed text of the caller's
    // statement, never input) with one "?" that takes wholeTagArgument(tag).
    static QString wholeTagCondition(const QString& tagsColumn);
    static QString wholeTagArgument(const QString& tag);

private:
    DbService& m_db;
    const Clock* m_clock;
};
