/*
 * Converts Qt variants to SQLite bindings before a statement runs, and SQLite columns back to
 * variants while it is stepped. The type of the value picks the conversion in both directions. The
 * column order for building rows is worked out separately, from the statement's column names
 * alone.
 */
#include "DbValues.h"

#include <QByteArray>

#include <sqlite3.h>

#include <algorithm>

Expected<void> DbValues::bind(sqlite3_stmt* stmt, const QVariantList& args)
{
    // Checked up front because SQLite treats an unbound placeholder as NULL, so a short list would
    // otherwise run without an error.
    if (args.size() != sqlite3_bind_parameter_count(stmt))
        return Error{SQLITE_RANGE, QStringLiteral("%1 arguments for %2 placeholders")
                                       .arg(args.size())
                                       .arg(sqlite3_bind_parameter_count(stmt))};
    for (int i = 0; i < args.size(); ++i) {
        const QVariant& v = args[i];
        // SQLite numbers placeholders from 1, the list from 0.
        const int n = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(stmt, n);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
                rc = sqlite3_bind_int64(stmt, n, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, n, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const auto* bytes = static_cast<const QByteArray*>(v.constData());
                // SQLITE_STATIC makes SQLite keep this pointer instead of copying, which avoids
                // duplicating large blobs.
                rc = sqlite3_bind_blob64(stmt, n, bytes->constData(), sqlite3_uint64(bytes->size()), SQLITE_STATIC);
                break;
            }
            // Any other type is stored as its string form. The UTF-8 buffer dies at the end of
            // this block, so SQLITE_TRANSIENT has SQLite take its own copy.
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text64(stmt, n, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
            }
            }
        }
        if (rc != SQLITE_OK) {
            sqlite3* db = sqlite3_db_handle(stmt);
            return Error{sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
        }
    }
    return success();
}

QVariant DbValues::column(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        // The length is asked for after the text pointer, so it counts UTF-8 bytes, and passing it
        // keeps text with embedded zero characters whole. The copy is needed because SQLite's
        // pointer lasts only until the next step.
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, i)));
    }
    case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        return QVariant(QByteArray(blob, sqlite3_column_bytes(stmt, i)));
    }
    default:
        return QVariant();
    }
}

DbValues::KeyedColumns DbValues::keyedColumns(sqlite3_stmt* stmt)
{
    const int columns = sqlite3_column_count(stmt);
    KeyedColumns order;
    order.reserve(columns);
    for (int i = 0; i < columns; ++i)
        order.emplace_back(QString::fromUtf8(sqlite3_column_name(stmt, i)), i);
    // Stability keeps columns of the same name in result order, which the merge below relies on:
    // id, name, id sorts to id 0, id 2, name 1 and ends as id 2, name 1.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    KeyedColumns keyed;
    keyed.reserve(order.size());
    for (auto& column : order) {
        if (!keyed.empty() && keyed.back().first == column.first)
            keyed.back().second = column.second;
        else
            keyed.push_back(std::move(column));
    }
    return keyed;
}
