/*
 * Takes in users' uploads, serves them by address and keeps the files folder in step with the
 * `files` table. An upload arrives in a temporary file, is checked, and is renamed to a random
 * name inside the transaction that adds its row. Serving requires both a well-formed name and a
 * row, and the file itself. The other functions recognise addresses of such files and delete files
 * whose rows are gone or were never committed.
 */
#include "FileHandlers.h"

#include "ServiceContext.h"
#include "ServiceUtil.h"

#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace FileHandlers {
namespace {

const char* kBadFile = "文件格式不支持";
const char* kImageTooLarge = "图片不能超过5MB";

// Generated names only: 128 random bits in hex and a short extension of our choosing.
const std::regex kStoredName("^[0-9a-f]{32}(\\.[a-z0-9]{1,8})?$");

// The picture kinds a profile photo or cover may be, told by their first bytes.
std::string imageExtension(const std::string& head)
{
    if (head.rfind("\x89PNG\r\n\x1a\n", 0) == 0) return "png";
    if (head.rfind("\xFF\xD8\xFF", 0) == 0) return "jpg";
    if (head.rfind("GIF87a", 0) == 0 || head.rfind("GIF89a", 0) == 0) return "gif";
    // RIFF is a container that other formats such as WAV share, so the mark at bytes 8 to 11
    // decides. The size test keeps compare() within the text.
    if (head.size() >= 12 && head.rfind("RIFF", 0) == 0 && head.compare(8, 4, "WEBP") == 0) return "webp";
    return {};
}

// The client's extension when it is plainly safe (letters and digits, at most 8), else none.
std::string safeExtension(const std::string& filename)
{
    // The last dot counts: "photo.PNG" gives "png" and "a.tar.gz" gives "gz". The result fits the
    // extension part of kStoredName, which allows lower case only.
    const auto dot = filename.rfind('.');
    if (dot == std::string::npos) return {};
    std::string ext = filename.substr(dot + 1);
    if (ext.empty() || ext.size() > 8) return {};
    for (char& c : ext) {
        // The cast is needed because isalnum and tolower are undefined for negative values, which
        // bytes above 127 become where char is signed.
        if (!std::isalnum(static_cast<unsigned char>(c))) return {};
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

const char* contentTypeOf(const std::string& name)
{
    static const std::pair<const char*, const char*> kTypes[] = {
        {".png", "image/png"},  {".jpg", "image/jpeg"},      {".gif", "image/gif"},       {".webp", "image/webp"},
        {".mp3", "audio/mpeg"}, {".zip", "application/zip"}, {".apkg", "application/zip"}};
    for (const auto& [ext, type] : kTypes) {
        // Case matters here, which is enough for stored names since their extensions are lower
        // case. Extensions not in the table are served as plain bytes.
        if (name.size() > std::strlen(ext) && name.compare(name.size() - std::strlen(ext), std::string::npos, ext) == 0)
            return type;
    }
    return "application/octet-stream";
}

Reply upload(Call& call, sqlite3*)
{
    MultipartUpload got;
    const bool read = receiveMultipart(call, "upload-", {{"uploaded_type", 16}}, got);
    // A missing field becomes an empty string here and is refused below as neither "1" nor "2".
    const std::string& type = got.fields["uploaded_type"];
    // Removes the temporary file on whichever way the handler is left, by return or by exception,
    // until `path` is cleared.
    struct RemoveTemp
    {
        std::string path;
        ~RemoveTemp()
        {
            std::error_code ignored;
            if (!path.empty()) fs::remove(path, ignored);
        }
    } cleanup{got.tempPath};

    // Tested before `read`, so an upload that was cut off for its size is answered as too large
    // and not as a malformed request.
    if (got.over || call.response.status == 413) return tooLargeReply();
    if (!read || !got.hasFile) refuse(400, ServiceText::kBadRequest);
    std::string ext;
    if (type == "1") {
        // For pictures the extension comes from the content, so the client's file name has no say
        // in the type they are served as.
        ext = imageExtension(got.head);
        if (ext.empty()) refuse(400, kBadFile);
        if (got.size > kMaxImageBytes) refuse(400, kImageTooLarge);
    } else if (type == "2") {
        ext = safeExtension(got.filename);
    } else {
        refuse(400, ServiceText::kBadRequest);
    }

    // 16 random bytes make the 32 hex digits that kStoredName demands; a name of another form
    // would not be served.
    const std::string name = ServiceUtil::hex(ServiceUtil::randomBytes(16)) + (ext.empty() ? "" : "." + ext);
    const std::string stored = call.service.filesDir + "/" + name;
    try {
        call.service.store.write([&](sqlite3* db) {
            Statement(db, "INSERT INTO files(name, user_id, size, created_ms, uploaded_type) VALUES(?, ?, ?, ?, ?)")
                .bind(1, name)
                .bind(2, call.userId)
                .bind(3, got.size)
                .bind(4, call.service.nowMs())
                .bind(5, type == "1" ? 1 : 2)
                .run();
            // Last, inside the transaction: the file lands only together with its row.
            fs::rename(got.tempPath, stored);
        });
    } catch (...) {
        // The rename may have happened before the transaction failed, and the file would then
        // stand without a row. If it had not, there is nothing to remove and the error is ignored.
        std::error_code ignored;
        fs::remove(stored, ignored);
        throw;
    }
    // The temporary file has become the stored one, so the cleanup has nothing left to do.
    cleanup.path.clear();
    Json data = Json::object();
    data["filePath"] = call.baseUrl + "files/" + name;
    data["fileSize"] = got.size;
    return Reply::ok(std::move(data));
}

} // namespace

void addRoutes(ServiceDispatcher& dispatcher)
{
    dispatcher.add(ServiceRoute{"POST", "/api/element/uploadedFile", Access::SignedIn, BodyKind::Upload, upload});
}

void addFileRoute(httplib::Server& server, ServiceDispatcher& dispatcher)
{
    ServiceContext& service = dispatcher.context();
    // The route holds references to the service and the dispatcher, so both must outlive the
    // server.
    server.Get(R"(/files/([^/]+))", [&service, &dispatcher](const httplib::Request& req, httplib::Response& res) {
        const int64_t started = service.nowMs();
        const std::string name = req.matches[1];
        bool known = false;
        // A name of another form, such as "..", is not looked up: `known` stays false and the path
        // built from it is not touched.
        if (std::regex_match(name, kStoredName)) {
            service.store.read([&](sqlite3* db) {
                Statement s(db, "SELECT 1 FROM files WHERE name=?");
                s.bind(1, name);
                known = s.step();
            });
        }
        const std::string path = service.filesDir + "/" + name;
        std::error_code ec;
        // A row whose file is gone sets `ec` and is answered with 404, like an unknown name.
        const auto size = known ? fs::file_size(path, ec) : 0;
        if (!known || ec) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            dispatcher.logPlain(req, 404, started);
            return;
        }
        streamFile(res, path, int64_t(size), contentTypeOf(name));
        dispatcher.logPlain(req, 200, started);
    });
}

std::optional<std::string> pathUnder(const Call& call, const std::string& address, const std::string& folder)
{
    const std::string port = std::to_string(call.service.port.load());
    for (const std::string& base : {call.baseUrl, "http://127.0.0.1:" + port + "/", "http://localhost:" + port + "/"}) {
        const std::string prefix = base + folder;
        if (address.size() > prefix.size() && address.compare(0, prefix.size(), prefix) == 0)
            return address.substr(prefix.size());
    }
    return std::nullopt;
}

bool isStoredName(const std::string& name)
{
    return std::regex_match(name, kStoredName);
}

bool isIssuedAddress(const Call& call, sqlite3* db, const std::string& address)
{
    const auto name = pathUnder(call, address, "files/");
    if (!name || !isStoredName(*name)) return false;
    Statement s(db, "SELECT 1 FROM files WHERE name=?");
    s.bind(1, *name);
    return s.step();
}

// Must run while no upload is under way: upload renames its file before its transaction commits,
// so a file just landed would look unlisted and be removed. Files with names of another form are
// left alone, and an error while listing the folder merely ends the listing early.
void dropUnlisted(ServiceContext& service)
{
    std::vector<std::string> present;
    std::error_code ec;
    for (fs::directory_iterator it(service.filesDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (isStoredName(it->path().filename().string())) present.push_back(it->path().filename().string());
    }
    std::vector<std::string> unlisted;
    service.store.read([&](sqlite3* db) {
        for (const std::string& name : present) {
            Statement s(db, "SELECT 1 FROM files WHERE name=?");
            s.bind(1, name);
            if (!s.step()) unlisted.push_back(name);
        }
    });
    for (const std::string& name : unlisted)
        service.log.write("stored file " + name + " is named by no row: removed");
    removeStored(service, unlisted);
}

// To be called before the user's rows are deleted, as the names cannot be found afterwards;
// removeStored then takes the list.
std::vector<std::string> namesOf(sqlite3* db, int64_t userId)
{
    std::vector<std::string> names;
    Statement s(db, "SELECT name FROM files WHERE user_id=?");
    s.bind(1, userId);
    while (s.step())
        names.push_back(s.text(0));
    return names;
}

void removeStored(ServiceContext& service, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        // Checked before the name becomes part of a path, so a name with separators or dots cannot
        // lead the removal out of the folder.
        if (!std::regex_match(name, kStoredName)) continue;
        std::error_code ignored;
        // A file already gone or not removable does not stop the rest; dropUnlisted picks up what
        // remains at the next start.
        fs::remove(service.filesDir + "/" + name, ignored);
    }
}

} // namespace FileHandlers
