/*
 * Turns a creator's uploaded package into a listed store resource. publish wraps publishUpload,
 * which validates the form in a store read, opens and counts the package outside any store
 * callback, copies it to the packages folder, then writes the resource, its labels and the removal
 * of the upload's row in one store write. The account and the upload can change between read and
 * write, so the write checks both again. A Refusal from these steps reaches publish, which
 * discards the upload and passes the refusal on. The catalogue and size text stored with the
 * resource come from catalogueTree and sizeText.
 */
#include "StorePublish.h"

#include "CreatorHandlers.h"
#include "FileHandlers.h"
#include "ServiceContext.h"
#include "ServiceUtil.h"
#include "SignInHandlers.h"
#include "StoreCatalogue.h"
#include "StorePackages.h"
#include "common/MoneyUtil.h"
#include "service/DbService.h"
#include "service/import/PackageReader.h"

#include <sqlite3.h>

#include <QString>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace StorePublish {
namespace {

const char* kNotCreator = "您还不是认证卡片作者";
const char* kBadPackageFile = "资源文件无效";
const char* kUnreadable = "资源包无法读取：";
const char* kNoCards = "资源包中没有卡片";
const char* kBadTitle = "标题需为1至50个字，且不能为空白";
const char* kBadIntroduce = "介绍不能超过500个字";
const char* kBadPrice = "定价需为0至9999.99元，最多两位小数";
const char* kBadStage = "阶段不存在";
const char* kBadLabel = "标签不属于所选阶段";
const char* kBadCover = "封面地址无效";

// Title and introduction limits are compared with ServiceUtil::characters, not with the byte
// length; the price limit is in hundredths.
constexpr size_t kMaxTitle = 50;
constexpr size_t kMaxIntroduce = 500;
constexpr int64_t kMaxPrice = 999999; // 9,999.99

// A body member that is a whole number, or a decimal text of one.
std::optional<int64_t> wholeNumber(const Json& value)
{
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    // Eighteen digits fit an int64_t, whose largest value has nineteen, so stoll below can't
    // overflow. A sign is not a digit, so the text "-5" is refused although the JSON number -5
    // passes the first test.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(text);
}

struct Form
{
    std::string upload; // the stored name of the uploaded package
    std::string title;
    std::string introduce;
    std::string cover;
    int64_t price = 0;
    int64_t stageId = 0;
    std::vector<int64_t> labels;
    // Stays -1 when the client sends no usable count. A package without cards is refused, so -1
    // shows up in the log as a mismatch.
    int64_t clientCards = -1;
};

// Finds the stored name of the package that link_url points to, or throws a Refusal. The files row
// must belong to the caller, so knowing a name does not let one account publish or delete
// another's upload; readForm and dropRefusedUpload both rely on that.
std::string uploadOf(const Call& call, sqlite3* db)
{
    const auto address = call.body.find("link_url");
    if (address == call.body.end() || !address->is_string()) refuse(400, kBadPackageFile);
    const auto name = FileHandlers::pathUnder(call, address->get<std::string>(), "files/");
    // Only a package this account uploaded as one, and not yet published.
    if (!name || !FileHandlers::isStoredName(*name)) refuse(400, kBadPackageFile);
    Statement s(db, "SELECT 1 FROM files WHERE name=? AND user_id=? AND uploaded_type=2");
    s.bind(1, *name).bind(2, call.userId);
    if (!s.step()) refuse(400, kBadPackageFile);
    return *name;
}

// Reads the fields one after another and refuses at the first bad one. The stage has to come
// before the labels, which are checked against it.
Form readForm(const Call& call, sqlite3* db)
{
    Form form;
    form.upload = uploadOf(call, db);

    const Json& body = call.body;
    const Json title = body.value("title", Json());
    if (!title.is_string()) refuse(400, kBadTitle);
    form.title = title.get<std::string>();
    // An empty title also yields npos here, so it is refused together with one made of blanks,
    // tabs and line ends.
    if (form.title.find_first_not_of(" \t\r\n") == std::string::npos || ServiceUtil::characters(form.title) > kMaxTitle)
        refuse(400, kBadTitle);

    // A missing introduce becomes an empty text, but an explicit null stays null and is refused by
    // the type test.
    const Json introduce = body.value("introduce", Json(""));
    if (!introduce.is_string() || ServiceUtil::characters(introduce.get<std::string>()) > kMaxIntroduce)
        refuse(400, kBadIntroduce);
    form.introduce = introduce.get<std::string>();

    const Json price = body.value("price", Json());
    std::optional<int64_t> hundredths;
    // Text and whole JSON numbers go through the same parser. A fractional JSON number such as 9.5
    // matches neither test, leaves hundredths empty and is refused.
    if (price.is_string()) hundredths = MoneyUtil::parseHundredths(price.get<std::string>());
    if (price.is_number_integer()) hundredths = MoneyUtil::parseHundredths(price.dump());
    if (!hundredths || *hundredths > kMaxPrice) refuse(400, kBadPrice);
    form.price = *hundredths;

    const auto stage = wholeNumber(body.value("stage_id", Json()));
    if (!stage || !StoreCatalogue::isStage(db, *stage)) refuse(400, kBadStage);
    form.stageId = *stage;
    const Json labels = body.value("label_id", Json::array());
    if (!labels.is_array()) refuse(400, kBadLabel);
    for (const Json& label : labels) {
        const auto id = wholeNumber(label);
        if (!id || !StoreCatalogue::isLabelOfStage(db, *id, form.stageId)) refuse(400, kBadLabel);
        // Labels [3, "3", 5] are kept as 3 and 5, so a repeated label gives one row in
        // store_resource_labels.
        if (std::find(form.labels.begin(), form.labels.end(), *id) == form.labels.end()) form.labels.push_back(*id);
    }

    const Json cover = body.value("cover_img", Json(""));
    if (!cover.is_string()) refuse(400, kBadCover);
    form.cover = cover.get<std::string>();
    // A resource may have no cover; an address that neither FileHandlers nor the catalogue
    // recognises is refused.
    if (!form.cover.empty() && !FileHandlers::isIssuedAddress(call, db, form.cover) &&
        !StoreCatalogue::isCoverAddress(call, db, form.cover))
        refuse(400, kBadCover);

    // Not refused when absent or malformed: the count stored with the resource is the package's
    // own.
    if (const auto cards = wholeNumber(body.value("card_num", Json()))) form.clientCards = *cards;
    return form;
}

struct Checked
{
    int64_t cards = 0;
    Json catalogue;
};

// The package as the application reads it, with the same caps and refusals.
Checked checkPackage(ServiceContext& service, const std::string& path, const std::string& title)
{
    PackageReader::Options options;
    options.tempRoot = QString::fromStdString(service.tempDir + "/store-check");
    options.limits.wholeRatioFloorBytes = service.config.archiveWholeRatioFloorBytes;
    auto opened = PackageReader::open(QString::fromStdString(path), options);
    if (!opened) refuse(400, kUnreadable + opened.error().message.toStdString());
    // A reference into `opened`, so the count and the tree have to be copied into Checked before
    // the reader goes out of scope.
    OpenedPackage& package = **opened;
    if (package.cardCount() == 0) refuse(400, kNoCards);

    std::map<int64_t, int64_t> byId;
    // Counted per deck id in one query; a deck without cards has no row here and is given 0 below.
    auto counted = package.db().rawQuery(QStringLiteral("SELECT did, COUNT(*) AS n FROM cards GROUP BY did"));
    if (!counted) refuse(400, kUnreadable + counted.error().message.toStdString());
    for (const Row& row : *counted)
        byId[row.value(QStringLiteral("did")).toLongLong()] = row.value(QStringLiteral("n")).toLongLong();
    std::map<std::string, int64_t> byName;
    for (const auto& [key, deck] : package.decks().items()) {
        if (!deck.is_object() || !deck.contains("name") || !deck["name"].is_string()) continue;
        // The entry's own id is preferred. Without an integer one the member's key is read, so key
        // "1700" stands for deck 1700.
        const int64_t id =
            deck.contains("id") && deck["id"].is_number_integer() ? deck["id"].get<int64_t>() : std::atoll(key.c_str());
        // Summed by name: decks 11 and 12 both called "A", with 3 and 4 cards, give "A" 7. Cards
        // whose deck has no usable entry are in no name's sum.
        byName[deck["name"].get<std::string>()] += byId.count(id) ? byId[id] : 0;
    }
    return Checked{package.cardCount(), catalogueTree(byName, title)};
}

// The package beside the listed ones, under its final name only once it is whole on disk.
std::string placePackage(ServiceContext& service, const std::string& from)
{
    const std::string folder = StorePackages::folderOf(service);
    fs::create_directories(folder);
    const std::string name = StorePackages::newName();
    // The temporary lies in the same folder, so the rename below stays within one file system and
    // gives the whole file its final name in one step.
    const std::string temporary = folder + "/." + name + ".part";
    fs::copy_file(from, temporary);
    // copy_file hands back no descriptor, so the copy is opened again for fsync, which flushes the
    // file's data whichever descriptor wrote it. Renaming first could leave the final name on an
    // incomplete file after a power loss.
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    const bool flushed = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!flushed) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw std::runtime_error("cannot flush the copied package");
    }
    fs::rename(temporary, folder + "/" + name);
    return name;
}

