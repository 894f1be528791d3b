#pragma once

#include "DbBatch.h"

class DbService;

// The handle a transaction's action receives: the same service (every call joins the transaction)
// and a batch.
class Transaction
{
public:
    explicit Transaction(DbService& db) : m_db(db) {}
    DbService& db() { return m_db; }
    DbService* operator->() { return &m_db; }
    Batch batch() { return Batch(m_db); }

private:
    DbService& m_db;
};
