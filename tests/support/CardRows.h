#pragma once

#include "common/Json.h"
#include "common/Row.h"

#include <QStringList>

// Note types and rows for rendering cards in memory.
namespace CardRows {

inline QString joinFields(const QStringList& values)
{
    return values.join(QChar(0x1f));
}

// A note type of `type` (0 standard, 1 cloze) with one template per (qfmt, afmt) pair.
inline Json noteType(int type, const QStringList& fields, const QList<std::pair<QString, QString>>& templates,
                     const QString& css = QString())
{
    Json model = {{"id", 1700000000000LL}, {"name", "Test"}, {"type", type}, {"css", css.toStdString()}};
    model["flds"] = Json::array();
    for (qsizetype i = 0; i < fields.size(); ++i)
        model["flds"].push_back({{"name", fields[i].toStdString()}, {"ord", i}});
    model["tmpls"] = Json::array();
    for (qsizetype i = 0; i < templates.size(); ++i)
        model["tmpls"].push_back({{"name", QStringLiteral("Card %1").arg(i + 1).toStdString()},
                                  {"ord", i},
                                  {"qfmt", templates[i].first.toStdString()},
                                  {"afmt", templates[i].second.toStdString()}});
    return model;
}

// The whole row of a new note as the collection stores it.
inline Row newNoteRow(qint64 id, qint64 mid, const QStringList& values, const QString& tags = QString())
{
    return Row{{"id", id},
               {"guid", QStringLiteral("g%1").arg(id)},
               {"mid", mid},
               {"mod", 0},
               {"usn", 0},
               {"tags", tags},
               {"flds", joinFields(values)},
               {"sfld", values.value(0)},
               {"csum", 0},
               {"flags", 0},
               {"data", ""}};
}

// The whole row of a new card of note `nid`, as the collection stores it.
inline Row newCardRow(qint64 id, qint64 nid, qint64 did = 1, int ord = 0)
{
    return Row{{"id", id},    {"nid", nid}, {"did", did}, {"ord", ord}, {"mod", 0},       {"usn", 0},
               {"type", 0},   {"queue", 0}, {"due", 0},   {"ivl", 0},   {"factor", 2500}, {"reps", 0},
               {"lapses", 0}, {"left", 0},  {"odue", 0},  {"odid", 0},  {"flags", 0},     {"data", ""}};
}

inline Row card(int ord, qint64 did = 1)
{
    return Row{{"id", 5001}, {"nid", 4001}, {"did", did}, {"ord", ord}};
}

inline Row note(const QStringList& values, const QString& tags = QString())
{
    return Row{{"id", 4001}, {"mid", 1700000000000LL}, {"flds", joinFields(values)}, {"tags", tags}};
}

} // namespace CardRows
