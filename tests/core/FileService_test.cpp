/*
 * Checks where the program keeps its files: the folders must lie under the test home and exist
 * once their path has been asked for. Paths come back as Expected values, so a folder that cannot
 * be made shows up as an error that callers can pass on. The last test forces this by pointing the
 * home variable at a plain file.
 */
#include "QtPrinters.h"
#include "TempHome.h"
#include "service/FileService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using FileServiceTest = TempHome;

TEST_F(FileServiceTest, EveryFolderLivesUnderTheHomeOverrideAndIsCreated)
{
    const struct
    {
        const char* name;
        // The getters share one signature, so a table of function pointers can run the same checks
        // on them. The name is the last part of the expected path.
        Expected<QString> (*get)();
    } folders[] = {
        {"documents", FileService::getDocumentsPath}, {"support", FileService::getUserFilePath},
        {"cache", FileService::getCachePath},         {"tmp", FileService::getTempPath},
        {"backup", FileService::getBackupPath},       {"content_play_cache", FileService::getSpeechCachePath},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.name);
        auto path = f.get();
        ASSERT_TRUE(path.ok()) << path.error().message.toStdString();
        EXPECT_TRUE(path->startsWith(homePath()));
        EXPECT_EQ(QFileInfo(*path).fileName(), QString::fromLatin1(f.name));
        EXPECT_TRUE(QFileInfo(*path).isDir());
    }
    // The backup folder sits directly in the user's base folder, while the user files folder is
    // that base folder itself.
    EXPECT_EQ(QFileInfo(*FileService::getBackupPath()).dir().path(), *FileService::getUserBasePath());
    EXPECT_EQ(*FileService::getUserFilePath(), *FileService::getUserBasePath());
    auto prefs = FileService::getPreferencesFilePath();
    ASSERT_TRUE(prefs.ok());
    EXPECT_TRUE(prefs->startsWith(homePath()));
}

TEST_F(FileServiceTest, CollectionFileIsInTheDocumentsFolder)
{
    auto path = DbService::getUserDatabasePath();
    ASSERT_TRUE(path.ok());
    EXPECT_EQ(*path, QDir(*FileService::getDocumentsPath()).filePath(QStringLiteral("collection.anki2")));
}

TEST_F(FileServiceTest, FolderThatCannotBeCreatedIsAnErrorNotACrash)
{
    // A file where the home folder should be: nothing can be created below it.
    const QString blocker = pathIn(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Replaces the home set for the test, so the calls below resolve their folders beneath a file.
    qputenv(FileService::kHomeVariable, blocker.toUtf8());

    auto support = FileService::getUserFilePath();
    ASSERT_FALSE(support.ok());
    // The message has to name the folder that could not be made.
    EXPECT_TRUE(support.error().message.contains(QStringLiteral("support")));
    EXPECT_FALSE(FileService::getBackupPath().ok());
    EXPECT_FALSE(DbService::getUserDatabasePath().ok());
}

} // namespace
