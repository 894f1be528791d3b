// Installing the note editor's bundle into its own folder of the user files folder.

#include "QtPrinters.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "Utf8.h"
#include "Wait.h"
#include "service/FileService.h"
#include "service/WebBaseService.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

// An archive with exactly these entries (names as given, "../x" included).
bool writeZip(const QString& path, const QList<std::pair<QByteArray, QByteArray>>& entries)
{
    int error = 0;
    // ZIP_TRUNCATE drops the entries of an archive already at this path, so a test can call this
    // again on the editor.zip that SetUp wrote and get just its own entries.
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const auto& [name, bytes] : entries) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the entries have to stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source only when it succeeds, so after a failure it is
            // freed here. zip_discard then drops the archive without writing it.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// Starts each test with version "1" and a small archive in the test home, and turns the service's
// callback into a plain return value, so that the tests read as a sequence of installs.
class EditorBundleInstall : public TempHome
{
protected:
    void SetUp() override
    {
        // The user files folder lies under the test home, so the base has to set that up before
        // the folder is asked for.
        TempHome::SetUp();
        userFolder = *FileService::getUserFilePath();
        editorFolder = QDir(userFolder).filePath(u("editor"));
        ASSERT_TRUE(writeFile(pathIn(u("ve_version.txt")), "1"));
        // From the editor folder, "../x" would land in the user files folder as "x". The body "1"
        // of editor.js is what later checks look for to tell an installed file from an edited one.
        ASSERT_TRUE(writeZip(pathIn(u("editor.zip")), {{"index.html", "<html><head></head></html>"},
                                                       {"editor.js", "1"},
                                                       {"../x", "outside"},
                                                       {"sub/deep.css", "css"}}));
    }

    WebBundle bundle() const
    {
        // Replaces just the two input paths; the rest of the bundle stays as WebBundle::editor()
        // gives it.
        WebBundle b = WebBundle::editor();
        b.archivePath = pathIn(u("editor.zip"));
        b.versionPath = pathIn(u("ve_version.txt"));
        return b;
    }

    Expected<QString> install(WebBaseService& service)
    {
        // Empty means the callback has not run yet, which is different from an answer that holds
        // an error.
        std::optional<Expected<QString>> answer;
        service.install(&context, [&](const Expected<QString>& folder) { answer = folder; });
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used here.
        // After a timeout the caller gets the "no answer" error.
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }, 10000));
        return answer.value_or(Error{1, u("no answer")});
    }

    std::optional<QString> storedVersion()
    {
        return preferences().getString(
            WebBaseService::installedVersionKey(&preferences(), u("currentUseEditorVersion")));
    }

    QString userFolder;
    QString editorFolder;
    QObject context;
};

