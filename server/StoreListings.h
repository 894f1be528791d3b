#pragma once

#include "ServiceDispatcher.h"
#include "ServiceStore.h"

#include <cstdint>
#include <string>
#include <utility>

// Reading the store: the list of listed resources with its search and filters, one resource's details,
// and an author's page. A withdrawn resource is in none of them.
namespace StoreListings {

inline constexpr int kMaxPageSize = 100;
inline constexpr size_t kMaxSearch = 50;

void addRoutes(ServiceDispatcher& dispatcher);

// A resource as the lists show it, from a statement whose first columns are id, cover_img, title,
// study_num and price (hundredths).
Json summaryOf(const Statement& row);
// The same summary written as JSON text at the end of `out`.
void appendSummary(std::string& out, const Statement& row);
// The columns summaryOf reads, in its order, of `store_resources` aliased `r`.
inline constexpr const char* kSummaryColumns = "r.id, r.cover_img, r.title, r.study_num, r.price";
// The store list's statement: ?1 the search text, ?2 its literal LIKE pattern, ?3 the stage and ?4 the label
// (0: all), ?5 the rows to take and ?6 to skip.
std::string searchSql();
// `page` from 1 and `limit` from 1 to `maxLimit`, or a refusal; the rows to skip and to take.
std::pair<int64_t, int64_t> pageOf(const Call& call, int64_t maxLimit = kMaxPageSize);

} // namespace StoreListings
