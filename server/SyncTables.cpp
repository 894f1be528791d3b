/*
 * Holds the table and column names from which the sync SQL is put together, with small helpers
 * that turn them into column lists and comparable change times.
 */
#include "SyncTables.h"

#include <stdexcept>

namespace SyncTables {

// `id` must stay first in each list, since the stage's tables are created with the first column as
// their key. Values are bound by position, so the order here is also the binding order.
const std::array<RowTable, 4>& rowTables()
{
    static const std::array<RowTable, 4> tables = {
        RowTable{"cards",
                 "sync_cards",
                 {"id", "nid", "did", "ord", "mod", "usn", "type", "queue", "due", "ivl", "factor", "reps", "lapses",
                  "left", "odue", "odid", "flags", "data"},
                 true},
        RowTable{"notes",
                 "sync_notes",
                 {"id", "guid", "mid", "mod", "usn", "tags", "flds", "sfld", "csum", "flags", "data"},
                 true},
        RowTable{"remarks", "sync_remarks", {"id", "cid", "nid", "marks", "voices", "data", "mod"}, true},
        RowTable{
            "revlog", "sync_revlog", {"id", "cid", "usn", "ease", "ivl", "lastIvl", "factor", "time", "type"}, false},
    };
    return tables;
}

const RowTable& rowTable(const std::string& name)
{
    for (const RowTable& table : rowTables()) {
        if (name == table.name) return table;
    }
    // Names come from code, so an unknown one is a programming error and not a refusal of the
    // client's data.
    throw std::logic_error("no row table " + name);
}

const std::vector<const char*>& colColumns()
{
    static const std::vector<const char*> columns = {"crt", "mod", "scm", "ver", "dty", "usn", "ls", "conf", "tags"};
    return columns;
}

const std::vector<const char*>& colTableColumns()
{
    static const std::vector<const char*> columns = {"id", "crt",  "mod",    "scm",   "ver",   "dty", "usn",
                                                     "ls", "conf", "models", "decks", "dconf", "tags"};
    return columns;
}

std::string columnList(const std::vector<const char*>& columns, const std::string& alias)
{
    std::string out;
    for (const char* column : columns) {
        if (!out.empty()) out += ", ";
        if (!alias.empty()) out += alias + ".";
        out += std::string("\"") + column + "\"";
    }
    return out;
}

std::string modOf(const RowTable& table, const std::string& alias)
{
    // COALESCE keeps comparisons working for a null `mod`, as a comparison with NULL is never true
    // in SQL.
    return table.hasMod ? "COALESCE(" + alias + ".\"mod\", 0)" : std::string("0");
}

long long documentSeconds(long long mod)
{
    // Values above 10^12 are taken as milliseconds: 1700000000000 becomes 1700000000, while
    // 1700000000 stays.
    return mod > 1000000000000LL ? mod / 1000 : mod;
}

} // namespace SyncTables
