/*
 * Collects rows in memory and inserts them in the order queued, within one transaction.
 */
#include "DbBatch.h"

#include "DbService.h"

void Batch::insertOrReplace(const QString& table, const Row& values)
{
    m_items.emplace_back(table, values);
}

Expected<void> Batch::commit()
{
    auto ran = m_db.transaction([this](Transaction& tx) -> Expected<void> {
        for (const auto& [table, row] : m_items) {
            auto inserted = tx->insert(table, row, DbService::Conflict::Replace);
            if (!inserted) return inserted.error();
        }
        return success();
    });
    // Emptied after a failure too, so a second commit does not repeat the rows.
    m_items.clear();
    return ran;
}
