/*
 * Syncs a user's media files between devices and a folder per account, with the media table as the
 * index of what is held. A device posts its list of names and gets back the names to upload and
 * the addresses of archives to fetch. Uploads arrive as a zip that is unpacked in the temporary
 * folder, checked against the quota and moved into the account's folder. An archive address stores
 * only names; its zip is built when the address is fetched, from the files still held then.
 */
#include "MediaHandlers.h"

#include "AccountQuota.h"
#include "ServiceContext.h"
#include "ServiceUtil.h"
#include "SyncCopy.h"
#include "common/QVConst.h"
#include "common/ZipUtil.h"
#include "service/MediaFiles.h"

#include <httplib.h>
#include <sqlite3.h>

#include <QString>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace MediaHandlers {
namespace {

const char* kCloudFull = "云空间不足";
const char* kBadList = "文件列表格式错误";
const char* kBadArchive = "文件不是有效的压缩包";
const char* kTooLarge = "媒体文件过大";
const char* kRepeatedName = "压缩包中有重名的文件";
// The shape of the ids postFileInfo issues: 12 random bytes written as 24 hex digits.
const std::regex kArchiveId("^[0-9a-f]{24}$");

// The path is built from the numeric account id alone, so no text from a client takes part in it.
std::string folderOf(const ServiceContext& service, int64_t userId)
{
    return service.config.dataDir + "/media/" + std::to_string(userId);
}

// One flat name a device may hold on every platform, and none the card viewer owns.
bool isMediaName(const std::string& name)
{
    // The limit of 255 counts UTF-8 bytes, not characters: a name of 3-byte characters may have 85
    // of them. Device lists, zip entries and archive names all pass this test before they are used
    // as paths.
    const QString text = QString::fromStdString(name);
    return !name.empty() && name.size() <= 255 && MediaFiles::isPlainName(text) &&
           !QVConst::appMedialList.contains(text, Qt::CaseInsensitive);
}

std::string forLog(const std::string& name)
{
    return Json(name.substr(0, 120)).dump();
}

// Removes a file or folder when the call ends, whatever way it ends.
struct Scratch
{
    // A path may be listed before it exists, since remove_all treats a missing one as nothing to
    // do. The error_code overload keeps file system errors from being thrown out of the
    // destructor.
    std::vector<std::string> paths;
    ~Scratch()
    {
        std::error_code ignored;
        for (const auto& path : paths)
            fs::remove_all(path, ignored);
    }
};

// The map is sorted by name, so postFileInfo fills its archives in name order.
std::map<std::string, int64_t> mediaOf(sqlite3* db, int64_t userId)
{
    std::map<std::string, int64_t> media;
    Statement s(db, "SELECT name, size FROM media WHERE user_id=?");
    s.bind(1, userId);
    while (s.step())
        media[s.text(0)] = s.integer(1);
    return media;
}

Reply postFileInfo(Call& call, sqlite3* db)
{
    // Taken out of the body, not copied: a list may hold a million names.
    Json list = call.body.contains("file_list") ? std::move(call.body["file_list"]) : Json();
    // The list may come as a JSON array or as a string that holds one. A missing list stays null
    // and is refused below.
    if (list.is_string()) list = parseJson(list.get<std::string>());
    if (!list.is_array()) refuse(400, kBadList);

    // The vector keeps the device's order for the reply; the set drops repeated names and answers
    // the lookups further down.
    std::vector<std::string> listed;
    std::set<std::string> listedSet;
    for (const Json& item : list) {
        // A bad name is logged and skipped, so it does not cost the device the rest of its sync.
        if (!item.is_string() || !isMediaName(item.get<std::string>())) {
            call.service.log.write("media list of user " + std::to_string(call.userId) + ": name ignored: " +
                                   forLog(item.is_string() ? item.get<std::string>() : item.dump()));
            continue;
        }
        if (listedSet.insert(item.get<std::string>()).second) listed.push_back(item.get<std::string>());
    }

    const std::map<std::string, int64_t> held = mediaOf(db, call.userId);
    Json upload = Json::array();
    // Whether a file is held is decided by name alone; the sizes play no part here.
    for (const std::string& name : listed) {
        if (!held.count(name)) upload.push_back(name);
    }

    // Expired addresses are cleared on each such call. The strict comparison matches the `>=` of
    // the archive route: an address still works in the very millisecond it expires.
    Statement(db, "DELETE FROM media_archives WHERE expires_ms<?").bind(1, call.service.nowMs()).run();
    Json urls = Json::array();
    Json names = Json::array();
    int64_t total = 0;
    // Stores the names gathered so far under a new random id, adds its address to the reply and
    // starts the next group. No zip is built yet.
    auto issue = [&] {
        const std::string id = ServiceUtil::hex(ServiceUtil::randomBytes(12));
        Statement(db, "INSERT INTO media_archives(id, user_id, names, expires_ms) VALUES(?, ?, ?, ?)")
            .bind(1, id)
            .bind(2, call.userId)
            .bind(3, names.dump())
            .bind(4, call.service.nowMs() + kArchiveLifeMs)
            .run();
        urls.push_back(call.baseUrl + "archives/" + id);
        names = Json::array();
        total = 0;
    };
    // A group is closed only once its total has reached the limit, so an archive can pass it by
    // part of its last file. Were kArchiveBytes 100, sizes 60, 50 and 30 would give one archive of
    // 110 and one of 30.
    for (const auto& [name, size] : held) {
        if (listedSet.count(name)) continue;
        names.push_back(name);
        total += size;
        if (total >= kArchiveBytes) issue();
    }
    // The last group is usually below the limit and still needs an address; without the test, a
    // device that lacks nothing would get an empty archive.
    if (!names.empty()) issue();
    // "delete" is always empty: this call never tells a device to remove a file.
    return Reply::ok(Json{{"upload", upload}, {"download_url", urls}, {"delete", Json::array()}});
}

// Compares text, not numbers, so for account 7 only "7" passes; "07" and " 7" do not.
bool namesUser(const std::string& text, int64_t userId)
{
    return !text.empty() && text == std::to_string(userId);
}

// Leaves the connection parameter unused: receiving and unpacking come first, and only the final
// bookkeeping runs inside store.write.
Reply uploadFile(Call& call, sqlite3*)
{
    MultipartUpload got;
    const bool read = receiveMultipart(call, "media-upload-", {{"user_id", 65}}, got);
    // Set up before the first refusal, so the received temporary file goes away on each path out
    // of here, exceptions included.
    Scratch scratch;
    if (!got.tempPath.empty()) scratch.paths.push_back(got.tempPath);
    // Tested before `read`, so that an oversized upload gets its own answer and not the general
    // bad request.
    if (got.over || call.response.status == 413) return tooLargeReply();
    if (!read) refuse(400, ServiceText::kBadRequest);
    if (!namesUser(got.fields["user_id"], call.userId)) refuse(403, ServiceText::kOtherAccount);
    if (!got.hasFile) refuse(400, kBadArchive);

    const std::string unpacked =
        call.service.tempDir + "/media-unpack-" + ServiceUtil::hex(ServiceUtil::randomBytes(12));
    // Listed before unpacking starts, so a folder left half filled by a failed extraction is
    // removed too.
    scratch.paths.push_back(unpacked);
    // The total is bounded by the quota because files that unpack to more than the whole quota
    // could not be stored anyway.
    ZipUtil::Limits limits;
    limits.maxEntryBytes = call.service.config.maxUploadBytes;
    limits.maxTotalBytes = call.service.config.quotaBytes;
    limits.maxEntries = 100000;
    limits.wholeRatioFloorBytes = call.service.config.archiveWholeRatioFloorBytes;
    // A later entry of one name would replace the earlier one's file after both were counted.
    limits.refuseRepeatedNames = true;
    ServiceContext& service = call.service;
    const int64_t userId = call.userId;
    // Named one by one up to a few per archive, then counted in one line.
    constexpr int kLoggedIgnored = 10;
    int ignored = 0;
    // The callback decides entry by entry: false skips that entry and the rest of the archive is
    // still unpacked. Only what was really written comes back in `written`.
    const auto extracted = ZipUtil::extractZipArchive(
        QString::fromStdString(got.tempPath), QString::fromStdString(unpacked),
        [&service, userId, &ignored](const QString& name) {
            if (isMediaName(name.toStdString())) return true;
            // With 13 ignored entries, the first ten are logged by name and the line after the
            // extraction reports 3 more.
            if (ignored++ < kLoggedIgnored)
                service.log.write("media upload of user " + std::to_string(userId) +
                                  ": entry ignored: " + forLog(name.toStdString()));
            return false;
        },
        limits);
    if (ignored > kLoggedIgnored)
        service.log.write("media upload of user " + std::to_string(userId) + ": " +
                          std::to_string(ignored - kLoggedIgnored) + " more entries ignored");
    if (!extracted) {
        const int why = extracted.error().code;
        refuse(400, why == ZipUtil::kOverLimits           ? kTooLarge
                    : why == ZipUtil::kInflatesAbnormally ? ServiceText::kInflatesAbnormally
                    : why == ZipUtil::kRepeatedName       ? kRepeatedName
                                                          : kBadArchive);
    }

    // Sizes are taken from the unpacked files, so the quota and the media rows count what is
    // really on disk.
    std::vector<std::pair<std::string, int64_t>> files;
    for (const QString& name : extracted->written) {
        const std::string text = name.toStdString();
        files.emplace_back(text, int64_t(fs::file_size(unpacked + "/" + text)));
    }
    // The held files, the quota check and the new rows share one write, so the sum is taken from
    // the same state the rows are added to.
    call.service.store.write([&](sqlite3* db) {
        const std::map<std::string, int64_t> held = mediaOf(db, call.userId);
        int64_t used = AccountQuota::usedBytes(db, call.userId);
        for (const auto& [name, size] : files) {
            const auto old = held.find(name);
            // A file that replaces one of the same name counts only by the difference: with 100
            // bytes used, a 50-byte file over a 30-byte one gives 120.
            used += size - (old == held.end() ? 0 : old->second);
        }
        // Refused before any row is written or file moved, so the account's media stay as they
        // were. Filling the quota exactly is allowed.
        if (used > call.service.config.quotaBytes) refuse(10001, kCloudFull);
        const std::string folder = folderOf(call.service, call.userId);
        fs::create_directories(folder);
        Statement put(db, "INSERT OR REPLACE INTO media(user_id, name, size, stored_ms) VALUES(?, ?, ?, ?)");
        for (const auto& [name, size] : files)
            put.bind(1, call.userId).bind(2, name).bind(3, size).bind(4, call.service.nowMs()).run();
        // Each file lands whole: it was written beside the folder and is renamed into it.
        for (const auto& [name, size] : files)
            fs::rename(unpacked + "/" + name, folder + "/" + name);
    });
    return Reply::ok(Json{{"stored", files.size()}});
}

// The token's account, or 0.
int64_t userOfToken(ServiceContext& service, const std::string& token)
{
    // The tokens table is searched by SHA-256 hash, so the token is hashed before the query.
    // Callers take 0 to mean that nobody is signed in.
    if (token.empty()) return 0;
    int64_t userId = 0;
    service.store.read([&](sqlite3* db) {
        Statement s(db, "SELECT user_id FROM tokens WHERE hash=?");
        s.bind(1, ServiceUtil::sha256Hex(token));
        if (s.step()) userId = s.integer(0);
    });
    return userId;
}

} // namespace

