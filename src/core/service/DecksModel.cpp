/*
 * Builds a DecksModel from a loosely typed map, replacing whatever is missing or unreadable with
 * an empty or zero value instead of failing. The map keys are the field names letter for letter,
 * todayRevCout and todayStudyedCount included.
 */
#include "DecksModel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

RowList rowsOf(const QVariant& value)
{
    // An item that is not a map becomes an empty row, so the row count still equals the item
    // count.
    RowList rows;
    for (const QVariant& item : value.toList())
        rows.append(item.toMap());
    return rows;
}

} // namespace

DecksModel DecksModel::fromMap(const QVariantMap& map)
{
    DecksModel model;
    const QVariant deck = map.value(QStringLiteral("deckMap"));
    if (deck.typeId() == QMetaType::QVariantMap) {
        // Goes through JSON text because the map and Json have no direct conversion here.
        const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(deck.toMap())).toJson(QJsonDocument::Compact);
        model.deckMap = parseJson(text.toStdString());
    } else if (deck.typeId() == QMetaType::QString) {
        model.deckMap = parseJson(deck.toString().toStdString());
    }
    // Text that does not parse, or parses to an array or a number, ends as an empty object, so
    // deckMap can be searched by key.
    if (model.deckMap.is_discarded() || !model.deckMap.is_object()) model.deckMap = Json::object();
    model.subIdsStr = map.value(QStringLiteral("subIdsStr")).toString();
    auto integer = [&](const char* key) { return map.value(QString::fromLatin1(key)).toLongLong(); };
    model.todayNwCount = integer("todayNwCount");
    model.todayRevCout = integer("todayRevCout");
    model.todayStudyedCount = integer("todayStudyedCount");
    model.totalLearned = integer("totalLearned");
    model.totalCount = integer("totalCount");
    model.totalNwCount = integer("totalNwCount");
    model.totalLearning = integer("totalLearning");
    model.totalGrasp = integer("totalGrasp");
    model.todayNwCardList = rowsOf(map.value(QStringLiteral("todayNwCardList")));
    model.todayRevCardList = rowsOf(map.value(QStringLiteral("todayRevCardList")));
    model.todayLearningList = rowsOf(map.value(QStringLiteral("todayLearningList")));
    return model;
}
