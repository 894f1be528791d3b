/*
 * Runs a device's sync as a session: a key is handed out, data is staged, the pull is computed
 * from the copy, and the commit writes the staged data into it. A session is a row in
 * sync_sessions plus a staging folder under the temp directory, and sync_accounts holds the copy's
 * seq, epoch and size. The order is getKey, postData where there is something to send, pullData,
 * commit, then verification. Slow work such as parsing and unpacking happens outside the store's
 * lock, so the handlers load the session again and check it again before they write. Folders go
 * after the rows that name them.
 */
#include "SyncHandlers.h"

#include "AccountQuota.h"
#include "ChangeSetReader.h"
#include "DeckCardCounts.h"
#include "MediaHandlers.h"
#include "RequestBody.h"
#include "ServiceContext.h"
#include "ServiceUtil.h"
#include "StagingClaims.h"
#include "StagingShare.h"
#include "SyncCopy.h"
#include "SyncStaging.h"
#include "common/ZipUtil.h"

#include <httplib.h>
#include <sqlite3.h>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

namespace fs = std::filesystem;

using SyncCopy::Mode;

namespace SyncHandlers {
namespace {

// Texts sent with refusals. Code 1501 goes with the ones that ask the device to choose how to sync
// (kHasData, kOutdated, kChoose, kMismatch), 1502 with kOvertaken and 10001 with kCloudFull; the
// others go out with 400.
const char* kCloudFull = "云空间不足";
const char* kHasData = "云端已有数据，请选择同步方式";
const char* kOutdated = "同步记录已失效，请选择同步方式";
const char* kChoose = "请选择同步方式";
const char* kOvertaken = "云端数据已被其他设备更新，请重新同步";
const char* kMismatch = "数据校验不一致，请选择同步方式";
const char* kNoSession = "同步会话无效，请重新同步";
const char* kNotFit = "该同步会话不接受此数据";
const char* kNoPull = "请先拉取数据再提交";
const char* kNoCommit = "没有可校验的同步记录";
const char* kBadLastId = "last_id 无效";
const char* kPackedTooTightly = "上传的压缩文件压缩比异常或条目过多";
// Matches what getKey makes: 12 random bytes in hex are 24 characters. removeFolders deletes
// nothing whose name does not match.
const std::regex kFolderName("^[0-9a-f]{24}$");
// A collection file holds more than the rows the quota counts; past this, its copy could never fit the quota.
constexpr int64_t kFileBeyondRows = 64LL << 20;

// One row of sync_sessions as read at that moment. It goes stale once the store's lock is
// released, which is why handlers load it again inside each later transaction.
struct Session
{
    std::string keyHash;
    std::string tokenHash;
    std::string action;
    std::string kind; // "whole", "changes" or "none"
    std::string folder;
    // The commit_seq of the key the device named in getKey, or 0 when it named none that still
    // holds.
    int64_t baseSeq = 0;
    // 0 until a posting has been accepted, then 1. A whole file is accepted once, while a change
    // set may come in several postings, counted in `pages`.
    int staged = 0;
    int pages = 0;
    // The copy's seq when the pull was computed. Once set, no more data is taken, and the commit
    // goes through only if the copy still has this seq.
    std::optional<int64_t> pullSeq;
    // Set by the commit. From then on openSession refuses the key, but getKey accepts it as the
    // base of a later change set.
    std::optional<int64_t> commitSeq;
    Mode mode() const
    {
        // Download is tested first because its kind is "none", which would otherwise fall through
        // to Changes. A first sync has kind "whole" and an empty action, so it comes out as Merge.
        if (action == "download") return Mode::Download;
        if (kind == "whole") return action == "upload" ? Mode::Replace : Mode::Merge;
        return Mode::Changes;
    }
};

std::string syncDir(const ServiceContext& service)
{
    return service.tempDir + "/sync";
}

std::string folderPath(const ServiceContext& service, const std::string& folder)
{
    return syncDir(service) + "/" + folder;
}

// Whether `more` bytes staged would take the account past its share (with `allowance` beyond it).
bool overShare(const Call& call, sqlite3* db, int64_t more, const std::string& except = {}, int64_t allowance = 0)
{
    return StagingShare::overShare(db, syncDir(call.service), call.userId, call.service.config.quotaBytes + allowance,
                                   more, except);
}

// Looks the key up by its hash, together with the account, so a key of another account is simply
// not found. Committed sessions are returned too; openSession is the one that turns them away.
std::optional<Session> loadSession(sqlite3* db, int64_t userId, const std::string& key)
{
    Statement s(db, "SELECT key_hash, token_hash, action, kind, folder, base_seq, staged, pages, pull_seq, commit_seq "
                    "FROM sync_sessions WHERE key_hash=? AND user_id=?");
    s.bind(1, ServiceUtil::sha256Hex(key)).bind(2, userId);
    if (!s.step()) return std::nullopt;
    // Filled by position: the order of the SELECT's columns and of Session's fields must stay the
    // same.
    Session session{s.text(0),    s.text(1),         s.text(2),         s.text(3),    s.text(4),
                    s.integer(5), int(s.integer(6)), int(s.integer(7)), std::nullopt, std::nullopt};
    // Null is kept apart from 0, since 0 is a real seq: a pull from an account that has never
    // committed records it.
    if (!s.isNull(8)) session.pullSeq = s.integer(8);
    if (!s.isNull(9)) session.commitSeq = s.integer(9);
    return session;
}

// Ends a session. The row goes with the current transaction and the folder is queued for after the
// commit, so a rollback does not leave a row whose staging is gone. The folder's name is captured
// by value because the Session may no longer exist by then.
void closeSession(Call& call, sqlite3* db, const Session& session)
{
    Statement(db, "DELETE FROM sync_sessions WHERE key_hash=?").bind(1, session.keyHash).run();
    ServiceContext& service = call.service;
    call.afterCommit.push_back([&service, folder = session.folder] { removeFolders(service, {folder}); });
}

void touch(Call& call, sqlite3* db, const Session& session)
{
    Statement(db, "UPDATE sync_sessions SET touched_ms=? WHERE key_hash=?")
        .bind(1, call.service.nowMs())
        .bind(2, session.keyHash)
        .run();
}

// Sessions idle for kIdleMs go, with their staging.
void dropIdle(Call& call, sqlite3* db)
{
    // Covers every account's sessions, not just the caller's. Committed rows are spared because
    // getKey looks them up as bases. The folder names must be read before the rows that hold them
    // are deleted.
    std::vector<std::string> folders;
    Statement idle(db, "SELECT folder FROM sync_sessions WHERE commit_seq IS NULL AND touched_ms<?");
    idle.bind(1, call.service.nowMs() - kIdleMs);
    while (idle.step())
        folders.push_back(idle.text(0));
    if (folders.empty()) return;
    Statement(db, "DELETE FROM sync_sessions WHERE commit_seq IS NULL AND touched_ms<?")
        .bind(1, call.service.nowMs() - kIdleMs)
        .run();
    ServiceContext& service = call.service;
    call.afterCommit.push_back([&service, folders] { removeFolders(service, folders); });
}

std::string sessionKeyOf(const Call& call)
{
    const auto key = call.param("session_key");
    if (!key || key->empty() || key->size() > 256) refuse(400, kNoSession);
    return *key;
}

// For steps that need a session still open: an unknown key, another account's key and a committed
// one get the same refusal. The commit uses loadSession instead, because it must recognise a
// repeated commit.
Session openSession(Call& call, sqlite3* db, const std::string& key)
{
    auto session = loadSession(db, call.userId, key);
    if (!session || session->commitSeq) refuse(400, kNoSession);
    return *session;
}

// The ways to sync offered with a 1501. Upload is possible in any case; download and merge need
// data in the copy.
Json flags(bool hasData)
{
    return Json{{"upload", true}, {"download", hasData}, {"merge", hasData}};
}

// Opens a session and decides its kind. An explicit action wins over the last key and gives "none"
// for a download, otherwise "whole". Without one, key "0" on an empty copy gives "whole" and a key
// that still holds gives "changes"; the remaining cases are sent back to choose.
Reply getKey(Call& call, sqlite3* db)
{
    dropIdle(call, db);
    const auto lastKey = call.param("last_session_key");
    if (!lastKey || lastKey->size() > 256) refuse(400, ServiceText::kBadRequest);
    const std::string action = call.param("action").value_or("");
    const SyncCopy::State state = SyncCopy::stateOf(db, call.userId);
    // Reaching the quota exactly is still allowed: with a quota of 100, a copy of 60 and 40 beside
    // it pass, while 41 beside it is refused.
    if (state.bytes + AccountQuota::bytesBesideCopy(db, call.userId) > call.service.config.quotaBytes)
        refuse(10001, kCloudFull);

    std::optional<int64_t> named;
    if (*lastKey != "0") {
        // A key counts as a base only if its commit is not older than the copy's last replacement.
        // With epoch 7, a key committed at 6 is outdated, while one committed at 7, by the
        // replacing session itself, still holds.
        Statement s(db, "SELECT commit_seq FROM sync_sessions WHERE key_hash=? AND user_id=? AND commit_seq IS NOT "
                        "NULL AND commit_seq>=?");
        s.bind(1, ServiceUtil::sha256Hex(*lastKey)).bind(2, call.userId).bind(3, state.epoch);
        if (s.step()) named = s.integer(0);
    }
    std::string kind;
    if (!action.empty()) {
        const bool offered = action == "upload" || ((action == "download" || action == "merge") && state.hasData);
        if (!offered) refuse(1501, kChoose, flags(state.hasData));
        kind = action == "download" ? "none" : "whole";
    } else if (*lastKey == "0") {
        if (state.hasData) refuse(1501, kHasData, flags(true));
        kind = "whole";
    } else if (named) {
        kind = "changes";
    } else {
        refuse(1501, kOutdated, flags(state.hasData));
    }

    if (const auto ended = StagingShare::makeRoom(db, call.userId); !ended.empty()) {
        ServiceContext& service = call.service;
        call.afterCommit.push_back([&service, ended] { removeFolders(service, ended); });
    }
    // The plain key leaves in the reply alone; the row stores its hash, so later calls are matched
    // by hashing what they send.
    const std::string key = ServiceUtil::hex(ServiceUtil::randomBytes(16));
    const std::string folder = ServiceUtil::hex(ServiceUtil::randomBytes(12));
    SyncStaging::createStage(folderPath(call.service, folder));
    Statement(db, "INSERT INTO sync_sessions(key_hash, user_id, token_hash, action, kind, base_seq, folder, "
                  "touched_ms) VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, ServiceUtil::sha256Hex(key))
        .bind(2, call.userId)
        .bind(3, call.tokenHash)
        .bind(4, action)
        .bind(5, kind)
        .bind(6, named.value_or(0))
        .bind(7, folder)
        .bind(8, call.service.nowMs())
        .run();
    Json data = Json::object();
    data["session_key"] = key;
    data["page_size"] = call.service.config.pageSize;
    return Reply::ok(std::move(data));
}

// The size an archive's entry declares; 0 when the file is no archive or has no such entry.
int64_t declaredSize(const std::string& archive, const char* name)
{
    // Reads the size from the archive's directory without inflating anything, which lets an
    // oversized file be refused early. It is what the archive claims, so the limits at extraction
    // and the count of the staged folder still apply.
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    if (!zip) return 0;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const bool found = zip_stat(zip, name, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE);
    zip_discard(zip);
    // Capped before the cast: an unsigned size above INT64_MAX would turn negative and slip under
    // the limit it is compared with.
    return found ? int64_t(std::min<zip_uint64_t>(stat.size, zip_uint64_t(INT64_MAX))) : 0;
}

// An absent user_id passes, since the signed-in account is the one used either way. A given one
// must match it exactly as decimal text.
bool namesUser(const std::string& text, int64_t userId)
{
    return text.empty() || text == std::to_string(userId);
}

// A JSON change set or note page. Its `data` is staged as it is parsed, never built as a whole document.
Reply postChanges(Call& call, ChangeSetReader::Upload upload)
{
    const Json& body = upload.fields;
    if (const auto it = body.find("user_id"); it != body.end() && !it->is_null()) {
        // A string is taken as it is, because dump() would keep its quotes: both 42 and "42"
        // become the text 42.
        const std::string text = it->is_string() ? it->get<std::string>() : it->dump();
        if (!namesUser(text, call.userId)) refuse(403, ServiceText::kOtherAccount);
    }
    const std::optional<std::string>& data = upload.data;
    // `body` refers to the fields moved away here and must not be used below. `data` is a separate
    // member and stays valid. The move comes before sessionKeyOf, which looks for the key among
    // the call's parameters.
    call.body = std::move(upload.fields);
    const std::string key = sessionKeyOf(call);
    // The session is checked and claimed under the store's lock, staged outside it (other accounts' calls
    // do not wait on a parse), and marked staged under the lock again.
    Session claimed;
    // Declared outside the lambda so that it lasts through the staging and the second write. While
    // it is held, a second posting to the same session and a first pull are refused.
    StagingClaims::Claim claim;
    call.service.store.write([&](sqlite3* db) {
        claimed = openSession(call, db, key);
        touch(call, db, claimed);
        if (claimed.kind != "changes" || claimed.pullSeq) refuse(400, kNotFit);
        if (!data) refuse(400, "同步数据格式错误：data");
        // Its text stands for what it will stage; what it staged is counted again below.
        if (overShare(call, db, int64_t(data->size()))) refuse(10001, kCloudFull);
        if (!claim.take(claimed.keyHash)) refuse(400, kNotFit);
    });
    ChangeSetReader::stage(*data, folderPath(call.service, claimed.folder), claimed.staged != 0, kNotFit,
                           call.service.log);
    bool ended = false;
    bool full = false;
    call.service.store.write([&](sqlite3* db) {
        // While claimed, nothing but its end (a clearing of the account, an idle drop, a newer session) changes
        // the session.
        const auto session = loadSession(db, call.userId, key);
        ended = !session || session->commitSeq || session->pullSeq || session->staged != claimed.staged;
        if (ended) return;
        // What is staged cannot be taken back in part: a session that staged past the share ends.
        full = overShare(call, db, 0);
        if (full) {
            // The row is deleted and the lambda returns normally; the refusal follows after the
            // write. Refusing in here would cut the transaction short, and the deletion with it.
            Statement(db, "DELETE FROM sync_sessions WHERE key_hash=?").bind(1, session->keyHash).run();
            return;
        }
        Statement(db, "UPDATE sync_sessions SET staged=1, pages=pages+1 WHERE key_hash=?")
            .bind(1, session->keyHash)
            .run();
    });
    if (full) {
        removeFolders(call.service, {claimed.folder});
        refuse(10001, kCloudFull);
    }
    if (!ended) return Reply::ok();
    // Its folder may have gone before the stage made it again.
    call.service.store.read([&](sqlite3* db) {
        // The folder is removed only when its row is gone. If the session still exists, the folder
        // belongs to it and goes when that session ends.
        if (!loadSession(db, call.userId, key)) removeFolders(call.service, {claimed.folder});
    });
    refuse(400, kNoSession);
}

// Takes a zipped collection: receives it to a temp file, unpacks it and builds the stage in a
// private folder, then moves both files into the session's folder under the lock. A refusal before
// that move leaves the session's staging as it was.
Reply postWholeFile(Call& call)
{
    MultipartUpload got;
    // One more than a valid value holds, so that an overlong one is still told apart.
    const bool read = receiveMultipart(call, "sync-upload-", {{"user_id", 65}, {"session_key", 257}}, got);
    const std::string& userId = got.fields["user_id"];
    const std::string& sessionKey = got.fields["session_key"];
    // Removes the temp paths however the function is left, refusals included. Paths are added
    // before anything is unpacked into them, and the error_code form keeps the destructor from
    // throwing.
    struct Cleanup
    {
        std::vector<std::string> paths;
        ~Cleanup()
        {
            std::error_code ignored;
            for (const auto& path : paths)
                fs::remove_all(path, ignored);
        }
    } cleanup;
    if (!got.tempPath.empty()) cleanup.paths.push_back(got.tempPath);
    if (got.over || call.response.status == 413) return tooLargeReply();
    if (!read) refuse(400, ServiceText::kBadRequest);
    if (!namesUser(userId, call.userId)) refuse(403, ServiceText::kOtherAccount);
    if (sessionKey.empty() || sessionKey.size() > 256) refuse(400, kNoSession);
    // Checked three times: before unpacking, so a wrong session costs little; with the declared
    // size; and under the write lock, because another upload or a pull may have come in meanwhile.
    auto fits = [&](sqlite3* db) {
        const Session session = openSession(call, db, sessionKey);
        if (session.kind != "whole" || session.staged || session.pullSeq) refuse(400, kNotFit);
        return session;
    };
    call.service.store.read([&](sqlite3* db) { fits(db); });
    if (!got.hasFile) refuse(400, SyncStaging::kNotACollection);

    const std::string unpacked =
        call.service.tempDir + "/sync-unpack-" + ServiceUtil::hex(ServiceUtil::randomBytes(12));
    cleanup.paths.push_back(unpacked);
    ZipUtil::Limits limits;
    // The quota plus 64 MiB, as a file with indexes and free pages is larger than its counted
    // rows. The exact size is checked against the quota at the commit.
    limits.maxEntryBytes = call.service.config.quotaBytes + kFileBeyondRows;
    // Only a collection that is itself too large, or would take the account's staging past its share, is
    // "cloud full"; any other refusal of the archive says what was refused.
    const int64_t declared = declaredSize(got.tempPath, SyncStaging::kCollectionFile);
    if (declared > limits.maxEntryBytes) refuse(10001, kCloudFull);
    call.service.store.read([&](sqlite3* db) {
        if (overShare(call, db, declared, fits(db).folder, kFileBeyondRows)) refuse(10001, kCloudFull);
    });
    // A single entry is extracted, so the total needs no more room than that entry.
    limits.maxTotalBytes = limits.maxEntryBytes;
    limits.maxEntries = 10000;
    limits.wholeRatioFloorBytes = call.service.config.archiveWholeRatioFloorBytes;
    const auto extracted = ZipUtil::extractZipArchive(
        QString::fromStdString(got.tempPath), QString::fromStdString(unpacked),
        [](const QString& name) { return name == QLatin1String(SyncStaging::kCollectionFile); }, limits);
    std::error_code ignored;
    // Frees the disk space before the stage is built. Cleanup later finds the path missing, which
    // remove_all does not treat as an error.
    fs::remove(got.tempPath, ignored);
    if (!extracted) {
        if (extracted.error().code == ZipUtil::kInflatesAbnormally) refuse(400, ServiceText::kInflatesAbnormally);
        if (extracted.error().code == ZipUtil::kOverLimits) refuse(400, kPackedTooTightly);
        refuse(400, SyncStaging::kNotACollection);
    }
    // The extraction can succeed without writing anything, when no entry has the collection's
    // name.
    if (!extracted->written.contains(QLatin1String(SyncStaging::kCollectionFile)))
        refuse(400, SyncStaging::kNotACollection);
    const std::string collection = unpacked + "/" + SyncStaging::kCollectionFile;
    SyncStaging::stageCollection(collection, unpacked);

    call.service.store.write([&](sqlite3* db) {
        const Session session = fits(db);
        // The copy the file replaces is not counted: it goes at the commit.
        if (overShare(call, db, StagingShare::folderBytes(unpacked), session.folder, kFileBeyondRows))
            refuse(10001, kCloudFull);
        touch(call, db, session);
        const std::string folder = folderPath(call.service, session.folder);
        // Both folders lie under the temp directory, so the renames normally move the files
        // without copying them and the lock is held briefly. `staged` is set after both are in
        // place, since a pull of a whole file relies on it.
        fs::rename(collection, folder + "/" + SyncStaging::kCollectionFile);
        fs::rename(unpacked + "/" + SyncStaging::kStageFile, folder + "/" + SyncStaging::kStageFile);
        Statement(db, "UPDATE sync_sessions SET staged=1 WHERE key_hash=?").bind(1, session.keyHash).run();
    });
    return Reply::ok();
}

Reply postData(Call& call, sqlite3*)
{
    if (call.request.is_multipart_form_data()) return postWholeFile(call);
    // The text, and the change set's own text taken out of it, are held at once.
    BodyBudget::Hold hold(call.service.bodies);
    std::string text;
    switch (readBody(call, call.service.config.maxBodyBytes, 2, hold, text)) {
    case BodyRead::TooLarge:
        return tooLargeReply();
    case BodyRead::Busy:
        return busyReply(call.response);
    case BodyRead::Broken:
        refuse(400, ServiceText::kBadRequest);
    case BodyRead::Whole:
        break;
    }
    auto upload = ChangeSetReader::readUpload(text);
    // Swapping with an empty string gives the memory back; clear() could keep the buffer allocated
    // while the change set is staged.
    std::string().swap(text);
    if (!upload) refuse(400, ServiceText::kBadRequest);
    return postChanges(call, std::move(*upload));
}

// The databases to attach for a session: "st" for every kind, "up" only for a whole file, the one
// kind that stages a collection. Both are opened read-only.
std::vector<std::pair<std::string, std::string>> attachmentsOf(const ServiceContext& service, const Session& session)
{
    const std::string folder = folderPath(service, session.folder);
    std::vector<std::pair<std::string, std::string>> attachments = {
        {"st", SyncStaging::readOnlyUri(folder + "/" + SyncStaging::kStageFile)}};
    if (session.kind == "whole")
        attachments.emplace_back("up", SyncStaging::readOnlyUri(folder + "/" + SyncStaging::kCollectionFile));
    return attachments;
}

// The file is opened here, so a missing one fails before the reply starts. The shared pointer
// keeps the stream alive for as long as the reply needs it.
Reply streamFile(const std::string& path)
{
    auto in = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (!*in) throw StoreError("the pull reply is gone: " + path);
    Reply reply = Reply::ok(nullptr);
    reply.dataStream = in;
    return reply;
}

Reply pullData(Call& call, sqlite3*)
{
    const std::string key = sessionKeyOf(call);
    const auto lastIdMember = call.body.find("last_id");
    if (lastIdMember == call.body.end()) refuse(400, kBadLastId);
    std::optional<int64_t> lastId;
    // Both 0 and "0" ask for the first reply; any other id must be a number. So 1500 leads to
    // pull-1500.json, while "1500" as a string is refused.
    if (lastIdMember->is_number_integer()) {
        if (lastIdMember->get<int64_t>() != 0) lastId = lastIdMember->get<int64_t>();
    } else if (!lastIdMember->is_string() || lastIdMember->get<std::string>() != "0") {
        refuse(400, kBadLastId);
    }
    std::string file;
    std::optional<Session> toCompute;
    call.service.store.write([&](sqlite3* db) {
        dropIdle(call, db);
        const Session session = openSession(call, db, key);
        touch(call, db, session);
        const std::string folder = folderPath(call.service, session.folder);
        if (lastId) {
            file = folder + "/pull-" + std::to_string(*lastId) + ".json";
            // The pull names each further page's file by the last_id that announces it, so the files are the
            // record of what was handed out; a list kept in the session's row was rewritten by every page's touch.
            std::error_code missing;
            if (!session.pullSeq || !fs::is_regular_file(file, missing)) refuse(400, kBadLastId);
            return;
        }
        // A whole file must have arrived before the pull. A change set may be empty, so a
        // "changes" session can pull with nothing staged.
        if (session.kind == "whole" && !session.staged) refuse(400, kNotFit);
        // A change set being staged is not yet part of what the pull answers.
        if (StagingClaims::shared().held(session.keyHash)) refuse(400, kNotFit);
        file = folder + "/pull-0.json";
        // With pullSeq already set, the replies are on disk and a repeated first request streams
        // the same file again.
        if (!session.pullSeq) toCompute = session;
    });
    if (toCompute) {
        // A second transaction, because what to attach depends on the session just read. The lock
        // was free in between, so the session, its pull and its claim are checked again.
        call.service.store.writeAttached(attachmentsOf(call.service, *toCompute), [&](sqlite3* db) {
            const Session session = openSession(call, db, key);
            if (session.pullSeq) return; // computed meanwhile by a repeated request
            if (StagingClaims::shared().held(session.keyHash)) refuse(400, kNotFit);
            // Read in the same transaction as the pull is written, so pull_seq is the state the
            // pages show. The commit's check against other devices rests on that.
            const SyncCopy::State state = SyncCopy::stateOf(db, call.userId);
            SyncCopy::writePull(db, session.mode(), call.userId, session.baseSeq, call.service.config.pageSize,
                                folderPath(call.service, session.folder));
            Statement(db, "UPDATE sync_sessions SET pull_seq=? WHERE key_hash=?")
                .bind(1, state.seq)
                .bind(2, session.keyHash)
                .run();
        });
    }
    return streamFile(file);
}

// First reads the session to learn what to attach, then applies it in a second transaction with
// its own checks. Refusals that also end the session are returned as a reply, not raised, so that
// the session's deletion is kept.
Reply commit(Call& call, sqlite3*)
{
    const std::string key = sessionKeyOf(call);
    std::optional<Session> toApply;
    Reply reply = Reply::ok();
    call.service.store.write([&](sqlite3* db) {
        const auto session = loadSession(db, call.userId, key);
        if (!session) refuse(400, kNoSession);
        // A repeated commit gets the plain success reply again and applies nothing twice.
        if (session->commitSeq) return; // its first reply was lost
        if (!session->pullSeq) {
            closeSession(call, db, *session);
            reply = Reply::refused(400, kNoPull);
            return;
        }
        toApply = session;
    });
    if (!toApply) return reply;
    // The session, read first under the lock, is the account's own: its account row exists.
    const auto owners = ServiceStore::Owners::Known;
    call.service.store.writeAttached(attachmentsOf(call.service, *toApply), owners, [&](sqlite3* db) {
        const auto session = loadSession(db, call.userId, key);
        if (!session) refuse(400, kNoSession);
        if (session->commitSeq) return;
        const SyncCopy::State state = SyncCopy::stateOf(db, call.userId);
        // If the pull saw seq 41 and another device has since committed 42, this device's data
        // rests on an old state. The session ends and the device has to sync afresh.
        if (state.seq != *session->pullSeq) {
            closeSession(call, db, *session);
            reply = Reply::refused(1502, kOvertaken);
            return;
        }
        const int64_t seq = state.seq + 1;
        call.service.log.write("commit of user " + std::to_string(call.userId) + " writing change " +
                               std::to_string(seq));
        // The savepoint lets an apply that turns out too large be undone while the session's
        // deletion, in the same transaction, stays.
        Statement(db, "SAVEPOINT apply").run();
        const auto counted = SyncCopy::applyCommit(db, session->mode(), call.userId, session->baseSeq, seq);
        // A download changes nothing: the size recorded at the last commit still holds, and counting the
        // whole copy again would read all of it.
        const int64_t bytes = session->mode() == Mode::Download ? state.bytes
                              : counted                         ? *counted
                                                                : SyncCopy::bytesOf(db, call.userId);
        if (bytes + AccountQuota::bytesBesideCopy(db, call.userId) > call.service.config.quotaBytes) {
            Statement(db, "ROLLBACK TO apply").run();
            // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be
            // released as well.
            Statement(db, "RELEASE apply").run();
            closeSession(call, db, *session);
            reply = Reply::refused(10001, kCloudFull);
            return;
        }
        Statement(db, "RELEASE apply").run();
        // A replacement moves the epoch to its own seq, say 43. Keys committed before 43 then get
        // kOutdated, while this session's key, with commit_seq 43, remains a valid base.
        const int64_t epoch = session->mode() == Mode::Replace ? seq : state.epoch;
        // The seq rises on every commit, a download included, so another session that pulled
        // before it is overtaken even though no data changed.
        Statement(db, "INSERT OR REPLACE INTO sync_accounts(user_id, seq, epoch, bytes) VALUES(?, ?, ?, ?)")
            .bind(1, call.userId)
            .bind(2, seq)
            .bind(3, epoch)
            .bind(4, bytes)
            .run();
        // The row stays, as the base for the device's next change set; just its folder goes.
        Statement(db, "UPDATE sync_sessions SET commit_seq=?, touched_ms=? WHERE key_hash=?")
            .bind(1, seq)
            .bind(2, call.service.nowMs())
            .bind(3, session->keyHash)
            .run();
        ServiceContext& service = call.service;
        call.afterCommit.push_back([&service, folder = session->folder] { removeFolders(service, {folder}); });
    });
    return reply;
}

// Runs outside the store's write transaction: the device's deck list is read first, without the lock.
Reply verification(Call& call, sqlite3*)
{
    using DeckCardCounts::numberOf;
    // An unreadable or missing deck list becomes an empty one, so each live deck of the copy then
    // counts as a difference.
    std::map<std::string, int64_t> terminal =
        DeckCardCounts::read(call.body.value("terminal_decks", Json())).value_or(std::map<std::string, int64_t>());
    const int64_t notes = numberOf(call.body.value("terminal_note_count", Json()));
    const int64_t remarks = numberOf(call.body.value("terminal_remarks_count", Json()));
    Reply reply = Reply::ok();
    call.service.store.read([&](sqlite3* db) {
        // The latest commit made under this sign-in token, since the counts describe the device as
        // it was after its own commit.
        Statement last(db, "SELECT commit_seq FROM sync_sessions WHERE user_id=? AND token_hash=? AND commit_seq IS "
                           "NOT NULL ORDER BY commit_seq DESC LIMIT 1");
        last.bind(1, call.userId).bind(2, call.tokenHash);
        if (!last.step()) refuse(400, kNoCommit);
        const SyncCopy::State state = SyncCopy::stateOf(db, call.userId);
        if (state.seq != last.integer(0)) return; // another device has committed since

        std::vector<std::string> differences;
        const SyncCopy::Counts counts = SyncCopy::countsOf(db, call.userId);
        if (notes != counts.notes)
            differences.push_back("notes " + std::to_string(notes) + "/" + std::to_string(counts.notes));
        if (remarks != counts.remarks)
            differences.push_back("remarks " + std::to_string(remarks) + "/" + std::to_string(counts.remarks));
        // Matched decks are erased, so what is left in `terminal` are decks the copy lacks. With
        // A:3 and C:1 on the device and A:3 and B:2 in the copy, the result is "deck B -1/2" and
        // "deck C 1/absent".
        for (const auto& [id, count] : SyncCopy::deckCardCounts(db, call.userId)) {
            const auto it = terminal.find(id);
            const int64_t theirs = it == terminal.end() ? -1 : it->second;
            if (theirs != count)
                differences.push_back("deck " + id + " " + std::to_string(theirs) + "/" + std::to_string(count));
            if (it != terminal.end()) terminal.erase(it);
        }
        for (const auto& [id, count] : terminal)
            differences.push_back("deck " + id + " " + std::to_string(count) + "/absent");
        if (differences.empty()) return;
        std::string line = "verification of user " + std::to_string(call.userId) + " differs (device/copy):";
        // At most 20 differences go into the log line, to keep it bounded.
        for (size_t i = 0; i < differences.size() && i < 20; ++i)
            line += " " + differences[i];
        call.service.log.write(line);
        reply = Reply::refused(1501, kMismatch, flags(true));
    });
    return reply;
}

// Deletes all the account's sessions, committed ones too, so no old key can serve as a base. The
// folder names are collected before the rows go.
Reply clearCloudSyncData(Call& call, sqlite3* db)
{
    const std::vector<std::string> folders = foldersOf(db, call.userId);
    Statement(db, "DELETE FROM sync_sessions WHERE user_id=?").bind(1, call.userId).run();
    SyncCopy::clear(db, call.userId);
    MediaHandlers::clear(call, db);
    const SyncCopy::State state = SyncCopy::stateOf(db, call.userId);
    // The seq goes on from where it was instead of starting over: an account at 9 gets seq and
    // epoch 10, with size 0.
    Statement(db, "INSERT OR REPLACE INTO sync_accounts(user_id, seq, epoch, bytes) VALUES(?, ?, ?, 0)")
        .bind(1, call.userId)
        .bind(2, state.seq + 1)
        .bind(3, state.seq + 1)
        .run();
    ServiceContext& service = call.service;
    call.afterCommit.push_back([&service, folders] { removeFolders(service, folders); });
    return Reply::ok();
}

} // namespace

// The body kind must fit the handler: getKey and clearCloudSyncData are registered as Json and
// work on the db they are handed, while the Upload and JsonOwn handlers ignore that parameter and
// open the store themselves.
void addRoutes(ServiceDispatcher& dispatcher)
{
    // The sync's bodies are data: up to the service's body limit.
    // The key's deck list is the device's to send, and only checked here.
    dispatcher.add(ServiceRoute{"POST", "/api/sync/getKey", Access::SignedIn, BodyKind::Json, getKey, BodyCap::DeckList,
                                "terminal_decks"});
    dispatcher.add(ServiceRoute{"POST", "/api/sync/postData", Access::SignedIn, BodyKind::Upload, postData});
    dispatcher.add(
        ServiceRoute{"POST", "/api/sync/pullData", Access::SignedIn, BodyKind::JsonOwn, pullData, BodyCap::Control});
    dispatcher.add(
        ServiceRoute{"POST", "/api/sync/commit", Access::SignedIn, BodyKind::JsonOwn, commit, BodyCap::Control});
    dispatcher.add(ServiceRoute{"POST", "/api/sync/verification", Access::SignedIn, BodyKind::JsonOwn, verification,
                                BodyCap::DeckList});
    dispatcher.add(ServiceRoute{"POST", "/api/sync/clearCloudSyncData", Access::SignedIn, BodyKind::Json,
                                clearCloudSyncData, BodyCap::Control});
}

// Ends every open session of all accounts by deleting the rows. Committed rows stay, so devices
// can still sync from their last key.
void dropUncommitted(ServiceContext& service)
{
    service.store.write([](sqlite3* db) { Statement(db, "DELETE FROM sync_sessions WHERE commit_seq IS NULL").run(); });
}

// Lists committed sessions as well, whose folders may already be gone; removing a missing folder
// does no harm.
std::vector<std::string> foldersOf(sqlite3* db, int64_t userId)
{
    std::vector<std::string> folders;
    Statement s(db, "SELECT folder FROM sync_sessions WHERE user_id=?");
    s.bind(1, userId);
    while (s.step())
        folders.push_back(s.text(0));
    return folders;
}

void removeFolders(ServiceContext& service, const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders) {
        // An empty name would make the path the sync directory itself, and remove_all would take
        // every session's staging with it.
        if (!std::regex_match(folder, kFolderName)) continue;
        std::error_code ignored;
        fs::remove_all(folderPath(service, folder), ignored);
    }
}

} // namespace SyncHandlers