// The order matters: the package is on disk before the row that names it is written, and the
// upload's file goes last, after its own row.
Reply publishUpload(Call& call)
{
    ServiceContext& service = call.service;
    Form form;
    // Done first so that a bad form is refused before the costly opening and copying of the
    // package.
    service.store.read([&](sqlite3* db) {
        if (!CreatorHandlers::isCreator(db, call.userId)) refuse(403, kNotCreator);
        form = readForm(call, db);
    });
    const std::string uploadPath = service.filesDir + "/" + form.upload;
    const Checked checked = checkPackage(service, uploadPath, form.title);
    const std::string who = "publish for user " + std::to_string(call.userId) + ": ";
    if (form.clientCards != checked.cards)
        service.log.write(who + "the client counted " + std::to_string(form.clientCards) +
                          " cards, the package holds " + std::to_string(checked.cards));
    std::error_code ec;
    const int64_t bytes = int64_t(fs::file_size(uploadPath, ec));
    if (ec) refuse(400, kBadPackageFile);

    service.log.write(who + "copying the package");
    const std::string package = placePackage(service, uploadPath);
    // Removes the copied package if the write below throws, since no resource would name it. The
    // error_code overload keeps a failed removal from throwing during unwinding.
    struct DropUnlisted
    {
        std::string path;
        ~DropUnlisted()
        {
            std::error_code ignored;
            if (!path.empty()) fs::remove(path, ignored);
        }
    } unlisted{StorePackages::folderOf(service) + "/" + package};

    service.log.write(who + "writing the resource");
    int64_t resourceId = 0;
    service.store.write([&](sqlite3* db) {
        // The account may have stopped being a creator while the package was checked and copied.
        if (!CreatorHandlers::isCreator(db, call.userId)) refuse(403, kNotCreator);
        // Consumed here: a second publish of the same upload finds it gone.
        if (Statement(db, "DELETE FROM files WHERE name=? AND user_id=? AND uploaded_type=2")
                .bind(1, form.upload)
                .bind(2, call.userId)
                .run() != 1)
            refuse(400, kBadPackageFile);
        const int64_t now = service.nowMs();
        Statement(db, "INSERT INTO store_resources(author_id, title, introduce, cover_img, price, stage_id, card_num, "
                      "file_size, package, package_bytes, catalogue, created_ms, edited_ms) "
                      "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(1, call.userId)
            .bind(2, form.title)
            .bind(3, form.introduce)
            .bind(4, form.cover)
            .bind(5, form.price)
            .bind(6, form.stageId)
            .bind(7, checked.cards)
            .bind(8, sizeText(bytes))
            .bind(9, package)
            .bind(10, bytes)
            .bind(11, checked.catalogue.dump())
            .bind(12, now)
            .bind(13, now)
            .run();
        // Read before the label inserts, since a further insert on this connection can change the
        // last rowid.
        resourceId = sqlite3_last_insert_rowid(db);
        Statement label(db, "INSERT INTO store_resource_labels(resource_id, label_id) VALUES(?, ?)");
        for (const int64_t id : form.labels)
            label.bind(1, resourceId).bind(2, id).run();
    });
    // The resource now names the package, so the guard is disarmed.
    unlisted.path.clear();

    service.log.write(who + "removing the upload");
    // The files row is already gone; a failed removal ends in ec and does not turn the finished
    // publish into an error.
    fs::remove(uploadPath, ec);
    return Reply::ok(Json{{"resource_id", resourceId}});
}

// A refused publish takes its package with it: the application uploads the package again for every
// publish, so a refused one would stay in the files folder for good (and a bomb with its bytes).
void dropRefusedUpload(Call& call)
{
    // uploadOf runs again because the refusal may have come before the form was read, as for an
    // account that is no creator. Where another publish has consumed the upload, uploadOf refuses
    // and the early return leaves that publish's file alone.
    std::string name;
    try {
        call.service.store.write([&](sqlite3* db) {
            name = uploadOf(call, db);
            Statement(db, "DELETE FROM files WHERE name=? AND user_id=? AND uploaded_type=2")
                .bind(1, name)
                .bind(2, call.userId)
                .run();
        });
    } catch (const Refusal&) {
        return; // no upload of this account's is named
    }
    std::error_code ignored;
    fs::remove(call.service.filesDir + "/" + name, ignored);
    call.service.log.write("publish for user " + std::to_string(call.userId) + " refused: its package removed");
}

// A Refusal costs the client its upload, while a failed flush in placePackage is another exception
// type and passes with the file and its row in place. The bare throw keeps the original refusal as
// the answer. The database argument is unused because publishUpload makes its own read and write.
Reply publish(Call& call, sqlite3*)
{
    try {
        return publishUpload(call);
    } catch (const Refusal&) {
        dropRefusedUpload(call);
        throw;
    }
}

// number holds the cards of the node and of all below it. The map sorts children by name, so the
// same decks give the same JSON.
struct TreeNode
{
    int64_t number = 0;
    std::map<std::string, TreeNode> children;
};

Json nodeJson(const std::string& name, const TreeNode& node)
{
    Json children = Json::array();
    for (const auto& [childName, child] : node.children)
        children.push_back(nodeJson(childName, child));
    return Json{{"name", name}, {"number", node.number}, {"children", std::move(children)}};
}

// Splits at "::": "A::B" gives A and B, and a name without it gives itself. The result has at
// least one part, which lets catalogueTree call back() on it.
std::vector<std::string> nameParts(const std::string& name)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = name.find("::", from)) != std::string::npos; from = at + 2)
        parts.push_back(name.substr(from, at - from));
    parts.push_back(name.substr(from));
    return parts;
}

} // namespace

