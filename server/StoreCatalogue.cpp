/*
 * Copies the store's stages, labels and cover ids from a JSON resource compiled into the program
 * into three tables, and answers reads from those tables. load() has to run first; the listing
 * handlers and the isStage, isLabelOfStage and isCoverAddress checks only query what it inserted.
 * The pictures themselves stay in the compiled resources, where the cover route opens them by id
 * without touching the database. coverAddress(), isCoverAddress() and the route's pattern must
 * agree on the form store/covers/<id>.png.
 */
#include "StoreCatalogue.h"

#include "FileHandlers.h"
#include "ServiceContext.h"
#include "ServiceLanguage.h"

#include <httplib.h>
#include <sqlite3.h>

#include <QFile>

#include <charconv>
#include <set>

namespace StoreCatalogue {
namespace {

const char* kUnknownStage = "阶段不存在";

// Stage, label and cover ids are plain positive decimals in a query or a body.
std::optional<int64_t> catalogueId(const std::string& text)
{
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not part of a number, so "12a" leaves end short
    // of the text and is refused, as is a value too large for 64 bits. Zero passes, because
    // labels() takes it to mean all stages.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

QString coverResource(int64_t id)
{
    return QStringLiteral(":/store/covers/%1.png").arg(id);
}

std::string coverAddress(const Call& call, int64_t id)
{
    // The path is appended without a separator, so baseUrl has to end in a slash.
    return call.baseUrl + "store/covers/" + std::to_string(id) + ".png";
}

Reply stages(Call& call, sqlite3* db)
{
    Statement s(db, "SELECT stage_id, stage FROM store_stages ORDER BY pos");
    Json list = Json::array();
    while (s.step())
        list.push_back(Json{{"stage_id", s.integer(0)}, {"stage", ServiceLanguage::shown(call.request, s.text(1))}});
    return Reply::ok(std::move(list));
}

Reply labels(Call& call, sqlite3* db)
{
    // No stage, or the store tab's own "all stages" entry 0: every label, in the stages' order.
    int64_t stageId = 0;
    if (const auto asked = call.param("stage_id"); asked && !asked->empty()) {
        const auto id = catalogueId(*asked);
        // Zero is let through before the lookup, since it stands for all stages and need not be a
        // row; another id must exist, or the caller would get an empty list instead of a refusal.
        if (!id || (*id != 0 && !isStage(db, *id))) refuse(400, kUnknownStage);
        stageId = *id;
    }
    // The numbered ?1 appears twice but is bound once: at 0 its first test holds for every row,
    // otherwise only the asked stage's labels match.
    Statement s(db, "SELECT l.label_id, l.label FROM store_labels l JOIN store_stages s ON s.stage_id=l.stage_id "
                    "WHERE ?1=0 OR l.stage_id=?1 ORDER BY s.pos, l.pos");
    s.bind(1, stageId);
    Json list = Json::array();
    // Several stages share a subject ("语文" in each school stage): across all stages each name is one
    // chip, under the id of its first stage; the listing takes that id as the name in every stage.
    std::set<std::string> named;
    while (s.step()) {
        std::string label = s.text(1);
        // Rows arrive in stage order, so the first id seen for a name is its first stage's: if
        // labels 3 and 12 share a name, only 3 is sent. The stored name is compared, before
        // ServiceLanguage::shown() is applied. For a single stage the set is not used.
        if (stageId == 0 && !named.insert(label).second) continue;
        list.push_back(Json{{"label_id", s.integer(0)}, {"label", ServiceLanguage::shown(call.request, label)}});
    }
    return Reply::ok(std::move(list));
}

Reply covers(Call& call, sqlite3* db)
{
    Statement s(db, "SELECT id FROM store_covers ORDER BY id");
    Json list = Json::array();
    while (s.step())
        list.push_back(Json{{"id", s.integer(0)}, {"cover_img", coverAddress(call, s.integer(0))}});
    return Reply::ok(std::move(list));
}

} // namespace

// Positions come from the order of entries in the resource, so reordering the JSON reorders the
// lists. A missing "stages", "labels" or "covers" array counts as empty, while an entry without
// one of its own keys throws.
void load(sqlite3* db, const ServiceStore::Note&)
{
    QFile file(QStringLiteral(":/store/catalogue.json"));
    if (!file.open(QIODevice::ReadOnly)) throw StoreError("the store's catalogue is missing from the program");
    const Json catalogue = parseJson(file.readAll());
    if (!catalogue.is_object()) throw StoreError("the store's catalogue does not parse");
    Statement stage(db, "INSERT INTO store_stages(stage_id, stage, pos) VALUES(?, ?, ?)");
    Statement label(db, "INSERT INTO store_labels(label_id, stage_id, label, pos) VALUES(?, ?, ?, ?)");
    int64_t stagePos = 0;
    for (const Json& entry : catalogue.value("stages", Json::array())) {
        const int64_t stageId = entry.at("stage_id").get<int64_t>();
        stage.bind(1, stageId).bind(2, entry.at("stage").get<std::string>()).bind(3, stagePos++).run();
        // Label positions restart at 0 in each stage, which is why labels() sorts by the stage's
        // position first.
        int64_t labelPos = 0;
        for (const Json& l : entry.value("labels", Json::array()))
            label.bind(1, l.at("label_id").get<int64_t>())
                .bind(2, stageId)
                .bind(3, l.at("label").get<std::string>())
                .bind(4, labelPos++)
                .run();
    }
    Statement cover(db, "INSERT INTO store_covers(id) VALUES(?)");
    for (const Json& id : catalogue.value("covers", Json::array())) {
        // Checked before the insert, so that covers() does not offer an id whose picture the route
        // would answer with 404.
        if (!QFile::exists(coverResource(id.get<int64_t>())))
            throw StoreError("cover " + id.dump() + " is missing from the program");
        cover.bind(1, id.get<int64_t>()).run();
    }
}

bool isStage(sqlite3* db, int64_t stageId)
{
    Statement s(db, "SELECT 1 FROM store_stages WHERE stage_id=?");
    s.bind(1, stageId);
    return s.step();
}

bool isLabelOfStage(sqlite3* db, int64_t labelId, int64_t stageId)
{
    Statement s(db, "SELECT 1 FROM store_labels WHERE label_id=? AND stage_id=?");
    s.bind(1, labelId).bind(2, stageId);
    return s.step();
}

bool isCoverAddress(const Call& call, sqlite3* db, const std::string& address)
{
    const auto rest = FileHandlers::pathUnder(call, address, "store/covers/");
    // The shortest match is one digit and ".png", 5 characters. The length test must come before
    // the compare, because size() - 4 would wrap around on a shorter text.
    if (!rest || rest->size() < 5 || rest->compare(rest->size() - 4, 4, ".png") != 0) return false;
    const auto id = catalogueId(rest->substr(0, rest->size() - 4));
    if (!id) return false;
    Statement s(db, "SELECT 1 FROM store_covers WHERE id=?");
    s.bind(1, *id);
    return s.step();
}

void addRoutes(ServiceDispatcher& dispatcher)
{
    dispatcher.add(ServiceRoute{"GET", "/api/resource/ResourceStage", Access::Public, BodyKind::Query, stages});
    dispatcher.add(ServiceRoute{"GET", "/api/resource/ResourceLabel", Access::Public, BodyKind::Query, labels});
    dispatcher.add(
        ServiceRoute{"GET", "/api/resource/ResourceCoverImgContent", Access::Public, BodyKind::Query, covers});
}

void addCoverRoute(httplib::Server& server, ServiceDispatcher& dispatcher)
{
    // At most nine digits reach the handler, so std::stoll cannot overflow. The dispatcher is
    // captured by reference and must outlive the server's use of this route.
    server.Get(R"(/store/covers/([0-9]{1,9})\.png)",
               [&dispatcher](const httplib::Request& req, httplib::Response& res) {
                   const int64_t started = dispatcher.nowMs();
                   QFile file(coverResource(std::stoll(req.matches[1])));
                   // A few KB compiled into the program: read whole.
                   if (!file.open(QIODevice::ReadOnly)) {
                       res.status = 404;
                       dispatcher.logPlain(req, 404, started);
                       return;
                   }
                   res.set_content(file.readAll().toStdString(), "image/png");
                   dispatcher.logPlain(req, 200, started);
               });
}

} // namespace StoreCatalogue
