#pragma once

#include "common/Expected.h"
#include "common/Row.h"

#include <QString>

#include <utility>
#include <vector>

class DbService;

// Statements queued inside a transaction and run together on commit.
class Batch
{
public:
    explicit Batch(DbService& db) : m_db(db) {}
    void insertOrReplace(const QString& table, const Row& values);
    int size() const { return int(m_items.size()); }
    Expected<void> commit();

private:
    DbService& m_db;
    std::vector<std::pair<QString, Row>> m_items;
};
