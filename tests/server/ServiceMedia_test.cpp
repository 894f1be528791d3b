/*
 * Drives the media sync of a local service over HTTP and compares its answers with the files it
 * leaves on disk. A test signs in, packs files into a zip in memory, uploads it and posts a list
 * of names; the reply says which names to upload and gives archive addresses for stored files the
 * list lacks. Those archives are fetched and unpacked for comparison. The fixture holds one
 * service per test, and later steps of a test build on what its earlier uploads stored.
 */
#include "CompressibleMedia.h"
#include "LocalServiceFixture.h"
#include "MediaHandlers.h"
#include "ServerTestUtil.h"

#include <httplib.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

namespace {

namespace fs = std::filesystem;

const std::string kMediaPhone = "13800138001";
const std::string kOther = "13800138002";

// A zip whose entries are named exactly as given.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 leaves the bytes with the caller: libzip reads them only at
        // zip_close, so `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    EXPECT_EQ(zip_close(archive), 0);
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
}

// A zip whose first two entries are both named `name`, as no careful tool writes one: made under two
// names of one length, the second then renamed in the archive's headers.
std::string zipNamingTwice(const std::string& name, const std::string& first, const std::string& second)
{
    // The twin differs in its first letter alone: "kept.bin" is packed as "xept.bin", and a name
    // that starts with x gets a y. Equal length keeps the offsets in the archive valid after the
    // renaming.
    std::string twin = name;
    twin[0] = name[0] == 'x' ? 'y' : 'x';
    std::string bytes = zipOf({{name, first}, {twin, second}});
    // An entry's name stands in its local header and again in the central directory, so each
    // occurrence is replaced. After a replacement the same position no longer matches, and the
    // search moves on.
    for (auto at = bytes.find(twin); at != std::string::npos; at = bytes.find(twin, at))
        bytes.replace(at, twin.size(), name);
    return bytes;
}

