/*
 * Answers the store's reading calls: the searchable list, one resource's details and an author's
 * page. All three start a row with kSummaryColumns and write those fields through appendSummary(),
 * so they show a resource alike; the list appends the text directly, the others parse it back
 * through summaryOf() to add fields. Each statement filters out withdrawn resources itself. The
 * column order of a SELECT and the indexes read from its rows must change together.
 */
#include "StoreListings.h"

#include "JsonText.h"
#include "ServiceContext.h"
#include "ServiceLanguage.h"
#include "ServiceUtil.h"
#include "StoreOrders.h"
#include "StorePackages.h"
#include "StorePreviews.h"
#include "common/MoneyUtil.h"
#include "service/TagService.h"

#include <httplib.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QString>

#include <charconv>

namespace StoreListings {
namespace {

const char* kBadPage = "分页参数不正确";
const char* kSearchTooLong = "搜索内容过长";
const char* kBadFilter = "筛选参数不正确";
const char* kNoAuthor = "作者不存在";

// Gives nothing for missing or empty text, trailing characters such as "5x", or a value beyond 64
// bits. Negative numbers do pass, so callers check their own range.
std::optional<int64_t> number(const std::optional<std::string>& text)
{
    if (!text) return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (text->empty() || ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// 0 (or none) means all.
int64_t filterOf(const Call& call, const char* key)
{
    const auto text = call.param(key);
    if (!text || text->empty()) return 0;
    const auto value = number(text);
    // Only an absent or empty filter widens to all; a malformed one is refused rather than
    // ignored, so a caller does not mistake the full list for a filtered one.
    if (!value || *value < 0) refuse(400, kBadFilter);
    return *value;
}

Reply content(Call& call, sqlite3* db)
{
    const auto [skip, take] = pageOf(call);
    const std::string title = call.param("title").value_or("");
    if (ServiceUtil::characters(title) > kMaxSearch) refuse(400, kSearchTooLong);
    const int64_t stage = filterOf(call, "stage_id");
    const int64_t label = filterOf(call, "label_id");
    // The search text is literal: "50%_off" finds that title, not every one with "50" in it.
    const std::string pattern = "%" + TagService::escapeLike(QString::fromStdString(title)).toStdString() + "%";
    // Prepared once and kept: the list is asked for at every keystroke of a search.
    static const std::string sql = searchSql();
    Statement s(db, call.service.store.kept(sql));
    // The raw title is bound beside the pattern because the statement tests it for being empty,
    // which turns the title filter off. Stage and label likewise do nothing at 0.
    s.bind(1, title).bind(2, pattern).bind(3, stage).bind(4, label).bind(5, take).bind(6, skip);
    // Written as the rows come: no JSON value per row, built only to be dumped.
    std::string list = "[";
    while (s.step()) {
        // The text starts as "[", so a length above 1 means an entry is already there and a comma
        // is due.
        if (list.size() > 1) list += ',';
        appendSummary(list, s);
    }
    list += ']';
    return Reply::okText(std::move(list));
}

// One pass over the input, so the ampersands it writes are not escaped again. Bytes of multi-byte
// UTF-8 characters fall to the default case and stay intact, since they never equal an ASCII
// character.
std::string escapedHtml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        case '\r':
            // Skips the line feed of a CR LF pair, so that it gives one break: "a\r\nb\rc" becomes
            // "a<br>b<br>c".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "<br>";
            break;
        case '\n':
            out += "<br>";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Joins the names with single spaces, in stage order and then label order; a resource without
// labels gives an empty string.
std::string labelsOf(const httplib::Request& request, sqlite3* db, int64_t resourceId)
{
    Statement s(db, "SELECT l.label FROM store_resource_labels rl JOIN store_labels l ON l.label_id=rl.label_id "
                    "JOIN store_stages s ON s.stage_id=l.stage_id WHERE rl.resource_id=? ORDER BY s.pos, l.pos");
    s.bind(1, resourceId);
    std::string names;
    while (s.step())
        names += (names.empty() ? "" : " ") + ServiceLanguage::shown(request, s.text(0));
    return names;
}

Reply details(Call& call, sqlite3* db)
{
    const auto id = number(call.param("resource_id"));
    // The first five columns must stay those of kSummaryColumns for summaryOf(); the rest are read
    // below by index, 5 to 12.
    Statement s(db, "SELECT r.id, r.cover_img, r.title, r.study_num, r.price, a.username, a.user_number, r.edited_ms, "
                    "r.card_num, r.file_size, r.introduce, r.catalogue, r.author_id FROM store_resources r "
                    "JOIN accounts a ON a.id=r.author_id WHERE r.id=? AND r.withdrawn=0");
    s.bind(1, id.value_or(0));
    // An unreadable id was bound as 0 only to fill the parameter: the test on id comes first, so
    // the statement is not run for it.
    if (!id || !s.step()) refuse(404, StorePackages::kUnknownResource);
    const int64_t resourceId = s.integer(0);
    Json data = summaryOf(s);
    data["author"] = s.text(5);
    // user_number is stored as text but goes out as a JSON number; this is the public number
    // authorPage() looks up, not the account's row id in column 12.
    data["author_id"] = std::stoll(s.text(6));
    // The day is taken in the service's local time zone, so an edit near midnight can show another
    // date than in UTC.
    data["edit_time"] =
        QDateTime::fromMSecsSinceEpoch(s.integer(7)).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    data["resource_label"] = labelsOf(call.request, db, resourceId);
    // No ratings are kept here.
    data["evaluation_scores"] = "0.0";
    data["evaluation_people"] = 0;
    data["card_num"] = s.integer(8);
    data["file_size"] = s.text(9);
    // The author's own words, shown as HTML by the detail page: never markup of theirs.
    data["introduce"] = escapedHtml(s.text(10));
    const Json tree = parseJson(s.text(11));
    // The stored tree is wrapped under "root"; anything that is not a JSON object goes out as
    // null.
    data["catalogue_data"] = tree.is_object() ? Json{{"root", tree}} : Json(nullptr);
    Statement favourite(db, "SELECT 1 FROM store_favourites WHERE user_id=? AND resource_id=?");
    favourite.bind(1, call.userId).bind(2, resourceId);
    data["is_collect"] = favourite.step() ? 1 : 0;
    data["card_preview_url"] = StorePreviews::addressOf(call.baseUrl, resourceId);
    // The author counts as having bought the resource, and the order lookup is then skipped.
    data["is_buy"] = s.integer(12) == call.userId || StoreOrders::hasBought(db, resourceId, call.userId) ? 1 : 0;
    data["link_url"] = call.baseUrl + "store/packages/" + std::to_string(resourceId) + ".apkg";
    return Reply::ok(std::move(data));
}

Reply authorPage(Call& call, sqlite3* db)
{
    // Kept as text, because it is compared with user_number; this local hides the number() helper
    // inside the function.
    const auto number = call.param("author_id");
    Statement author(db, "SELECT id, avatar, username FROM accounts WHERE user_number=?");
    author.bind(1, number.value_or(""));
    if (!number || !author.step()) refuse(404, kNoAuthor);
    const int64_t authorId = author.integer(0);

    // card_num follows the five summary columns, hence index 5 below. There is no LIMIT, so
    // resource_count is the number of all the author's listed resources.
    Statement s(db, (std::string("SELECT ") + kSummaryColumns +
                     ", r.card_num FROM store_resources r WHERE r.author_id=? AND r.withdrawn=0 "
                     "ORDER BY r.study_num DESC, r.id DESC")
                        .c_str());
    s.bind(1, authorId);
    Json list = Json::array();
    while (s.step()) {
        Json entry = summaryOf(s);
        entry["evaluation_scores"] = "0.0";
        entry["evaluation_people"] = 0;
        entry["card_num"] = s.integer(5);
        list.push_back(std::move(entry));
    }
    // Built before the reply moves the list away, since it reads the list's size.
    Json info{{"avatar", author.text(1)},
              {"username", author.text(2)},
              {"quality_author", 0},
              {"personal_signature", nullptr},
              {"resource_count", list.size()}};
    return Reply::ok(Json{{"author_info", std::move(info)}, {"list", std::move(list)}});
}

} // namespace

// Descending id breaks ties in study_num, so that equal counts keep a fixed order and pages do not
// repeat or skip rows for that reason.
std::string searchSql()
{
    // A label filters by its name: the chips of all stages carry one id for a subject every stage has.
    return std::string("SELECT ") + kSummaryColumns +
           " FROM store_resources r WHERE r.withdrawn=0 AND (?1='' OR r.title LIKE ?2 ESCAPE '\\') "
           "AND (?3=0 OR r.stage_id=?3) AND (?4=0 OR EXISTS(SELECT 1 FROM store_resource_labels l "
           "JOIN store_labels n ON n.label_id=l.label_id WHERE l.resource_id=r.id "
           "AND n.label=(SELECT label FROM store_labels WHERE label_id=?4))) "
           "ORDER BY r.study_num DESC, r.id DESC LIMIT ?5 OFFSET ?6";
}

// Reads columns 0 to 4 of the current row without stepping the statement. An empty cover becomes
// null, and the price goes out as a JSON string, not a number.
void appendSummary(std::string& out, const Statement& row)
{
    out += "{\"resource_id\":";
    JsonText::appendInteger(out, row.integer(0));
    out += ",\"cover_img\":";
    const std::string_view cover = row.textView(1);
    if (cover.empty()) {
        out += "null";
    } else {
        JsonText::appendString(out, cover);
    }
    out += ",\"title\":";
    JsonText::appendString(out, row.textView(2));
    out += ",\"study_num\":";
    JsonText::appendInteger(out, row.integer(3));
    out += ",\"price\":";
    JsonText::appendString(out, MoneyUtil::formatHundredths(row.integer(4)));
    out += '}';
}

Json summaryOf(const Statement& row)
{
    // One writing of the summary's fields, whether it goes out as text or gains more fields first.
    std::string text;
    appendSummary(text, row);
    return parseJson(text);
}

std::pair<int64_t, int64_t> pageOf(const Call& call, int64_t maxLimit)
{
    const auto page = number(call.param("page"));
    const auto limit = number(call.param("limit"));
    // Both parameters are required. Capping the page at 2^40 keeps the product below within 64
    // bits: with a limit of 100 it stays under 2^47.
    if (!page || *page < 1 || *page > (int64_t(1) << 40) || !limit || *limit < 1 || *limit > maxLimit)
        refuse(400, kBadPage);
    // Page 3 with a limit of 20 skips (3 - 1) * 20 = 40 rows and takes 20.
    return {(*page - 1) * *limit, *limit};
}

void addRoutes(ServiceDispatcher& dispatcher)
{
    dispatcher.add(ServiceRoute{"GET", "/api/resource/ResourceContent", Access::SignedIn, BodyKind::Query, content});
    dispatcher.add(ServiceRoute{"GET", "/api/resource/ResourceDetails", Access::SignedIn, BodyKind::Query, details});
    dispatcher.add(
        ServiceRoute{"GET", "/api/resource/authorResourceContent", Access::SignedIn, BodyKind::Query, authorPage});
}

} // namespace StoreListings
