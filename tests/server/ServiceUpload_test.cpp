/*
 * Checks that an upload the service refuses leaves no trace. Both tests first make one accepted
 * upload, then take a snapshot of the files in the data folder and a dump of the database, send
 * what must be refused, and compare both again. The first test runs a table of malformed or
 * unsuitable single files; the second sends media batches that would pass the account's quota. The
 * snapshots must follow the accepted upload, since that one does change the folder and the
 * database.
 */
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "common/ZipUtil.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

namespace {

namespace fs = std::filesystem;

// Every file under the service's data folder but its database, relative to it.
std::set<std::string> filesBeside(const std::string& dataDir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
        const std::string name = fs::relative(entry.path(), dataDir).string();
        // The name is relative to the data folder and rfind at position 0 tests only its start, so
        // "service.x" at the top is skipped while "media/service.x" would be listed. Folders are
        // not listed, only regular files.
        if (entry.is_regular_file() && name.rfind("service.", 0) != 0) names.insert(name);
    }
    return names;
}

struct UploadRefusalCase
{
    const char* name;
    // A function and not a ready request, because the port and the token exist only once the test
    // has started its service.
    std::function<ServiceAnswer(int port, const std::string& token)> send;
    // The code inside the JSON body; the HTTP status is 200 for these refusals as well.
    int code;
    const char* info;
};

// googletest finds this by the argument's type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const UploadRefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceUploadRefusals : public testing::TestWithParam<UploadRefusalCase>
{
};

TEST_P(ServiceUploadRefusals, AnswerTheRefusalAndWriteNothing)
{
    const UploadRefusalCase& c = GetParam();
    LocalServiceFixture service;
    const auto me = service.signIn(kPhone);
    // Gives the account a stored file, so that a refusal which removed or replaced it would show
    // in the comparison.
    ASSERT_EQ(uploadFile(service.port(), me.token, "kept.png", pngBytes(), "1").code(), 1);
    const std::string before = service.inspect().dump();
    const std::set<std::string> filesBefore = filesBeside(service.dataDir());

    const ServiceAnswer answer = c.send(service.port(), me.token);

    EXPECT_EQ(answer.httpStatus, 200);
    EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
    EXPECT_EQ(answer.info(), c.info);
    EXPECT_EQ(service.inspect().dump(), before);
    EXPECT_EQ(filesBeside(service.dataDir()), filesBefore);
    // The account can still upload after the refusal. This comes last because it adds a file and
    // would spoil the comparisons above.
    EXPECT_EQ(uploadFile(service.port(), me.token, "next.png", pngBytes(), "1").code(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ServiceUploadRefusals,
                         testing::Values(UploadRefusalCase{"typeNotOffered",
                                                           [](int port, const std::string& token) {
                                                               // The bytes are those of the accepted upload, so the
                                                               // type "3" is what gets this one refused.
                                                               return uploadFile(port, token, "a.png", pngBytes(), "3");
                                                           },
                                                           400, "请求格式错误"},
                                         UploadRefusalCase{"notMultipart",
                                                           [](int port, const std::string& token) {
                                                               // A JSON body that names the type but is not a
                                                               // multipart form.
                                                               return postRaw(port, "/api/element/uploadedFile",
                                                                              R"({"uploaded_type": "1"})", token);
                                                           },
                                                           400, "请求格式错误"},
                                         UploadRefusalCase{"pictureThatIsNot",
                                                           [](int port, const std::string& token) {
                                                               // The name says PNG and the type is accepted, so the
                                                               // refusal has to come from the content.
                                                               return uploadFile(port, token, "a.png", "just text",
                                                                                 "1");
                                                           },
                                                           400, "文件格式不支持"},
                                         UploadRefusalCase{"pictureOverItsLimit",
                                                           [](int port, const std::string& token) {
                                                               return uploadFile(port, token, "a.png",
                                                                                 pngBytes(5 * 1024 * 1024), "1");
                                                           },
                                                           400, "图片不能超过5MB"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A zip of the given entries, made by the core's own writer.
std::string mediaZip(const std::vector<std::pair<QString, QByteArray>>& entries)
{
    QTemporaryDir dir;
    QStringList paths;
    for (const auto& [name, bytes] : entries) {
        // The file object closes at the end of each round, which flushes the bytes to disk before
        // the archive is made from the paths.
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        paths.append(file.fileName());
    }
    const QString zip = dir.filePath(QStringLiteral("batch.zip"));
    // EXPECT and not ASSERT, since googletest's fatal checks return without a value and cannot
    // stand in a function that returns one.
    EXPECT_TRUE(ZipUtil::createZipArchive(paths, zip).ok());
    QFile in(zip);
    // The archive is read into memory here because the temporary folder is deleted with everything
    // in it on return. A file that cannot be opened gives an empty string.
    return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
}

ServiceAnswer uploadMedia(int port, const LocalServiceFixture::SignedIn& who, const std::string& zip)
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(60, 0); // the batch is unpacked before the answer: past 5 s on a busy machine
    client.set_write_timeout(60, 0);
    // The empty file name makes user_id a plain form field beside the file; the token travels as a
    // header.
    const httplib::MultipartFormDataItems items = {
        {"file", zip, "tempMedia.zip", "application/octet-stream"},
        {"user_id", std::to_string(who.userId), "", ""},
    };
    const httplib::Result r = client.Post("/api/sync/uploadFile", {{"token", who.token}}, items);
    ServiceAnswer answer;
    // Without a reply the caller gets an answer in its initial state.
    if (!r) return answer;
    answer.httpStatus = r->status;
    // With exceptions turned off, a body that is not JSON becomes a discarded value and does not
    // throw.
    answer.body = Json::parse(r->body, nullptr, false);
    return answer;
}

// 1048576 bytes. One file of 600 << 10 = 614400 bytes fits; two make 1228800 and do not.
constexpr int64_t kUploadQuota = 1 << 20;

TEST(ServiceUploadMediaQuota, RepeatedRefusedBatchesLeaveTheFoldersAsTheyWere)
{
    LocalServiceFixture::Limits limits;
    // Has to be set before the service is built, which takes the limits in its constructor.
    limits.quotaBytes = kUploadQuota;
    LocalServiceFixture service(limits);
    const auto me = service.signIn(kPhone);
    ASSERT_EQ(
        uploadMedia(service.port(), me, mediaZip({{QStringLiteral("first.bin"), QByteArray(600 << 10, 'f')}})).code(),
        1);
    const std::set<std::string> filesBefore = filesBeside(service.dataDir());
    const std::string before = service.inspect().dump();

    // As large as the batch accepted above, so it is refused for the total and not for its own
    // size.
    const std::string over = mediaZip({{QStringLiteral("second.bin"), QByteArray(600 << 10, 's')}});
    // Every attempt is held against the same first snapshot, so leftovers that pile up from one
    // refusal to the next would show.
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        const ServiceAnswer answer = uploadMedia(service.port(), me, over);
        EXPECT_EQ(answer.code(), 10001) << answer.body.dump();
        EXPECT_EQ(filesBeside(service.dataDir()), filesBefore);
        EXPECT_EQ(service.inspect().dump(), before);
    }
}

} // namespace
