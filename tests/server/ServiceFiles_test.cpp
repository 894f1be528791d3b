/*
 * Checks what the service leaves on disk: who may read it, how large its log grows, and which
 * verification codes a new log file repeats. The permission tests start the service as a process
 * under a permissive umask, fill its folder with one file of each kind and then walk the folder
 * for modes that are too open. The log tests use a fixture with a small log cap and send requests
 * until the log is moved aside. The code table ends a code in different ways and then counts its
 * log line in the current and the older files.
 */
#include "LocalServiceFixture.h"
#include "LocalServiceProcess.h"
#include "ServerTestUtil.h"
#include "SignInHandlers.h"
#include "common/ZipUtil.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The default of many machines; the service's privacy must not depend on the umask it is started with.
class OpenUmask
{
public:
    // With mask 022 a file created with 0666 ends up 0644 and a folder created with 0777 ends up
    // 0755. A started process inherits the mask, so this object must exist before start(). The
    // previous mask is kept for the destructor to restore.
    OpenUmask() : m_old(umask(022)) {}
    ~OpenUmask() { umask(m_old); }

private:
    mode_t m_old;
};

// The mask covers the set-uid, set-gid and sticky bits besides the nine permission bits, so one of
// those also makes an entry differ from 0700 or 0600.
int modeOf(const fs::file_status& status)
{
    return int(status.permissions() & fs::perms::mask);
}

// The folder and every folder and file in it (links aside) whose mode is not 0700 or 0600, with that mode.
std::vector<std::string> openEntries(const fs::path& folder)
{
    std::vector<std::string> open;
    auto check = [&](const fs::path& path, const fs::file_status& status) {
        const int wanted = fs::is_directory(status) ? 0700 : 0600;
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", modeOf(status));
        // Named relative to the parent, so the folder itself appears under its own name and not as
        // a dot: a folder called data with mode 0755 gives "data 0755".
        if (modeOf(status) != wanted) open.push_back(fs::relative(path, folder.parent_path()).string() + " " + mode);
    };
    // The recursive iterator does not visit the folder it starts from, so that one is checked
    // separately.
    check(folder, fs::status(folder));
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_symlink()) check(entry.path(), entry.symlink_status());
    }
    return open;
}

// Returns the bytes of a zip holding only clip.mp3. They are read into memory because the
// temporary folder goes away on return; if the zip could not be made, the result is empty and an
// expectation has failed.
std::string mediaZip()
{
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp3"));
    QFile file(clip);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("ID3 clip") > 0);
    // Closing flushes the buffered bytes, which the zip step would otherwise miss.
    file.close();
    const auto zip = ZipUtil::createZipArchive({clip}, dir.filePath(QStringLiteral("batch.zip")));
    EXPECT_TRUE(bool(zip));
    QFile in(zip ? *zip : QString());
    return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
}

// Signs in, stores a picture and a media file: every kind of file the service keeps is then on disk.
// Returns the token.
std::string fill(LocalServiceProcess& service)
{
    const std::string phone = "13800138000";
    EXPECT_EQ(postJson(service.port(), "/api/user/sendSms", {{"mobile", phone}}).code(), 1);
    const ServiceAnswer signedIn =
        postJson(service.port(), "/api/user/smsLogin", {{"mobile", phone}, {"captcha", service.codeFor(phone)}});
    EXPECT_EQ(signedIn.code(), 1) << signedIn.body.dump();
    const std::string token = signedIn.data()["token"].get<std::string>();
    const std::string userId = std::to_string(signedIn.data()["user_id"].get<int64_t>());
    EXPECT_EQ(uploadFile(service.port(), token, "me.png", pngBytes(), "1").code(), 1);
    EXPECT_EQ(uploadMedia(service.port(), token, userId, mediaZip()).code(), 1);
    // The upload was a zip, so finding clip.mp3 under the user's id shows that it was unpacked
    // before the modes are checked.
    EXPECT_TRUE(fs::exists(fs::path(service.dataDir()) / "media" / userId / "clip.mp3"));
    return token;
}

