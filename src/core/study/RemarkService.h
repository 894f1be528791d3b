#pragma once

#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Row.h"

#include <QList>
#include <QString>

#include <optional>

class DbService;

// The own note of a card: at most one `remarks` row per collection note, shared by all its cards.
class RemarkService
{
public:
    explicit RemarkService(DbService& db, const Clock* clock = nullptr) : m_db(db), m_clock(clock) {}

    // The first row of the note, or nullopt.
    Expected<std::optional<Row>> load(qint64 noteId);
    // The rows whose card lies in one of these decks, in the database's order (a deck page's notes tab).
    Expected<RowList> deckRemarks(const QList<qint64>& deckIds);
    // Saves `text` as typed and returns the row the screen holds afterwards: inserted on the first
    // non-empty text, updated on a changed text, deleted (nullopt) on an empty text unless the row
    // carries voices; the same text writes nothing.
    Expected<std::optional<Row>> save(qint64 cardId, qint64 noteId, const std::optional<Row>& loaded,
                                      const QString& text);

private:
    qint64 nowMs() const;

    DbService& m_db;
    const Clock* m_clock;
};
