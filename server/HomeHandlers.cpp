/*
 * Serves the home screen's data from the accounts and cover_settings tables. addRoutes binds each
 * handler to a signed-in route, and the dispatcher calls it with the parsed call and a database
 * connection. The cover settings make a round trip: coverSetup checks the client's JSON text and
 * stores it unchanged, and coverContent later parses it and relies on those checks. Loosening a
 * check in the first can therefore break the second.
 */
#include "HomeHandlers.h"

#include "ServiceContext.h"

#include <httplib.h>
#include <sqlite3.h>

#include <charconv>

namespace HomeHandlers {
namespace {

const char* kBadCoverSettings = "封面设置格式错误";

Reply homePage(Call& call, sqlite3* db)
{
    // The run is kept when it is a plain count; anything else leaves the stored one.
    if (const auto days = call.param("study_days")) {
        // from_chars takes no spaces or plus sign and stops at the first character that does not
        // fit, so "12" is stored, while "12a" fails the end test and "-3" the sign test.
        int64_t value = -1;
        const auto [end, ec] = std::from_chars(days->data(), days->data() + days->size(), value);
        if (ec == std::errc() && end == days->data() + days->size() && value >= 0) {
            Statement(db, "UPDATE accounts SET study_days=? WHERE id=?").bind(1, value).bind(2, call.userId).run();
        }
    }
    // This service never asks for an update: status 0, which the About page reads as "no update".
    return Reply::ok(Json{{"version_control", Json{{"status", 0}}}});
}

Reply leaderboard(Call&, sqlite3* db)
{
    // Accounts with equal days are ordered by id, so ties keep the same order from one call to the
    // next.
    Statement s(db, "SELECT username, avatar, study_days FROM accounts ORDER BY study_days DESC, id ASC LIMIT ?");
    s.bind(1, kLeaderboardSize);
    Json list = Json::array();
    while (s.step()) {
        Json entry = Json::object();
        entry["username"] = s.text(0);
        entry["avatar"] = s.text(1);
        entry["study_days"] = s.integer(2);
        list.push_back(std::move(entry));
    }
    return Reply::ok(Json{{"list", std::move(list)}});
}

// True for a key that is wholly a positive int64. This is what lets coverContent call std::stoll
// on stored keys without it throwing.
bool isDeckId(const std::string& key)
{
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    return !key.empty() && ec == std::errc() && end == key.data() + key.size() && value > 0;
}

Reply coverSetup(Call& call, sqlite3* db)
{
    const auto param = call.body.find("param");
    if (param == call.body.end() || !param->is_string()) refuse(400, kBadCoverSettings);
    // `param` is a JSON string whose content is itself JSON, hence a second parse after the body's
    // own.
    const Json settings = parseJson(param->get<std::string>());
    if (settings.is_discarded() || !settings.is_object()) refuse(400, kBadCoverSettings);
    // Every entry is checked before anything is stored, so one bad entry refuses the whole
    // request. An empty object passes.
    for (const auto& [key, entry] : settings.items()) {
        if (!isDeckId(key) || !entry.is_object() || !entry.contains("cover") || !entry.contains("colorIndex"))
            refuse(400, kBadCoverSettings);
    }
    Statement(db, "INSERT OR REPLACE INTO cover_settings(user_id, param) VALUES(?, ?)")
        .bind(1, call.userId)
        .bind(2, param->get<std::string>())
        .run();
    return Reply::ok();
}

Reply coverContent(Call& call, sqlite3* db)
{
    Statement s(db, "SELECT param FROM cover_settings WHERE user_id=?");
    s.bind(1, call.userId);
    Json data = Json::object();
    if (s.step()) {
        const Json settings = parseJson(s.text(0));
        if (settings.is_object()) {
            // `entry` is const here, and indexing a const JSON object with a missing key is
            // undefined; coverSetup's `contains` checks are what guarantee both keys.
            for (const auto& [key, entry] : settings.items()) {
                Json value = Json::object();
                value["did"] = std::stoll(key);
                value["cover"] = entry["cover"];
                value["colorIndex"] = entry["colorIndex"];
                data[key] = std::move(value);
            }
        }
    }
    return Reply::ok(std::move(data));
}

} // namespace

void addRoutes(ServiceDispatcher& dispatcher)
{
    dispatcher.add(ServiceRoute{"GET", "/api/home/homePage", Access::SignedIn, BodyKind::Query, homePage});
    dispatcher.add(
        ServiceRoute{"GET", "/api/user/userStudyDayLeaderboards", Access::SignedIn, BodyKind::Query, leaderboard});
    dispatcher.add(ServiceRoute{"POST", "/api/resource/ResourceCoverImageSetup", Access::SignedIn, BodyKind::Json,
                                coverSetup, BodyCap::Document});
    dispatcher.add(ServiceRoute{"GET", "/api/resource/ResourceCoverImageContent", Access::SignedIn, BodyKind::Query,
                                coverContent});
}

} // namespace HomeHandlers