int64_t bytesOf(sqlite3* db, int64_t userId)
{
    // SUM over no rows is NULL, which COALESCE turns into 0 for an account without media.
    Statement s(db, "SELECT COALESCE(SUM(size), 0) FROM media WHERE user_id=?");
    s.bind(1, userId);
    return s.step() ? s.integer(0) : 0;
}

// Drops the rows and the issued addresses in the caller's transaction, but leaves the folder until
// after the commit: files cannot be rolled back, and a failed transaction would otherwise leave
// rows without their files.
void clear(Call& call, sqlite3* db)
{
    Statement(db, "DELETE FROM media WHERE user_id=?").bind(1, call.userId).run();
    Statement(db, "DELETE FROM media_archives WHERE user_id=?").bind(1, call.userId).run();
    ServiceContext& service = call.service;
    // Captures the service and a copy of the user id instead of `call`, so the action does not
    // depend on how long the call lives.
    call.afterCommit.push_back([&service, userId = call.userId] { removeFolder(service, userId); });
}

// Errors are dropped, and an account that never stored a file simply has no folder to remove.
void removeFolder(ServiceContext& service, int64_t userId)
{
    std::error_code ignored;
    fs::remove_all(folderOf(service, userId), ignored);
}

void addRoutes(ServiceDispatcher& dispatcher)
{
    // The list of every media file's name is data: up to the service's body limit.
    dispatcher.add(
        ServiceRoute{"POST", "/api/sync/postFileInfo", Access::SignedIn, BodyKind::Json, postFileInfo, BodyCap::Data});
    dispatcher.add(ServiceRoute{"POST", "/api/sync/uploadFile", Access::SignedIn, BodyKind::Upload, uploadFile});
}

