#pragma once

#include "common/Expected.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <utility>
#include <vector>

struct sqlite3_stmt;

// How values cross between Qt and SQLite: bound arguments going in, result columns coming out.
namespace DbValues {

// Binds `args` to the statement's placeholders in order; the count must match. Byte arrays are bound
// where they lie, so `args` must outlive the statement's steps and the statement's bindings be cleared
// before they go.
Expected<void> bind(sqlite3_stmt* stmt, const QVariantList& args);

// Column `i` of the current row: integer, double, text, bytes, or a null QVariant.
QVariant column(sqlite3_stmt* stmt, int i);

// The result columns by name in key order, so that every row is built by appending at the map's end
// instead of searching it; of two columns with one name the later one counts, as a plain insert would
// have it.
using KeyedColumns = std::vector<std::pair<QString, int>>;
KeyedColumns keyedColumns(sqlite3_stmt* stmt);

} // namespace DbValues
