/*
 * Checks the on-disk cache of spoken audio in a temporary home folder, and the built-in table of
 * example sentences by language. The cache tests follow an entry's path: the folder is prepared, a
 * file name is derived from text and voice, and bytes are stored and read back. Unfinished writes
 * belong in a .partial subfolder, which must be empty after a store, whether it succeeded or
 * failed.
 */
#include "LogCapture.h"
#include "QtPrinters.h"
#include "SilentMp3.h"
#include "TempHome.h"
#include "common/CryptoUtil.h"
#include "service/FileService.h"
#include "speech/SpeechCache.h"
#include "speech/TTSPlayer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class SpeechCacheTest : public TempHome
{
protected:
    QString cacheFolder() const { return FileService::join(homePath(), QStringLiteral("support/content_play_cache")); }
    QString partialFolder() const { return FileService::join(cacheFolder(), QStringLiteral(".partial")); }
    QStringList entries(const QString& folder) const
    {
        // Hidden entries are included so that a leftover whose name starts with a dot still
        // counts.
        return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(SpeechCacheTest, FolderIsCreatedOnceWithItsDiagnosticAndLeftoversGo)
{
    // An unfinished write of an earlier run.
    ASSERT_TRUE(QDir().mkpath(partialFolder()));
    QFile leftover(FileService::join(partialFolder(), QStringLiteral("x.mp3.AbCdEf")));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    LogCapture log("morvane.speech");
    auto folder = SpeechCache::folder();
    ASSERT_TRUE(folder.ok());
    EXPECT_EQ(*folder, cacheFolder());
    EXPECT_FALSE(leftover.exists());
    // Creating the partial folder above also created its parent, so the cache folder already
    // existed and no creation is logged.
    EXPECT_FALSE(log.lines().contains(QStringLiteral("创建缓存目录")));

    QDir(cacheFolder()).removeRecursively();
    ASSERT_TRUE(SpeechCache::folder().ok());
    ASSERT_TRUE(SpeechCache::folder().ok());
    // Two calls follow the removal, but only the first finds the folder missing, hence one line.
    EXPECT_EQ(log.lines().count(QStringLiteral("创建缓存目录")), 1);
    EXPECT_TRUE(QDir(cacheFolder()).exists());
}

TEST_F(SpeechCacheTest, FileNameIsTheTextsMd5AndTheVoice)
{
    EXPECT_EQ(SpeechCache::fileName(QStringLiteral("你好"), QStringLiteral("BV001_streaming")),
              CryptoUtil::generateMd5(QStringLiteral("你好")) + QStringLiteral("_BV001_streaming.mp3"));
    // The digest is written out here, so this check does not depend on generateMd5 being right.
    EXPECT_EQ(SpeechCache::fileName(QStringLiteral("x"), QStringLiteral("zh-CN-XiaoxiaoNeural")),
              QStringLiteral("9dd4e461268c8034f5c8564e155c67a6_zh-CN-XiaoxiaoNeural.mp3"));
    // The voice becomes part of the file name, so path separators, a colon or a line break give no
    // name at all.
    for (const char* voice : {"../../evil", "a\\b", "C:x", "a\nb"}) {
        SCOPED_TRACE(voice);
        EXPECT_EQ(SpeechCache::fileName(QStringLiteral("x"), QString::fromUtf8(voice)), std::nullopt);
    }
}

TEST_F(SpeechCacheTest, OnlyMp3LandsAndNothingIsLeftHalfWritten)
{
    // The decision rests on the leading bytes: an ID3 tag or an MPEG frame sync, which is eleven
    // set bits. FF FB has them; FF 1F does not, as the top three bits of 1F are clear. Explicit
    // lengths keep the zero bytes, where a plain C string would stop.
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool stored;
    } cases[] = {
        {"silentFrames", silentMp3(), true},
        {"id3Tag", QByteArray("ID3\x04\x00", 5) + silentMp3(1), true},
        {"mpeg1Sync", QByteArray("\xFF\xFB\x90\x00", 4), true},
        {"empty", QByteArray(), false},
        {"text", QByteArray("hello"), false},
        {"html", QByteArray("<html>502</html>"), false},
        {"halfSync", QByteArray("\xFF\x1F", 2), false},
        {"oneByte", QByteArray("\xFF", 1), false},
    };
    auto folder = SpeechCache::folder();
    ASSERT_TRUE(folder.ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name) + QStringLiteral(".mp3");
        EXPECT_EQ(SpeechCache::store(*folder, name, c.bytes).ok(), c.stored);
        QFile file(FileService::join(*folder, name));
        EXPECT_EQ(file.exists(), c.stored);
        if (c.stored) {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.bytes);
        }
        EXPECT_TRUE(entries(partialFolder()).isEmpty());
    }
}

TEST_F(SpeechCacheTest, StoringAgainReplacesTheFile)
{
    auto folder = SpeechCache::folder();
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(SpeechCache::store(*folder, QStringLiteral("a.mp3"), silentMp3(1)).ok());
    ASSERT_TRUE(SpeechCache::store(*folder, QStringLiteral("a.mp3"), silentMp3(3)).ok());
    auto read = SpeechCache::read(FileService::join(*folder, QStringLiteral("a.mp3")));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, silentMp3(3));
}

TEST(LanguageExamples, HoldsTheRowsInOrder)
{
    const auto& rows = TTSPlayer::languageExamples();
    ASSERT_EQ(rows.size(), 148);
    EXPECT_EQ(rows.first().code, QStringLiteral("af-ZA"));
    EXPECT_EQ(rows.first().example, QStringLiteral("Hallo, hoe gaan dit?"));
    EXPECT_EQ(rows.last().code, QStringLiteral("zu-ZA"));
    EXPECT_EQ(rows.last().example, QStringLiteral("Sawubona, unjani?"));
    QStringList codes;
    for (const LanguageExample& row : rows) {
        EXPECT_FALSE(row.example.isEmpty()) << row.code.toStdString();
        codes.append(row.code);
    }
    // removeDuplicates returns how many entries it removed. None may go, because the search below
    // uses positions in codes as indexes into rows.
    EXPECT_EQ(codes.removeDuplicates(), 0);
    const struct
    {
        const char* code;
        const char* example;
    } known[] = {{"de-DE", "Hallo, wie geht's?"},
                 {"en-US", "Hello, how are you?"},
                 {"ja-JP", "こんにちは、お元気ですか？"},
                 {"zh-CN", "你好，你怎么样？"},
                 {"zh-TW", "你好，你好嗎？"}};
    for (const auto& k : known) {
        SCOPED_TRACE(k.code);
        const qsizetype at = codes.indexOf(QString::fromLatin1(k.code));
        // indexOf gives -1 for a missing code, so this must end the test before rows is indexed.
        ASSERT_GE(at, 0);
        EXPECT_EQ(rows[at].example, QString::fromUtf8(k.example));
    }
}

} // namespace