// The entry names and bytes of a zip held in memory.
std::map<std::string, std::string> entriesOf(const std::string& bytes)
{
    // Keyed by name, so two entries of one name collapse into one and the later one's bytes
    // remain.
    std::map<std::string, std::string> out;
    zip_error_t error;
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // An opened archive owns its source, but after a failed open the source is still the caller's
    // to free. The placeholder entry makes a comparison with real files fail and show why.
    if (!archive) {
        if (source) zip_source_free(source);
        out["<not a zip>"] = "";
        return out;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        std::string content(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        out[stat.name] = content;
    }
    zip_close(archive);
    return out;
}

// Base of the media tests: the service and the calls a device makes to it. Limits go through the
// constructor, since the service takes them when it is built.
class ServiceMedia : public testing::Test
{
protected:
    explicit ServiceMedia(LocalServiceFixture::Limits limits = {}) : service(limits) {}

    // The names travel as JSON text inside a string: file_list is a string that holds an array,
    // not an array.
    ServiceAnswer list(const Json& names, const LocalServiceFixture::SignedIn& who)
    {
        return postJson(service.port(), "/api/sync/postFileInfo",
                        {{"user_id", std::to_string(who.userId)}, {"file_list", names.dump()}}, who.token);
    }
    ServiceAnswer upload(const std::string& zipBytes, const LocalServiceFixture::SignedIn& who,
                         const std::string& userId = {})
    {
        return uploadMedia(service.port(), who.token, userId.empty() ? std::to_string(who.userId) : userId, zipBytes);
    }
    // The status and bytes of an archive address fetched with `token` (none when empty).
    std::pair<int, std::string> fetchArchive(const std::string& address, const std::string& token)
    {
        const std::string prefix = "http://127.0.0.1:" + std::to_string(service.port());
        EXPECT_EQ(address.rfind(prefix + "/archives/", 0), 0u) << address;
        httplib::Client client("127.0.0.1", service.port());
        // An archive of MiBs is packed before it is sent: on a busy machine, past the default 5 s.
        client.set_read_timeout(60, 0);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("token", token);
        httplib::Result r = client.Get(address.substr(prefix.size()).c_str(), headers);
        // No answer at all becomes status 0, which no HTTP reply has, so a failed connection
        // cannot pass for a 403.
        return r ? std::make_pair(r->status, r->body) : std::make_pair(0, std::string());
    }
    // Walks subfolders too, so a stray file or folder anywhere below the account's folder breaks
    // an exact comparison. An account without a folder gives an empty set.
    std::set<std::string> storedNames(int64_t userId) const
    {
        std::set<std::string> names;
        const fs::path folder = fs::path(service.dataDir()) / "media" / std::to_string(userId);
        if (!fs::exists(folder)) return names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.insert(fs::relative(entry.path(), folder).string());
        return names;
    }

    LocalServiceFixture service;
};

TEST_F(ServiceMedia, TheFileListAsksForWhatItLacksAndOffersWhatTheDeviceLacks)
{
    const auto me = service.signIn(kMediaPhone);
    ServiceAnswer first = list({"a.png", "b.mp3", "a.png"}, me);
    ASSERT_EQ(first.code(), 1) << first.body.dump();
    EXPECT_EQ(first.data()["upload"], (Json{"a.png", "b.mp3"}));
    EXPECT_EQ(first.data()["download_url"], Json::array());
    EXPECT_EQ(first.data()["delete"], Json::array());

    ASSERT_EQ(upload(zipOf({{"a.png", "AAAA"}, {"b.mp3", "BB"}}), me).code(), 1);
    EXPECT_EQ(storedNames(me.userId), (std::set<std::string>{"a.png", "b.mp3"}));

    // Another device of the account holds b.mp3 and c.jpg: it is asked for c.jpg and offered a.png.
    ServiceAnswer second = list({"b.mp3", "c.jpg"}, me);
    ASSERT_EQ(second.code(), 1);
    EXPECT_EQ(second.data()["upload"], Json{"c.jpg"});
    ASSERT_EQ(second.data()["download_url"].size(), 1u);
    const auto [status, bytes] = fetchArchive(second.data()["download_url"][0], me.token);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(entriesOf(bytes), (std::map<std::string, std::string>{{"a.png", "AAAA"}}));

    // A list that is no JSON list of names is refused.
    EXPECT_EQ(postJson(service.port(), "/api/sync/postFileInfo", {{"file_list", "{oops"}}, me.token).code(), 400);
    EXPECT_EQ(postJson(service.port(), "/api/sync/postFileInfo",
                       {{"user_id", std::to_string(me.userId + 1)}, {"file_list", "[]"}}, me.token)
                  .code(),
              403);
}

TEST_F(ServiceMedia, ArchivesHoldAboutTenMiBAndALargeFileGoesAlone)
{
    const auto me = service.signIn(kMediaPhone);
    // Bytes that do not deflate: a file of one repeated byte this large would be refused as a bomb.
    auto noise = [](size_t size, unsigned seed) {
        std::mt19937 random(seed);
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = char(random());
        return bytes;
    };
    const std::string six = noise(6 << 20, 6);
    const std::string twelve = noise(12 << 20, 12);
    ASSERT_EQ(upload(zipOf({{"a.bin", six}, {"b.bin", six}, {"c.bin", twelve}, {"d.png", "d"}}), me).code(), 1);
    const ServiceAnswer reply = list(Json::array(), me);
    ASSERT_EQ(reply.code(), 1);
    const Json urls = reply.data()["download_url"];
    // a.bin and b.bin make 12 MiB together and still share an archive, c.bin has 12 MiB by itself,
    // and d.png, a single byte, is not added to it: three archives, in the order of the names.
    ASSERT_EQ(urls.size(), 3u) << urls.dump();
    std::vector<std::set<std::string>> archives;
    for (const Json& url : urls) {
        const auto [status, bytes] = fetchArchive(url, me.token);
        ASSERT_EQ(status, 200);
        std::set<std::string> names;
        for (const auto& [name, content] : entriesOf(bytes))
            names.insert(name);
        archives.push_back(names);
    }
    EXPECT_EQ(archives[0], (std::set<std::string>{"a.bin", "b.bin"}));
    EXPECT_EQ(archives[1], std::set<std::string>{"c.bin"});
    EXPECT_EQ(archives[2], std::set<std::string>{"d.png"});
}

TEST_F(ServiceMedia, HostileNamesAreIgnoredInTheListAndInTheBatch)
{
    const auto me = service.signIn(kMediaPhone);
    // Of the eight names only ok.png is accepted. The others hold a path, a drive prefix or a
    // backslash, are empty or a reserved Windows device name, or end in html; they are skipped
    // without failing the request.
    const Json hostile = {"../x", "a/b", "viewer.html", "C:x", "a\\b", "", "CON", "ok.png"};
    const ServiceAnswer reply = list(hostile, me);
    ASSERT_EQ(reply.code(), 1);
    EXPECT_EQ(reply.data()["upload"], Json{"ok.png"});

    const ServiceAnswer stored =
        upload(zipOf({{"../x", "x"}, {"a/b", "b"}, {"viewer.html", "v"}, {"C:x", "c"}, {"ok.png", "ok"}}), me);
    ASSERT_EQ(stored.code(), 1) << stored.body.dump();
    EXPECT_EQ(storedNames(me.userId), std::set<std::string>{"ok.png"});
    // Joined to the account's folder, "../x" would land in media/x; joined to a folder directly
    // under the data folder, it would land in x.
    EXPECT_FALSE(fs::exists(fs::path(service.dataDir()) / "media" / "x"));
    EXPECT_FALSE(fs::exists(fs::path(service.dataDir()) / "x"));

    const ServiceAnswer broken = upload("not a zip at all", me);
    EXPECT_EQ(broken.code(), 400);
    const ServiceAnswer otherAccount = upload(zipOf({{"p.png", "p"}}), me, std::to_string(me.userId + 1));
    EXPECT_EQ(otherAccount.code(), 403);
    EXPECT_EQ(storedNames(me.userId), std::set<std::string>{"ok.png"}) << "a refused batch stores nothing";
}

// Entries of exactly 1 MiB of zeros each pass the entry's ratio cap; 70 of them inflate the batch past
// 64 MiB and a thousandfold, so it is refused for its ratio before one is written. A recording of silence
// as large as one of them, alone, is media and stored.
TEST_F(ServiceMedia, ABatchInflatingAThousandfoldAsAWholeIsRefusedBeforeAnythingIsWritten)
{
    const auto me = service.signIn(kMediaPhone);
    ASSERT_EQ(upload(zipOf({{"kept.png", "png"}}), me).code(), 1);
    // Deflate can reach little more than 1000 to 1, and silence comes close to that. Its upload
    // shows that a high ratio alone does not get a small batch refused.
    const std::string silence = silentWav(12).toStdString();
    const std::string silentZip = zipOf({{"silence.wav", silence}});
    ASSERT_GT(silence.size(), silentZip.size() * 800) << "the recording deflates over 800 times";
    const ServiceAnswer stored = upload(silentZip, me);
    ASSERT_EQ(stored.code(), 1) << stored.body.dump();
    EXPECT_EQ(storedNames(me.userId), (std::set<std::string>{"kept.png", "silence.wav"}));
    const std::string before = service.inspect().dump();
    // The first entry is an ordinary small file: if entries were written as they are reached,
    // new.png would be on disk when the refusal comes.
    std::vector<std::pair<std::string, std::string>> entries{{"new.png", "png"}};
    for (int i = 0; i < 70; ++i)
        entries.emplace_back("zeros" + std::to_string(i) + ".png", std::string(1 << 20, '\0'));
    const std::string zip = zipOf(entries);
    ASSERT_LT(zip.size() * 200, 70u << 20) << "the batch inflates more than 200 times its size";

    const ServiceAnswer reply = upload(zip, me);
    EXPECT_EQ(reply.code(), 400) << reply.body.dump();
    // An upload that is no zip is answered with 400 as well; the message ties this refusal to the
    // unpacked size.
    EXPECT_EQ(reply.info(), "压缩包解压后体积异常");
    EXPECT_EQ(storedNames(me.userId), (std::set<std::string>{"kept.png", "silence.wav"}));
    EXPECT_EQ(service.inspect().dump(), before);
    for (const auto& entry : fs::recursive_directory_iterator(service.dataDir() + "/tmp"))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path() << " stayed";
}

TEST_F(ServiceMedia, AnArchiveGoesOnlyToItsAccountsToken)
{
    const auto me = service.signIn(kMediaPhone);
    const auto other = service.signIn(kOther);
    ASSERT_EQ(upload(zipOf({{"mine.png", "secret"}}), me).code(), 1);
    const std::string url = list(Json::array(), me).data()["download_url"][0];
    // Another account's token, no token and an unknown one get the same 403 with an empty body, so
    // the reply does not tell them apart.
    for (const std::string& token : {other.token, std::string(), std::string("made-up")}) {
        const auto [status, bytes] = fetchArchive(url, token);
        EXPECT_EQ(status, 403);
        EXPECT_TRUE(bytes.empty());
    }
    EXPECT_EQ(fetchArchive(url, me.token).first, 200);

    // An hour later the address is spent.
    service.advanceClock(MediaHandlers::kArchiveLifeMs + 1000);
    EXPECT_EQ(fetchArchive(url, me.token).first, 403);
}

TEST_F(ServiceMedia, ClearingTheCloudDataAndCancellingTheAccountRemoveTheMedia)
{
    const auto me = service.signIn(kMediaPhone);
    ASSERT_EQ(upload(zipOf({{"a.png", "a"}}), me).code(), 1);
    ASSERT_EQ(
        postJson(service.port(), "/api/sync/clearCloudSyncData", {{"user_id", std::to_string(me.userId)}}, me.token)
            .code(),
        1);
    EXPECT_TRUE(storedNames(me.userId).empty());
    // The token still works after clearing, and a.png is asked for again, so the service no longer
    // counts it as stored.
    EXPECT_EQ(list({"a.png"}, me).data()["upload"], Json{"a.png"});

    // A new file gives the cancellation something to remove. Afterwards the folder itself must be
    // gone, while clearing had only to leave it empty.
    ASSERT_EQ(upload(zipOf({{"b.png", "b"}}), me).code(), 1);
    ASSERT_EQ(
        postJson(service.port(), "/api/user/cancelAccount", {{"user_id", std::to_string(me.userId)}}, me.token).code(),
        1);
    EXPECT_FALSE(fs::exists(fs::path(service.dataDir()) / "media" / std::to_string(me.userId)));
}

// Makes the same calls to a service with a quota of 1 MiB, or 1024 KiB, so that files of a few
// hundred KiB reach it.
class ServiceMediaQuota : public ServiceMedia
{
protected:
    static LocalServiceFixture::Limits small()
    {
        LocalServiceFixture::Limits limits;
        limits.quotaBytes = 1 << 20;
        return limits;
    }
    ServiceMediaQuota() : ServiceMedia(small()) {}
};

TEST_F(ServiceMediaQuota, ABatchOverTheQuotaIsRefusedWhole)
{
    const auto me = service.signIn(kMediaPhone);
    ASSERT_EQ(upload(zipOf({{"first.bin", std::string(600 << 10, 'f')}}), me).code(), 1);
    // 600 KiB are stored and 600 more would make 1200, over the 1024 allowed. small.png would fit
    // by itself but is refused with the rest of its batch.
    const ServiceAnswer over = upload(zipOf({{"small.png", "s"}, {"second.bin", std::string(600 << 10, 's')}}), me);
    EXPECT_EQ(over.code(), 10001);
    EXPECT_EQ(storedNames(me.userId), std::set<std::string>{"first.bin"});
    // Both names are still asked for, so nothing of the refused batch counts as stored. The last
    // upload then swaps 600 KiB for 900: counted as a difference the total is 900 and fits,
    // counted as an addition it would be 1500.
    EXPECT_EQ(list({"first.bin", "small.png", "second.bin"}, me).data()["upload"], (Json{"small.png", "second.bin"}));
    // Replacing a file counts only the difference.
    EXPECT_EQ(upload(zipOf({{"first.bin", std::string(900 << 10, 'g')}}), me).code(), 1);
}

TEST_F(ServiceMediaQuota, AnArchiveNamingAFileTwiceIsRefusedBeforeAnythingIsWritten)
{
    const auto me = service.signIn(kMediaPhone);
    const std::string kept(300 << 10, 'k');
    ASSERT_EQ(upload(zipOf({{"kept.bin", kept}}), me).code(), 1);
    const fs::path folder = fs::path(service.dataDir()) / "media" / std::to_string(me.userId);
    const std::string before = service.inspect().dump();

    struct Case
    {
        const char* name;
        std::string zip;
    };
    // The first case would add 900 KiB to the 300 stored if both copies counted, yet the expected
    // answer is 400 and not the quota's 10001. The second names a stored file; in the third,
    // identical bytes do not excuse the duplicate.
    const Case cases[] = {
        {"a new name", zipNamingTwice("twice.bin", std::string(400 << 10, 'a'), std::string(500 << 10, 'b'))},
        {"the stored name", zipNamingTwice("kept.bin", "short", std::string(600 << 10, 'c'))},
        {"the same bytes twice", zipNamingTwice("same.png", "png", "png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(entriesOf(c.zip).size(), 1u) << "the archive names one entry twice";
        const ServiceAnswer reply = upload(c.zip, me);
        EXPECT_EQ(reply.code(), 400) << reply.body.dump();
        EXPECT_EQ(storedNames(me.userId), std::set<std::string>{"kept.bin"});
        std::ifstream stored(folder / "kept.bin", std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(stored), {}) == kept) << "the stored file was replaced";
        // The upload after the loop checks the accounting as well: 300 and 700 KiB make 1000 of
        // 1024, which leaves no room for bytes counted from a refused case such as the 400 KiB
        // entry.
        EXPECT_EQ(service.inspect().dump(), before);
    }
    // The quota counts what is on disk: the rest of it still takes a file.
    EXPECT_EQ(upload(zipOf({{"more.bin", std::string(700 << 10, 'm')}}), me).code(), 1);
}

} // namespace
