/*
 * Counts the collection's cards and files the two numbers under a date inside one JSON preference.
 * saveCardGraspCount runs both queries first and writes only when both succeed; save then reads
 * the whole log, sets one entry and stores the whole text again.
 */
#include "GraspSnapshot.h"

#include "common/Log.h"
#include "service/DbService.h"
#include "service/Preferences.h"

namespace GraspSnapshot {

Stored readStored(const Preferences& preferences)
{
    const auto text = preferences.getString(QString::fromLatin1(kPreference));
    if (!text) return {};
    Json log = parseJson(text->toStdString());
    // Text that does not parse and valid JSON of another kind, such as [], both end here; only a
    // missing preference gives Absent.
    if (log.is_discarded() || !log.is_object()) return {StoredState::NotAnObject, Json::object()};
    return {StoredState::Object, std::move(log)};
}

Json read(const Preferences& preferences)
{
    Stored stored = readStored(preferences);
    if (stored.state == StoredState::NotAnObject)
        qCWarning(lcDb) << "studyGraspLog is not a JSON object; starting a new one";
    return std::move(stored.log);
}

bool isGrasp(const Row& card)
{
    // Must stay the same test as the SQL filter in count. A missing column reads as 0 and fails
    // it.
    return card.value(QStringLiteral("type")).toLongLong() == 2 && card.value(QStringLiteral("ivl")).toLongLong() >= 10;
}

Expected<Counts> count(DbService& db)
{
    auto grasp = db.count(QStringLiteral("cards"), {.where = QStringLiteral("type == 2 and ivl >= 10")});
    if (!grasp) return grasp.error();
    auto total = db.count(QStringLiteral("cards"));
    if (!total) return total.error();
    return Counts{*total, *grasp};
}

Expected<void> save(Preferences& preferences, const QString& todayDateString, const Counts& counts)
{
    // After a damaged text this is an empty object, so the write below replaces that text with
    // today's entry alone.
    Json log = read(preferences);
    Json entry = Json::object();
    entry["totalCount"] = counts.total;
    entry["graspCount"] = counts.grasp;
    log[todayDateString.toStdString()] = std::move(entry);
    return preferences.setString(QString::fromLatin1(kPreference), QString::fromStdString(log.dump()));
}

Expected<void> saveCardGraspCount(DbService& db, Preferences& preferences, const QString& todayDateString)
{
    auto counts = count(db);
    if (!counts) return counts.error();
    return save(preferences, todayDateString, *counts);
}

} // namespace GraspSnapshot