// Registered on the server itself, not as a dispatcher route, so it checks the token and writes
// its log lines on its own.
void addArchiveRoute(httplib::Server& server, ServiceDispatcher& dispatcher)
{
    ServiceContext& service = dispatcher.context();
    server.Get(R"(/archives/([^/]+))", [&service, &dispatcher](const httplib::Request& req, httplib::Response& res) {
        const int64_t started = service.nowMs();
        const std::string id = req.matches[1];
        // Another account's token, none, or an unknown or expired address: the same refusal, no bytes.
        auto refuseFetch = [&] {
            res.status = 403;
            dispatcher.logPlain(req, 403, started);
        };
        const int64_t userId = userOfToken(service, req.get_header_value("token"));
        // An id of the wrong shape is turned away before the archive table is queried.
        if (!userId || !std::regex_match(id, kArchiveId)) return refuseFetch();
        QStringList paths;
        bool granted = false;
        service.store.read([&](sqlite3* db) {
            // The account is part of the condition, so knowing an address is not enough: the token
            // must belong to the user it was issued to.
            Statement s(db, "SELECT names FROM media_archives WHERE id=? AND user_id=? AND expires_ms>=?");
            s.bind(1, id).bind(2, userId).bind(3, service.nowMs());
            if (!s.step()) return;
            granted = true;
            // The stored names are matched against the media held now, not as it was when the
            // address was issued.
            const std::map<std::string, int64_t> held = mediaOf(db, userId);
            const Json names = parseJson(s.text(0));
            if (!names.is_array()) return;
            for (const Json& name : names) {
                // A file deleted since the address was issued is simply left out.
                if (name.is_string() && held.count(name.get<std::string>()) && isMediaName(name.get<std::string>()))
                    paths.append(QString::fromStdString(folderOf(service, userId) + "/" + name.get<std::string>()));
            }
        });
        // Kept apart from `paths` being empty: a valid address whose files have all gone still
        // gets an empty archive, not a 403.
        if (!granted) return refuseFetch();

        // The random name keeps two fetches of the same address from writing to one file.
        const std::string zipPath = service.tempDir + "/archive-" + ServiceUtil::hex(ServiceUtil::randomBytes(12));
        const auto built = ZipUtil::createZipArchive(paths, QString::fromStdString(zipPath));
        if (!built || built->isEmpty()) {
            // Nothing left to send: an empty archive, so the device simply moves on.
            static const std::string kEmptyZip("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);
            if (!built) service.log.write("archive " + id + " not built: " + built.error().message.toStdString());
            res.set_content(kEmptyZip, "application/zip");
            dispatcher.logPlain(req, 200, started);
            return;
        }
        std::error_code ec;
        const auto size = fs::file_size(zipPath, ec);
        // Holds its own copy of the path, because the reply body may be sent after this handler
        // has returned. It is handed to streamFile as the clean-up step, and called directly below
        // when streaming cannot start.
        auto removeZip = [zipPath] {
            std::error_code ignored;
            fs::remove(zipPath, ignored);
        };
        if (ec || !streamFile(res, zipPath, int64_t(size), "application/zip", removeZip)) {
            removeZip();
            res.status = 500;
            dispatcher.logPlain(req, 500, started);
            return;
        }
        dispatcher.logPlain(req, 200, started);
    });
}

} // namespace MediaHandlers