// The rounds share one service and build on the files the round before left, so their order
// matters. installsStarted goes 1, 1, 2, 3.
TEST_F(EditorBundleInstall, InstallsIntoItsOwnFolderOnlyWhenNeeded)
{
    ASSERT_TRUE(writeFile(QDir(userFolder).filePath(u("index.html")), "a media file of that name"));
    ASSERT_TRUE(writeFile(QDir(userFolder).filePath(u("cat.png")), "picture"));
    WebBaseService service(&preferences(), bundle());

    const Expected<QString> first = install(service);
    ASSERT_TRUE(first.ok()) << first.error().message.toStdString();
    EXPECT_EQ(*first, editorFolder);
    EXPECT_EQ(readFile(QDir(editorFolder).filePath(u("editor.js"))), QByteArray("1"));
    EXPECT_EQ(readFile(QDir(editorFolder).filePath(u("sub/deep.css"))), QByteArray("css"));
    EXPECT_EQ(storedVersion(), u("1"));
    EXPECT_EQ(WebBaseService::installedVersionKey(&preferences(), u("currentUseEditorVersion")),
              u("null:currentUseEditorVersion"));
    // Media files, even one named like the entry page, are never touched; "../x" is written nowhere.
    EXPECT_EQ(readFile(QDir(userFolder).filePath(u("index.html"))), QByteArray("a media file of that name"));
    EXPECT_EQ(readFile(QDir(userFolder).filePath(u("cat.png"))), QByteArray("picture"));
    // Places where a followed "../x" could end up: beside the editor folder, one level higher, or
    // in the home folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(userFolder).filePath(u("x"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(userFolder).filePath(u("../x"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(homePath()).filePath(u("x"))));

    // Same version: nothing is written, even over a changed file.
    ASSERT_TRUE(writeFile(QDir(editorFolder).filePath(u("editor.js")), "edited"));
    ASSERT_TRUE(install(service).ok());
    EXPECT_EQ(service.installsStarted(), 1);
    EXPECT_EQ(readFile(QDir(editorFolder).filePath(u("editor.js"))), QByteArray("edited"));

    // A missing entry page installs again, and the whole folder is replaced.
    ASSERT_TRUE(QFile::remove(QDir(editorFolder).filePath(u("index.html"))));
    // The version is still "1" on both sides, so the missing page alone has to cause this install.
    ASSERT_TRUE(install(service).ok());
    EXPECT_EQ(service.installsStarted(), 2);
    EXPECT_TRUE(QFileInfo(QDir(editorFolder).filePath(u("index.html"))).isFile());
    EXPECT_EQ(readFile(QDir(editorFolder).filePath(u("editor.js"))), QByteArray("1"));

    // A new version installs again; an older bundle's leftovers go with the old folder.
    ASSERT_TRUE(writeFile(QDir(editorFolder).filePath(u("stale.js")), "old"));
    // The stored version is "1" and the file now says "2"; the entry page is present this time.
    ASSERT_TRUE(writeFile(pathIn(u("ve_version.txt")), "2"));
    ASSERT_TRUE(install(service).ok());
    EXPECT_EQ(service.installsStarted(), 3);
    EXPECT_EQ(storedVersion(), u("2"));
    EXPECT_FALSE(QFileInfo::exists(QDir(editorFolder).filePath(u("stale.js"))));
    // The names begin with a dot, so without QDir::Hidden the list could be empty although a
    // working folder was left behind.
    EXPECT_TRUE(QDir(userFolder).entryList({u(".bundle-install-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

// Both cases use the same preferences and folders. The second still starts without a stored
// version because the first must not leave one.
TEST_F(EditorBundleInstall, AFailedInstallStoresNoVersionAndLeavesNoEditor)
{
    struct Case
    {
        const char* name;
        QList<std::pair<QByteArray, QByteArray>> entries; // empty: not an archive at all
    };
    // The second case is a readable archive without index.html at its root. "../index.html" must
    // neither count as the entry page nor reach the user files folder.
    const Case cases[] = {{"notAnArchive", {}}, {"noEntryPage", {{"editor.js", "1"}, {"../index.html", "x"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.entries.isEmpty())
            ASSERT_TRUE(writeFile(pathIn(u("editor.zip")), "not a zip archive"));
        else
            ASSERT_TRUE(writeZip(pathIn(u("editor.zip")), c.entries));
        WebBaseService service(&preferences(), bundle());
        EXPECT_FALSE(install(service).ok());
        EXPECT_FALSE(storedVersion().has_value());
        EXPECT_FALSE(QFileInfo::exists(editorFolder));
        EXPECT_FALSE(QFileInfo::exists(QDir(userFolder).filePath(u("index.html"))));
    }
}

// Needs no test home, since it reads the resources built into the program.
TEST(EditorBundlePackaged, HoldsItsEntryPageAndVersion)
{
    QFile archive(u(":/assets/editor.zip"));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    EXPECT_GT(archive.size(), 0);
    QFile version(u(":/assets/ve_version.txt"));
    ASSERT_TRUE(version.open(QIODevice::ReadOnly));
    // An exact length: a newline added at the end of the file would make it 17 and fail.
    EXPECT_EQ(version.readAll().size(), 16);
}

} // namespace
