/*
 * Serves the preview page of a listed resource and the media files beside it. A request looks up
 * the resource, finds or makes the page's folder, and then sends either the page in the reader's
 * language or one of its files. A page is made at the first request for it and kept on disk under
 * the package's name without its extension. In that folder, files.json maps each media name to a
 * numbered copy, and the makers of pages and their readers share this layout. Listing is checked
 * again on each request, so the page of a withdrawn resource is no longer served even while its
 * folder remains.
 */
#include "StorePreviews.h"

#include "ServiceContext.h"
#include "ServiceDispatcher.h"
#include "ServiceLanguage.h"
#include "ServiceUtil.h"
#include "StorePackages.h"
#include "StorePreviewPage.h"
#include "common/Json.h"
#include "service/import/PackageReader.h"

#include <httplib.h>
#include <sqlite3.h>

#include <QString>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <regex>

namespace fs = std::filesystem;

namespace StorePreviews {
namespace {

// Its presence also tells pageFolder that the page has been made.
const char* kPage = "index.html";
const char* kFiles = "files.json";
// The most that fileOf reads of files.json: 4 << 20 is 4194304 bytes.
constexpr std::streamsize kMaxFilesBytes = 4 << 20;

// Scripts are refused by the page's policy as well as absent from its markup; pictures, sounds, fonts and
// styles load as they do on a card page.
const char* kPagePolicy = "default-src 'none'; img-src 'self' data: http: https:; media-src 'self' http: https:; "
                          "style-src 'self' 'unsafe-inline'; font-src 'self' data: http: https:; base-uri 'none'; "
                          "form-action 'none'";
// A file opened on its own (an SVG, say) is a sandboxed document with nothing to run.
const char* kFilePolicy = "default-src 'none'; img-src 'self' data:; style-src 'unsafe-inline'; sandbox";

// Copies of the row's values, so they can be used after the database read has ended.
struct Listed
{
    std::string package;
    std::string title;
};

std::optional<Listed> listedOf(ServiceContext& service, int64_t resourceId)
{
    std::optional<Listed> listed;
    service.store.read([&](sqlite3* db) {
        Statement s(db,
                    "SELECT package, title FROM store_resources WHERE id=? AND withdrawn=0 AND package IS NOT NULL");
        s.bind(1, resourceId);
        if (s.step()) listed = Listed{s.text(0), s.text(1)};
    });
    return listed;
}

std::string previewsFolder(const ServiceContext& service)
{
    return service.config.dataDir + "/store/previews";
}

// A package's name without ".apkg": its page's folder.
std::string stemOf(const std::string& package)
{
    // "ab.apkg" gives "ab". A name without a dot is returned whole, since rfind then gives npos.
    return package.substr(0, package.rfind('.'));
}

bool writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    // Closed before the stream is tested, because buffered text may be written only now and a full
    // disk would show here. A file that could not be opened also ends as false.
    out.close();
    return bool(out);
}

// Makes the page of `listed` in a folder of its own and moves it into place whole, so a page is either
// absent or complete.
bool makePage(ServiceContext& service, const Listed& listed, const std::string& folder)
{
    PackageReader::Options options;
    options.tempRoot = QString::fromStdString(service.tempDir + "/store-preview");
    // The package must stay open until the copies below are made, as built->files points into its
    // unpacked folder.
    const auto opened =
        PackageReader::open(QString::fromStdString(StorePackages::folderOf(service) + "/" + listed.package), options);
    if (!opened) {
        service.log.write("preview of " + listed.package + " not made: " + opened.error().message.toStdString());
        return false;
    }
    const auto built = StorePreviewPage::build(**opened, QString::fromStdString(listed.title));
    if (!built) {
        service.log.write("preview of " + listed.package + " not made: " + built.error().message.toStdString());
        return false;
    }
    const std::string work = service.tempDir + "/preview-" + ServiceUtil::hex(ServiceUtil::randomBytes(8));
    // Removes the work folder on each way out, exceptions included. After a successful rename the
    // path no longer exists and there is nothing to remove.
    struct RemoveWork
    {
        std::string path;
        ~RemoveWork()
        {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } cleanup{work};
    fs::create_directories(work);
    Json files = Json::object();
    // The copies are named by number, so a media name never becomes part of a path. If "cat.png"
    // comes first, it is copied to "0" and files.json gets "cat.png": "0".
    for (size_t n = 0; n < built->files.size(); ++n) {
        const auto& [name, path] = built->files[n];
        fs::copy_file(path.toStdString(), work + "/" + std::to_string(n));
        files[name.toStdString()] = std::to_string(n);
    }
    if (!writeText(work + "/" + kFiles, files.dump()) || !writeText(work + "/" + kPage, built->html.toStdString()))
        return false;
    // The rename below needs the parent folder to exist. This call, like the copies above, throws
    // on failure, which pageFolder catches.
    fs::create_directories(previewsFolder(service));
    std::error_code ec;
    // A rename cannot cross file systems, so tempDir and dataDir must be on the same one;
    // otherwise ec is set and no page is made.
    fs::rename(work, folder, ec);
    return !ec;
}

std::optional<std::string> pageFolder(ServiceContext& service, const Listed& listed)
{
    const std::string folder = previewsFolder(service) + "/" + stemOf(listed.package);
    // Checked without the lock, so that a page already made does not wait for another being made.
    // The check under the lock below is for a caller that waited while the same page was made.
    if (fs::exists(folder + "/" + kPage)) return folder;
    // One page is made at a time: a second caller finds it made.
    static std::mutex making;
    std::lock_guard lock(making);
    if (fs::exists(folder + "/" + kPage)) return folder;
    try {
        // A failure leaves no folder behind, so the next request tries again.
        if (makePage(service, listed, folder)) return folder;
    } catch (const std::exception& error) {
        service.log.write("preview of " + listed.package + " not made: " + error.what());
    }
    return std::nullopt;
}

// The page as a reader of `language` gets it: made once from the page, with the caption in the language.
std::string pageIn(const std::string& folder, std::string_view language)
{
    // For the language "en" this is index.en.html, beside the page it is made from.
    const std::string path = folder + "/index." + std::string(language) + ".html";
    if (fs::exists(path)) return path;
    std::ifstream in(folder + "/" + kPage, std::ios::binary);
    if (!in) return folder + "/" + kPage;
    std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only the first mark is replaced; a page without one is written as it is.
    if (const auto at = html.find(StorePreviewPage::kCaptionMark); at != std::string::npos)
        html.replace(at, StorePreviewPage::kCaptionMark.size(), StorePreviewPage::caption(language));
    // Written aside and renamed into place, so a second reader meanwhile finds it either whole or absent.
    const std::string work = path + ".partial-" + ServiceUtil::hex(ServiceUtil::randomBytes(8));
    std::error_code ec;
    if (writeText(work, html)) fs::rename(work, path, ec);
    // After a successful rename there is nothing left under this name; after a failed write or
    // rename this clears the partial file.
    fs::remove(work, ec);
    // Without room for it, the page without its caption.
    return fs::exists(path) ? path : folder + "/" + kPage;
}

std::string lowered(std::string text)
{
    // std::tolower is undefined for negative values, so the bytes of names outside ASCII are
    // passed as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The numbered copy of the page's file `name` (compared exactly, else without regard to ASCII case).
std::optional<std::string> fileOf(const std::string& folder, const std::string& name)
{
    // The requested name serves only as a key; the path is built from the stored number. If the
    // file is missing, nothing is read, the text is empty and no name is found.
    std::ifstream in(folder + "/" + kFiles, std::ios::binary);
    std::string text(size_t(kMaxFilesBytes), '\0');
    in.read(text.data(), kMaxFilesBytes);
    text.resize(size_t(in.gcount()));
    const Json files = parseJson(text);
    if (!files.is_object()) return std::nullopt;
    // Tried first because the package may hold both "A.png" and "a.png", and each must get its own
    // file.
    if (const auto exact = files.find(name); exact != files.end() && exact->is_string())
        return folder + "/" + exact->get<std::string>();
    const std::string wanted = lowered(name);
    // A card that asks for "Cat.PNG" gets the file stored as "cat.png".
    for (const auto& [key, value] : files.items())
        if (lowered(key) == wanted && value.is_string()) return folder + "/" + value.get<std::string>();
    return std::nullopt;
}

// Goes by the requested name, as the copy on disk is only a number. "Photo.JPG" gives "jpg" and so
// image/jpeg; a name without a dot or with an unlisted ending gets the general binary type.
const char* contentTypeOf(const std::string& name)
{
    static const std::pair<const char*, const char*> kTypes[] = {
        {"png", "image/png"},   {"jpg", "image/jpeg"},   {"jpeg", "image/jpeg"},   {"gif", "image/gif"},
        {"webp", "image/webp"}, {"bmp", "image/bmp"},    {"svg", "image/svg+xml"}, {"ico", "image/x-icon"},
        {"mp3", "audio/mpeg"},  {"ogg", "audio/ogg"},    {"wav", "audio/wav"},     {"m4a", "audio/mp4"},
        {"mp4", "video/mp4"},   {"webm", "video/webm"},  {"ttf", "font/ttf"},      {"otf", "font/otf"},
        {"woff", "font/woff"},  {"woff2", "font/woff2"}, {"css", "text/css"}};
    const auto dot = name.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : lowered(name.substr(dot + 1));
    for (const auto& [known, type] : kTypes)
        if (ext == known) return type;
    return "application/octet-stream";
}

} // namespace

// baseUrl must end with "/". The address ends with one too: relative names on the page then
// resolve below it, and the route does not match without it.
std::string addressOf(const std::string& baseUrl, int64_t resourceId)
{
    return baseUrl + "store/previews/" + std::to_string(resourceId) + "/";
}

void addRoute(httplib::Server& server, ServiceDispatcher& dispatcher)
{
    ServiceContext& service = dispatcher.context();
    // The second group may be empty, which asks for the page itself; otherwise it is the name of a
    // media file.
    server.Get(R"(/store/previews/([0-9]{1,18})/(.*))", [&service, &dispatcher](const httplib::Request& req,
                                                                                httplib::Response& res) {
        const int64_t started = service.nowMs();
        // Sets the status and writes the log line together, so each way out of the handler must
        // call it once.
        const auto answer = [&](int status) {
            res.status = status;
            dispatcher.logPlain(req, status, started);
        };
        const auto listed = listedOf(service, std::stoll(req.matches[1]));
        if (!listed) return answer(404);
        const auto folder = pageFolder(service, *listed);
        if (!folder) return answer(500);
        const std::string name = req.matches[2];
        // An unknown file name gives no path and ends as 404 below, while a page that could not be
        // made has already been answered with 500.
        const auto path = name.empty() ? std::optional<std::string>(pageIn(*folder, ServiceLanguage::languageOf(req)))
                                       : fileOf(*folder, name);
        std::error_code ec;
        const auto size = path ? fs::file_size(*path, ec) : 0;
        if (!path || ec) return answer(404);
        res.set_header("Content-Security-Policy", name.empty() ? kPagePolicy : kFilePolicy);
        res.set_header("X-Content-Type-Options", "nosniff");
        // The page's caption depends on the reader's language, so a cache must keep one copy for
        // each Accept-Language. The media files are the same for all readers.
        if (name.empty()) res.set_header("Vary", "Accept-Language");
        if (!streamFile(res, *path, int64_t(size), name.empty() ? "text/html; charset=utf-8" : contentTypeOf(name)))
            return answer(404);
        answer(200);
    });
}

void dropUnlisted(ServiceContext& service)
{
    const std::string folder = previewsFolder(service);
    std::error_code ec;
    std::vector<std::string> present;
    // Before the first preview the folder does not exist; ec is then set and the loop does not
    // run.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        present.push_back(it->path().filename().string());
    std::vector<std::string> unlisted;
    service.store.read([&](sqlite3* db) {
        for (const std::string& stem : present) {
            Statement s(db, "SELECT 1 FROM store_resources WHERE package=? AND withdrawn=0");
            // Undoes stemOf, as the rows hold the package's full name. A withdrawn resource no
            // longer matches, so its folder goes with the page, its language copies and its files.
            s.bind(1, stem + ".apkg");
            if (!s.step()) unlisted.push_back(stem);
        }
    });
    for (const std::string& stem : unlisted)
        fs::remove_all(folder + "/" + stem, ec);
}

} // namespace StorePreviews