TEST(ServiceFiles, AFreshFolderAndEverythingWrittenInItAreTheUsersAlone)
{
    // Must come before start(), so that the service runs with this mask.
    OpenUmask umask022;
    LocalServiceProcess service;
    // The program makes the folder itself.
    fs::remove(service.dataDir());
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    fill(service);

    const fs::path data = service.dataDir();
    // While it runs, the database's log and index files are there as well.
    for (const char* name : {"service.db", "service.db-wal", "service.db-shm", "service.lock", "port", "service.log"})
        EXPECT_TRUE(fs::exists(data / name)) << name;
    // The walk below can judge only what exists, so the uploaded picture must have left something
    // here first.
    EXPECT_FALSE(fs::is_empty(data / "files"));
    // Compared with an empty list, not by size, so that a failure prints the offending entries and
    // their modes.
    EXPECT_EQ(openEntries(data), std::vector<std::string>());
}

TEST(ServiceFiles, AFolderLeftOpenByAnEarlierRunIsClosedAtTheNextStart)
{
    OpenUmask umask022;
    LocalServiceProcess service;
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    const std::string token = fill(service);
    // The service must have ended before the modes are loosened, so that it is the next start that
    // has to tighten them.
    ASSERT_EQ(service.stop(), 0);

    // As a run before the service kept its data private left it: readable by every account.
    const fs::path data = service.dataDir();
    fs::permissions(data, fs::perms(0755));
    for (const auto& entry : fs::recursive_directory_iterator(data))
        fs::permissions(entry.path(), fs::perms(entry.is_directory() ? 0755 : 0644));
    // A link the user put there to a file elsewhere: that file is not the service's to change.
    const fs::path elsewhere = data.parent_path() / "elsewhere.txt";
    std::ofstream(elsewhere) << "mine";
    // Changing the mode through the link would change this file, so its 0644 is compared again
    // after the restart.
    fs::permissions(elsewhere, fs::perms(0644));
    fs::create_symlink(elsewhere, data / "notes.txt");
    // Proves that the loosening took effect; without it the empty list after the restart could
    // mean nothing. The link is not counted.
    ASSERT_GE(openEntries(data).size(), 6u);

    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    EXPECT_EQ(openEntries(data), std::vector<std::string>());
    EXPECT_EQ(modeOf(fs::status(elsewhere)), 0644);
    // Its data is whole and in use again.
    EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, token).code(), 1);
}

// Small enough for a bounded number of requests to fill the log.
constexpr int64_t kSmallLog = 4096;
const std::string kTarget = "13800138000";

// A caller wanting a second code for kTarget first moves the clock on by kResendGapMs.
std::string askForCode(LocalServiceFixture& service)
{
    EXPECT_EQ(postJson(service.port(), "/api/user/sendSms", {{"mobile", kTarget}}).code(), 1);
    return service.lastCode(kTarget);
}

// Requests until the log has been moved aside once more.
void rotateLog(LocalServiceFixture& service)
{
    const std::string old = service.logPath() + ".1";
    // A move is recognised by the .1 file changing its content. Before the first move there is no
    // such file, and the empty string stands for it.
    const auto before = fs::exists(old) ? ProcessProbe::readFile(old) : std::string();
    // The limit of 1000 requests turns a log that is never moved into a failed assertion instead
    // of an endless loop.
    for (int i = 0; i < 1000 && (!fs::exists(old) || ProcessProbe::readFile(old) == before); ++i)
        getJson(service.port(), "/api/user/userCenter");
    ASSERT_NE(ProcessProbe::readFile(old), before);
}

