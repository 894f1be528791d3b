#pragma once

#include "common/Json.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

// Every row of `sql` as an array of its values in column order, with SQLite's own types (integer,
// real, text, null), so that rows of two databases compare exactly.
inline Json sqliteRows(sqlite3* db, const std::string& sql)
{
    Json rows = Json::array();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << ": " << sql;
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Json row = Json::array();
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                row.push_back(sqlite3_column_int64(statement, c));
                break;
            case SQLITE_FLOAT:
                row.push_back(sqlite3_column_double(statement, c));
                break;
            case SQLITE_NULL:
                row.push_back(nullptr);
                break;
            default:
                row.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                          size_t(sqlite3_column_bytes(statement, c))));
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}