// Adds each deck's cards to the nodes on its path, then looks for a deck that can be the root.
// With A 2, A::B 3 and A::C 1, top and A both reach 6, and A is returned with children B 3 and C
// 1. With just A::B 3 and A::C 1, neither is a prefix of the other, so a root called `title` holds
// node A with 4.
Json catalogueTree(const std::map<std::string, int64_t>& cardsByDeck, const std::string& title)
{
    std::map<std::string, int64_t> decks = cardsByDeck;
    int64_t defaultSubtree = 0;
    bool defaultHasChildren = false;
    for (const auto& [name, cards] : decks) {
        if (name == "Default") defaultSubtree += cards;
        if (name.rfind("Default::", 0) == 0) {
            defaultSubtree += cards;
            defaultHasChildren = true;
        }
    }
    // Default stays if it has a child deck, even an empty one. An empty Default left beside deck A
    // would keep A from being the root.
    if (decks.count("Default") && defaultSubtree == 0 && !defaultHasChildren) decks.erase("Default");

    TreeNode top;
    for (const auto& [name, cards] : decks) {
        TreeNode* node = &top;
        node->number += cards;
        for (const std::string& part : nameParts(name)) {
            // A part with no deck of its own still gets a node here, numbered with the sum of what
            // lies below it.
            node = &node->children[part];
            node->number += cards;
        }
    }
    for (const auto& [name, cards] : decks) {
        // The "::" is part of the comparison, so Math is not taken for the parent of Maths. A lone
        // deck passes by matching itself.
        bool prefixOfAll = true;
        for (const auto& [other, unused] : decks)
            prefixOfAll = prefixOfAll && (other == name || other.rfind(name + "::", 0) == 0);
        if (!prefixOfAll) continue;
        const TreeNode* node = &top;
        for (const std::string& part : nameParts(name))
            node = &node->children.at(part);
        // The root carries the last part of its name: A::B as root is called B.
        return nodeJson(nameParts(name).back(), *node);
    }
    return nodeJson(title, top);
}

// The unit is picked before rounding, so 1048575 bytes read "1024.00K" and one byte more "1.00M".
std::string sizeText(int64_t bytes)
{
    if (bytes < 1024) return std::to_string(bytes) + "B";
    const bool mega = bytes >= 1024 * 1024;
    const int64_t unit = mega ? 1024 * 1024 : 1024;
    // Adding half a unit rounds to the nearest hundredth in whole numbers: 12800 bytes give
    // (1280000 + 512) / 1024 = 1250, shown as 12.50K.
    const int64_t hundredths = (bytes * 100 + unit / 2) / unit;
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld%s", static_cast<long long>(hundredths / 100),
                  static_cast<long long>(hundredths % 100), mega ? "M" : "K");
    return text;
}

void addRoutes(ServiceDispatcher& dispatcher)
{
    // The route asks for a signed-in account; refusing those who are not creators is left to
    // publishUpload.
    dispatcher.add(ServiceRoute{"POST", "/api/resource/PublishResource", Access::SignedIn, BodyKind::JsonOwn, publish,
                                BodyCap::Document});
}

} // namespace StorePublish