// Counts occurrences, which equals lines here because the text searched for stands once in a log
// line.
int linesWith(const std::string& text, const std::string& part)
{
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(ServiceFilesLog, StaysWithinItsCapAndKeepsTwoOldFiles)
{
    LocalServiceFixture::Limits limits;
    limits.logMaxBytes = kSmallLog;
    LocalServiceFixture service(limits);
    // Six moves are more than the two old files kept, so a .3 file would have appeared by now.
    for (int i = 0; i < 6; ++i)
        rotateLog(service);

    const std::string log = service.logPath();
    EXPECT_FALSE(fs::exists(log + ".3"));
    for (const std::string& path : {log, log + ".1", log + ".2"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(fs::exists(path));
        // A file is moved aside by the line that takes it past the cap.
        EXPECT_LT(int64_t(fs::file_size(path)), kSmallLog + 200);
        EXPECT_EQ(modeOf(fs::status(path)), 0600);
    }
    // Together with the upper bound above, the moved file must have 4096 to 4295 bytes: it was not
    // moved before reaching the cap.
    EXPECT_GE(int64_t(fs::file_size(log + ".2")), kSmallLog);
}

// One way for a code to end, or to stay usable, and whether a new log file should then repeat it.
struct CodeEnd
{
    const char* name;
    // Sends a code and ends it (or not); returns that code.
    std::function<std::string(LocalServiceFixture&)> end;
    bool repeated;
};

void PrintTo(const CodeEnd& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceFilesLogCode : public testing::TestWithParam<CodeEnd>
{
};

TEST_P(ServiceFilesLogCode, ANewLogFileRepeatsOnlyACodeThatCanStillBeUsed)
{
    LocalServiceFixture::Limits limits;
    limits.logMaxBytes = kSmallLog;
    LocalServiceFixture service(limits);
    const std::string code = GetParam().end(service);
    // With an empty code the searched text would be a bare prefix that matches the line of any
    // code for this phone.
    ASSERT_FALSE(code.empty());
    const std::string line = "verification code for " + kTarget + ": " + code;

    // After this move the original line is in .1. The new log holds a copy only for a usable code:
    // "unused" gives 1 and 1, "used" gives 1 and 0.
    rotateLog(service);
    EXPECT_EQ(linesWith(ProcessProbe::readFile(service.logPath() + ".1"), line), 1);
    EXPECT_EQ(linesWith(ProcessProbe::readFile(service.logPath()), line), GetParam().repeated ? 1 : 0);
    // Two files on, the line is gone from the oldest one kept unless it is repeated still.
    rotateLog(service);
    // The original line's file went to .1, then .2, and is dropped by this third move, so anything
    // still found is a repeat.
    rotateLog(service);
    std::string all;
    for (const char* suffix : {"", ".1", ".2"})
        all += ProcessProbe::readFile(service.logPath() + suffix);
    EXPECT_EQ(linesWith(all, line) > 0, GetParam().repeated);
}

std::string signInWith(LocalServiceFixture& service, const std::string& code)
{
    const ServiceAnswer reply =
        postJson(service.port(), "/api/user/smsLogin", {{"mobile", kTarget}, {"captcha", code}});
    EXPECT_EQ(reply.code(), 1) << reply.body.dump();
    // A failed sign-in gives an empty token, so no token is read from a reply that may not have
    // one.
    return reply.code() == 1 ? reply.data()["token"].get<std::string>() : std::string();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ServiceFilesLogCode,
    testing::Values(CodeEnd{"unused", askForCode, true},
                    CodeEnd{"triedOnceWrongly",
                            [](LocalServiceFixture& s) {
                                const std::string code = askForCode(s);
                                postJson(s.port(), "/api/user/smsLogin", {{"mobile", kTarget}, {"captcha", "x"}});
                                return code;
                            },
                            true},
                    CodeEnd{"used",
                            [](LocalServiceFixture& s) {
                                const std::string code = askForCode(s);
                                signInWith(s, code);
                                return code;
                            },
                            false},
                    CodeEnd{"expired",
                            [](LocalServiceFixture& s) {
                                const std::string code = askForCode(s);
                                // Exactly the lifetime: at that moment the code already counts as
                                // expired.
                                s.advanceClock(SignInHandlers::kCodeLifetimeMs);
                                return code;
                            },
                            false},
                    CodeEnd{"burntByWrongTries",
                            [](LocalServiceFixture& s) {
                                const std::string code = askForCode(s);
                                // Uses up exactly the permitted number of wrong tries, whereas
                                // triedOnceWrongly stops after one and keeps its code usable.
                                for (int i = 0; i < SignInHandlers::kTriesPerCode; ++i)
                                    postJson(s.port(), "/api/user/smsLogin", {{"mobile", kTarget}, {"captcha", "x"}});
                                return code;
                            },
                            false},
                    CodeEnd{"replacedByANewOne",
                            [](LocalServiceFixture& s) {
                                const std::string code = askForCode(s);
                                s.advanceClock(SignInHandlers::kResendGapMs);
                                askForCode(s);
                                // Returns the first code, not its replacement, since it is the
                                // first whose line must not be repeated.
                                return code;
                            },
                            false},
                    CodeEnd{"itsAccountCancelled",
                            [](LocalServiceFixture& s) {
                                // The first code is spent on getting a token. A second one is then
                                // requested, so that a code is pending when the account is
                                // cancelled.
                                const std::string token = signInWith(s, askForCode(s));
                                s.advanceClock(SignInHandlers::kResendGapMs);
                                const std::string code = askForCode(s);
                                EXPECT_EQ(postJson(s.port(), "/api/user/cancelAccount", Json::object(), token).code(),
                                          1);
                                return code;
                            },
                            false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
