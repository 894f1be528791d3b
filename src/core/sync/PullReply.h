#pragma once

#include "PulledRows.h"
#include "SyncRows.h"
#include "common/Expected.h"
#include "common/Json.h"

#include <QString>

#include <array>

// A pull reply read from its scratch file: its `data` member as a document, but for the rows of the
// tables' "replace" arrays, which are kept aside as they are read (the document holds null in their
// place). Each row is checked as it is read: an array of the table's columns, an integer id first, and
// only numbers, texts and nulls.
class PullReply
{
public:
    // The first reply ("replace" of each table under its name) or a further note page ("replace" of
    // the notes at the top of `data`).
    enum class Shape { First, NotePage };

    static Expected<PullReply> read(const QString& path, Shape shape);

    const Json& data() const { return m_data; }
    const PulledRows& rows(SyncRows::Table table) const { return m_rows[size_t(table)]; }

private:
    Json m_data;
    std::array<PulledRows, 4> m_rows; // in the order of SyncRows::Table
};
