/*
 * Toggles and lists an account's favourites, and counts it as a learner of a resource it imports.
 * The two POST handlers first pass through listedResource(), so neither writes for a resource that
 * is not listed. study_num on the resource mirrors the rows of store_import_records: record()
 * raises it with a new row, and forgetAccount() lowers it again.
 */
#include "StoreFavourites.h"

#include "ServiceContext.h"
#include "StoreListings.h"
#include "StorePackages.h"

#include <sqlite3.h>

#include <charconv>

namespace StoreFavourites {
namespace {

const char* kNotYours = "请先购买此资源";

// A listed resource named by the body's `resource_id` (a number or its decimal text), or a refusal.
int64_t listedResource(const Call& call, sqlite3* db)
{
    const std::string text = call.param("resource_id").value_or("");
    int64_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // A missing id reads as empty text; it, a malformed number and an unlisted resource all get
    // the same 404. The lookup comes last, so it sees only a fully parsed id.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !StorePackages::isListed(db, id))
        refuse(404, StorePackages::kUnknownResource);
    return id;
}

Reply toggle(Call& call, sqlite3* db)
{
    const int64_t id = listedResource(call, db);
    // The delete doubles as the test: one row removed means it was a favourite and the reply is 0;
    // none removed means it is added now and the reply is 1.
    const int removed = Statement(db, "DELETE FROM store_favourites WHERE user_id=? AND resource_id=?")
                            .bind(1, call.userId)
                            .bind(2, id)
                            .run();
    if (removed == 0) {
        Statement(db, "INSERT INTO store_favourites(user_id, resource_id, created_ms) VALUES(?, ?, ?)")
            .bind(1, call.userId)
            .bind(2, id)
            .bind(3, call.service.nowMs())
            .run();
    }
    return Reply::ok(Json{{"is_collect", removed == 0 ? 1 : 0}});
}

Reply favourites(Call& call, sqlite3* db)
{
    const auto [skip, take] = StoreListings::pageOf(call);
    // Newest favourites come first. A withdrawn resource is left out, but its favourite row stays.
    Statement s(db, (std::string("SELECT ") + StoreListings::kSummaryColumns +
                     " FROM store_favourites f JOIN store_resources r ON r.id=f.resource_id "
                     "WHERE f.user_id=? AND r.withdrawn=0 ORDER BY f.id DESC LIMIT ? OFFSET ?")
                        .c_str());
    // LIMIT precedes OFFSET in the statement, so take is bound before skip.
    s.bind(1, call.userId).bind(2, take).bind(3, skip);
    Json list = Json::array();
    while (s.step())
        list.push_back(StoreListings::summaryOf(s));
    return Reply::ok(std::move(list));
}

Reply record(Call& call, sqlite3* db)
{
    const int64_t id = listedResource(call, db);
    if (!StorePackages::mayHave(db, id, call.userId)) refuse(403, kNotYours);
    // One learner per account, however often it imports.
    const int added =
        Statement(db, "INSERT OR IGNORE INTO store_import_records(user_id, resource_id, created_ms) VALUES(?, ?, ?)")
            .bind(1, call.userId)
            .bind(2, id)
            .bind(3, call.service.nowMs())
            .run();
    // A repeated import that the insert ignores gives 0 here, and the count stays as it was.
    if (added == 1) Statement(db, "UPDATE store_resources SET study_num=study_num+1 WHERE id=?").bind(1, id).run();
    return Reply::ok();
}

} // namespace

// Must run while the account's import records still exist, because they name the resources to
// lower. Each resource drops by one, matching the single increment record() made.
void forgetAccount(sqlite3* db, int64_t userId)
{
    Statement(db, "UPDATE store_resources SET study_num=study_num-1 WHERE id IN "
                  "(SELECT resource_id FROM store_import_records WHERE user_id=?)")
        .bind(1, userId)
        .run();
}

void addRoutes(ServiceDispatcher& dispatcher)
{
    dispatcher.add(ServiceRoute{"POST", "/api/resource/operateCollect", Access::SignedIn, BodyKind::Json, toggle});
    dispatcher.add(ServiceRoute{"GET", "/api/resource/CollectContent", Access::SignedIn, BodyKind::Query, favourites});
    dispatcher.add(
        ServiceRoute{"POST", "/api/resource/ResourceDownloadImportRecord", Access::SignedIn, BodyKind::Json, record});
}

} // namespace StoreFavourites
