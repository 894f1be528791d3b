// Installing the card viewer bundle into the user files folder.

#include "QtPrinters.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/QVConst.h"
#include "common/ZipUtil.h"
#include "service/FileService.h"
#include "service/WebBaseService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <gtest/gtest.h>

namespace {

// Fixture with a temporary home, its user files folder and a version file that each test can
// change. The archive is the packaged one unless a test names another.
class ViewerBundleInstall : public TempHome
{
protected:
    void SetUp() override
    {
        // The temporary home has to exist before the user files folder and the version file can be
        // placed in it.
        TempHome::SetUp();
        folder = *FileService::getUserFilePath();
        setVersion("1");
    }

    // A failed assertion leaves just this helper, not the test that called it.
    void setVersion(const QByteArray& version) { ASSERT_TRUE(writeFile(pathIn(u("vw_version.txt")), version)); }

    // Created on first use and then kept, so installsStarted() adds up over all calls in a test.
    // The service gets the path of the version file and not its content, so a later setVersion()
    // takes effect.
    WebBaseService& service()
    {
        if (!m_service)
            m_service = std::make_unique<WebBaseService>(&preferences(),
                                                         ViewerBundle{.versionPath = pathIn(u("vw_version.txt"))});
        return *m_service;
    }

    // Asks for the folder and waits for the answer.
    Expected<QString> install()
    {
        // Filled by the callback, which may run later from the event loop. If nothing comes within
        // 10 seconds, the wait records a failure and an error is returned in place of an answer.
        std::optional<Expected<QString>> answer;
        service().initViewer(&m_context, [&](const Expected<QString>& folder) { answer = folder; });
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }, 10000));
        return answer.value_or(Error{1, u("no answer")});
    }

    QString inFolder(const char* name) const { return QDir(folder).filePath(u(name)); }
    // The key depends on the current user, so it is worked out anew for each reading. An empty
    // optional means that no install has finished for this user.
    std::optional<QString> storedVersion()
    {
        return preferences().getString(WebBaseService::installedVersionKey(&preferences()));
    }

    QString folder;
    QObject m_context;

private:
    // Declared last, so it is destroyed before the context object and before the base class takes
    // down the home.
    std::unique_ptr<WebBaseService> m_service;
};

