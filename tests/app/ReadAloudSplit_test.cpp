/*
 * Checks how a long text is cut for reading aloud and what becomes of the audio of its pieces. The
 * parameterised suite calls the cutting function directly on texts with known piece lengths. The
 * other suite drives ReadAloudPlayback over a speech cache that each test fills piece by piece:
 * getVoiceData takes the text, settle() and the fired timer let the request run, and the fake
 * player then tells which file it was given. A reading that lacks a piece comes from a scratch
 * file, a complete one from the cache under the whole text's name.
 */
#include "QtPrinters.h"
#include "ReadAloudFixture.h"
#include "page/study/ReadAloudPlayback.h"
#include "service/FileService.h"
#include "speech/TTSPlayer.h"
#include "speech/VoiceListStore.h"

#include <QDir>

// `lengths` counts UTF-16 units, as QString::size does, piece by piece in order; an empty list
// means that no piece comes out at all.
struct SplitCase
{
    const char* name;
    QString text;
    QList<int> lengths;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

const QChar kSplitHigh(0xD83D); // with kSplitLow: U+1F600
const QChar kSplitLow(0xDE00);

QString splitRun(int units)
{
    return QString(units, QLatin1Char('a'));
}

// One character in two units, so a cut between them would leave an invalid half on each side.
QString splitPair()
{
    return QString(kSplitHigh) + kSplitLow;
}

class ReadAloudSplit : public testing::TestWithParam<SplitCase>
{
};

TEST_P(ReadAloudSplit, CutsEveryThreeHundredUnitsButNeverInsideAPair)
{
    const SplitCase& c = GetParam();
    const QStringList pieces = ReadAloudPlayback::splitTextByLength(c.text);
    QList<int> lengths;
    for (const QString& piece : pieces) {
        lengths.append(int(piece.size()));
        EXPECT_TRUE(piece.isValidUtf16()) << "a piece holds half a character";
    }
    EXPECT_EQ(lengths, c.lengths);
    EXPECT_EQ(pieces.join(QString()), c.text) << "nothing lost or doubled";
}

// In the last case 299 + 2 + 299 = 600 units would fill two pieces, but the first stops at 299 to
// keep the pair whole, the second takes the pair and 298 letters, and one letter is left for a
// third.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadAloudSplit,
    testing::Values(SplitCase{"empty", QString(), {}}, SplitCase{"exactlyOnePiece", splitRun(300), {300}},
                    SplitCase{"oneUnitOver", splitRun(301), {300, 1}},
                    // The 300th unit opens a pair: that piece ends one unit early.
                    SplitCase{"pairAcrossTheCut", splitRun(299) + splitPair(), {299, 2}},
                    SplitCase{"pairEndingAtTheCut", splitRun(298) + splitPair() + QLatin1Char('b'), {300, 1}},
                    SplitCase{
                        "laterPiecesCountFromTheShortOne", splitRun(299) + splitPair() + splitRun(299), {299, 300, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// A cloud service that is set up but lists no voice: a piece that is not in the speech cache gives
// no audio.
class ReadAloudSplitCloud : public CloudSpeechClient
{
public:
    Expected<void> initialise() override { return success(); }
    bool ready() const override { return true; }
    void listVoices(QObject*, OnVoices) override {}
    // Neither this callback nor the one of listVoices is ever called, so no result in these tests
    // rests on an answer from the service.
    void synthesise(QObject*, const CloudVoice&, const QString&, OnAudio) override {}
};

class ReadAloudSplitReading : public ReadAloudFixture
{
protected:
    void SetUp() override
    {
        ReadAloudFixture::SetUp();
        // The services are shared beyond this fixture, so they are copied before the two pointers
        // are replaced.
        saved = SpeechServices::shared();
        SpeechServices::shared().cloud = &cloud;
        SpeechServices::shared().voices = &voices;
    }
    void TearDown() override
    {
        // The replaced pointers aim at members of this fixture and must be put back before those
        // members are destroyed.
        SpeechServices::shared() = saved;
        ReadAloudFixture::TearDown();
    }

    QStringList cacheFiles() const
    {
        const auto folder = SpeechCache::folder();
        return folder ? QDir(*folder).entryList(QDir::Files) : QStringList();
    }

    ReadAloudSplitCloud cloud;
    VoiceListStore voices;
    SpeechServices saved;
};

TEST_F(ReadAloudSplitReading, APieceWithoutAudioIsPlayedFromAScratchFileAndAskedForAgain)
{
    const QString voice = QStringLiteral("en-US-GoneNeural");
    // 302 units are cut into 300 and 2, so `first` is exactly the first piece and "bc" the second,
    // which has no audio.
    const QString first = splitRun(300);
    const QString text = first + QStringLiteral("bc");
    // Only the first piece is to be had: it was read before, on its own.
    const auto folder = SpeechCache::folder();
    ASSERT_TRUE(folder);
    ASSERT_TRUE(SpeechCache::store(*folder, *SpeechCache::fileName(first, voice), silentMp3()));
    const QStringList cachedBefore = cacheFiles();

    // Held by pointer so that the test can end the playback early and see its scratch file go.
    auto playback = std::make_unique<ReadAloudPlayback>(state());
    int missing = 0;
    QObject::connect(playback.get(), &ReadAloudPlayback::pieceWithoutAudio, [&] { ++missing; });
    playback->getVoiceData(text, voice, 0);
    settle();
    timers.fire(0);
    ASSERT_EQ(missing, 1);
    ASSERT_EQ(plays(), 1) << "the audio there is plays";
    const QString scratch = player().sourcesPlayed.last();
    const QString scratchFolder = FileService::join(*FileService::getTempPath(), QStringLiteral("Morvane"));
    EXPECT_TRUE(scratch.startsWith(scratchFolder + QLatin1Char('/'))) << scratch.toStdString();
    EXPECT_TRUE(QFile::exists(scratch));
    EXPECT_EQ(cacheFiles(), cachedBefore) << "the incomplete reading is not cached under the whole text";

    player().playThrough(1000, {});
    playback->replay();
    EXPECT_EQ(player().sourcesPlayed.last(), scratch) << "a replay plays the same file";

    playback->getVoiceData(text, voice, 0);
    settle();
    timers.fire(0);
    EXPECT_EQ(missing, 2) << "the missing piece is asked for again";
    // Three plays by now: the first reading, its replay and the second reading.
    EXPECT_EQ(plays(), 3);
    EXPECT_FALSE(QFile::exists(scratch)) << "the previous scratch file is gone";
    const QString second = player().sourcesPlayed.last();
    playback.reset();
    EXPECT_FALSE(QFile::exists(second)) << "and the last one goes with its player";
}

TEST_F(ReadAloudSplitReading, AReadingWhosePiecesAllGaveAudioIsCachedWhole)
{
    const QString voice = QStringLiteral("en-US-GoneNeural");
    const QString first = splitRun(300);
    const QString text = first + QStringLiteral("bc");
    const auto folder = SpeechCache::folder();
    ASSERT_TRUE(folder);
    for (const QString& piece : {first, QStringLiteral("bc")})
        ASSERT_TRUE(SpeechCache::store(*folder, *SpeechCache::fileName(piece, voice), silentMp3()));

    ReadAloudPlayback playback(state());
    playback.getVoiceData(text, voice, 0);
    settle();
    timers.fire(0);
    ASSERT_EQ(plays(), 1);
    // Neither stored piece has this name, so the file can only have come from joining the two and
    // storing the result.
    const QString whole = FileService::join(*folder, *SpeechCache::fileName(text, voice));
    EXPECT_EQ(player().sourcesPlayed.last(), whole);
    EXPECT_TRUE(QFile::exists(whole));
}

} // namespace