TEST_F(ViewerBundleInstall, InstallsWhenTheVersionChangesAndNotOtherwise)
{
    const Expected<QString> first = install();
    ASSERT_TRUE(first.ok()) << first.error().message.toStdString();
    EXPECT_EQ(*first, folder);
    EXPECT_FALSE(first->contains(QLatin1Char('\\')));
    EXPECT_TRUE(QFileInfo(inFolder("card_template.html")).isFile());
    EXPECT_TRUE(QFileInfo(inFolder("HTML/card.css")).isFile());
    // Without a signed-in user the key starts with the word "null".
    EXPECT_EQ(WebBaseService::installedVersionKey(&preferences()), u("null:currentUseViewerVersion"));
    EXPECT_EQ(storedVersion(), u("1"));
    EXPECT_EQ(service().installsStarted(), 1);

    ASSERT_TRUE(install().ok());
    // The count stays at 1: the stored version equals the one in the file and the entry page is
    // there, so the call answers without installing.
    EXPECT_EQ(service().installsStarted(), 1);

    setVersion("2");
    ASSERT_TRUE(install().ok());
    EXPECT_EQ(service().installsStarted(), 2);
    EXPECT_EQ(storedVersion(), u("2"));
    // Nothing of the staging is left behind.
    EXPECT_TRUE(QDir(folder).entryList({u(".bundle-install-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST_F(ViewerBundleInstall, ReplacesTheOldBundleAndLeavesMediaFilesAlone)
{
    // Four kinds of file already in the folder: the user's media, a file inside HTML, a page that
    // the bundle also brings, and a top-level file that it does not.
    ASSERT_TRUE(writeFile(inFolder("cat.png"), "picture"));
    ASSERT_TRUE(writeFile(inFolder("HTML/old.js"), "old"));
    ASSERT_TRUE(writeFile(inFolder("card_template.html"), "old entry"));
    ASSERT_TRUE(writeFile(inFolder("chess.css"), "an older bundle's file"));

    ASSERT_TRUE(install().ok());
    EXPECT_EQ(readFile(inFolder("cat.png")), QByteArray("picture"));
    // The HTML folder is swapped as a whole, so its old files go. At the top level, files are
    // replaced name by name.
    EXPECT_FALSE(QFileInfo::exists(inFolder("HTML/old.js")));
    EXPECT_NE(readFile(inFolder("card_template.html")), QByteArray("old entry"));
    // Names the new bundle does not bring stay as they were.
    EXPECT_EQ(readFile(inFolder("chess.css")), QByteArray("an older bundle's file"));
}

TEST_F(ViewerBundleInstall, AMissingEntryPageInstallsAgain)
{
    ASSERT_TRUE(install().ok());
    // The stored version still matches, so the missing entry page alone has to cause the second
    // install.
    ASSERT_TRUE(QFile::remove(inFolder("card_template.html")));
    ASSERT_TRUE(install().ok());
    EXPECT_EQ(service().installsStarted(), 2);
    EXPECT_TRUE(QFileInfo(inFolder("card_template.html")).isFile());
}

TEST_F(ViewerBundleInstall, ConcurrentCallsShareOneInstall)
{
    int answers = 0;
    QStringList folders;
    // The calls follow one another without waiting, so the later two arrive while the first
    // install is under way. Each must get its own answer from that one install.
    for (int i = 0; i < 3; ++i) {
        service().initViewer(&m_context, [&](const Expected<QString>& answer) {
            ++answers;
            if (answer) folders.append(*answer);
        });
    }
    ASSERT_TRUE(waitFor([&] { return answers == 3; }, 10000));
    EXPECT_EQ(folders, (QStringList{folder, folder, folder}));
    EXPECT_EQ(service().installsStarted(), 1);
}

TEST_F(ViewerBundleInstall, AnotherUserInstallsOnceMore)
{
    ASSERT_TRUE(install().ok());
    // Another user means another version key with nothing stored under it, so the first call
    // installs and the second finds the version. Three calls make two installs.
    ASSERT_TRUE(preferences().setInt(u("userId"), 42).ok());
    EXPECT_EQ(WebBaseService::installedVersionKey(&preferences()), u("42:currentUseViewerVersion"));
    ASSERT_TRUE(install().ok());
    ASSERT_TRUE(install().ok());
    EXPECT_EQ(service().installsStarted(), 2);
}

TEST_F(ViewerBundleInstall, AFailedInstallKeepsTheOldBundleAndIsTriedAgain)
{
    ASSERT_TRUE(install().ok());
    const QByteArray css = readFile(inFolder("HTML/card.css"));
    setVersion("2");
    ASSERT_TRUE(writeFile(pathIn(u("broken.zip")), "not a zip archive"));
    {
        // A second service on the same preferences and version file, differing only in its
        // archive. The block ends it before the working service tries again.
        WebBaseService broken(&preferences(), ViewerBundle{.archivePath = pathIn(u("broken.zip")),
                                                           .versionPath = pathIn(u("vw_version.txt"))});
        std::optional<Expected<QString>> answer;
        broken.initViewer(&m_context, [&](const Expected<QString>& folder) { answer = folder; });
        ASSERT_TRUE(waitFor([&] { return answer.has_value(); }, 10000));
        EXPECT_FALSE(answer->ok());
    }
    EXPECT_EQ(readFile(inFolder("HTML/card.css")), css);
    // The version is stored only after a successful install. It still reads 1 while the file says
    // 2, and that difference makes the next call try again.
    EXPECT_EQ(storedVersion(), u("1"));

    ASSERT_TRUE(install().ok());
    EXPECT_EQ(storedVersion(), u("2"));
}

TEST_F(ViewerBundleInstall, ABundleOverTheSetUnpackedCapIsRefusedWhole)
{
    // A cap of 1000 bytes is far below the size of the unpacked bundle, so the install has to stop
    // without placing the entry page or storing a version.
    ASSERT_TRUE(preferences().set(WebBaseService::kMaxUnpackedBytes, qint64(1000)).ok());
    const Expected<QString> refused = install();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, ZipUtil::kOverLimits);
    EXPECT_FALSE(QFileInfo::exists(inFolder(WebBaseService::kEntryPage)));
    EXPECT_FALSE(storedVersion().has_value());

    // Removing the preference brings back the default cap.
    ASSERT_TRUE(preferences().remove(QString::fromLatin1(WebBaseService::kMaxUnpackedBytes.name)).ok());
    ASSERT_TRUE(install().ok()) << "the default cap holds the packaged bundle";
    EXPECT_TRUE(QFileInfo::exists(inFolder(WebBaseService::kEntryPage)));
}

TEST_F(ViewerBundleInstall, AnswersNoOneWhoseContextIsGone)
{
    auto context = std::make_unique<QObject>();
    bool called = false;
    service().initViewer(context.get(), [&](const Expected<QString>&) { called = true; });
    // The context goes before the answer can be delivered. The install() below then waits for its
    // own answer, which gives the first one time to arrive if it were still going to.
    context.reset();
    ASSERT_TRUE(install().ok());
    EXPECT_FALSE(called);
}

TEST(PackagedViewerBundle, HoldsOnlyBuiltInNamesAndTheHtmlFolder)
{
    QTemporaryDir dir;
    // The archive is compiled in as a Qt resource, so it is first copied to a real file whose path
    // the extractor can open.
    QFile packaged(u(":/assets/new_viewwer.zip"));
    ASSERT_TRUE(packaged.open(QIODevice::ReadOnly));
    ASSERT_TRUE(writeFile(dir.filePath(u("bundle.zip")), packaged.readAll()));
    auto extracted = ZipUtil::extractZipArchive(dir.filePath(u("bundle.zip")), dir.filePath(u("out")));
    ASSERT_TRUE(extracted.ok()) << extracted.error().message.toStdString();
    EXPECT_TRUE(extracted->skipped.isEmpty());
    // Looks at the top level only. Each name there must be in the built-in media list or be the
    // HTML folder, so a new top-level file in the bundle needs an entry in that list.
    for (const QString& name : QDir(dir.filePath(u("out"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QVConst::appMedialList.contains(name) || name == u("HTML"));
    }
    EXPECT_TRUE(extracted->written.contains(u("card_template.html")));

    QFile version(u(":/assets/vw_version.txt"));
    ASSERT_TRUE(version.open(QIODevice::ReadOnly));
    const QByteArray text = version.readAll();
    EXPECT_FALSE(text.isEmpty());
    // A line break, even a trailing one, would become part of the version text.
    EXPECT_FALSE(text.contains('\n'));
}

} // namespace
