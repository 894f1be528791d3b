/*
 * Plays a short silent MP3 from a temporary folder through the real player and checks the reported
 * state, the order of the positions and the number of completions over a full play, a replay and a
 * stopped play.
 */
#include "QtAudioPlayer.h"
#include "QtPrinters.h"
#include "SilentMp3.h"
#include "Wait.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The real player on a real (silent) file: the end is reported once, as Completed, and a released
// source is loaded again by the next play.
TEST(QtAudioPlayer, PlaysAFileToItsEndAndAgainAfterReleasingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("silence.mp3"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(silentMp3(8));
    // Closing flushes what QFile still buffers, so the player opens a complete file.
    file.close();

    QtAudioPlayer player;
    player.setReleaseMode(AudioPlayer::ReleaseMode::Release);
    QList<qint64> positions;
    int completions = 0;
    QObject context;
    QObject::connect(&player, &AudioPlayer::positionChanged, &context, [&](qint64 ms) { positions.append(ms); });
    QObject::connect(&player, &AudioPlayer::completed, &context, [&] {
        EXPECT_EQ(player.state(), AudioPlayer::State::Completed);
        ++completions;
    });

    player.setSource(path);
    player.setPlaybackRate(1.0);
    player.play();
    EXPECT_EQ(player.state(), AudioPlayer::State::Playing);
    ASSERT_TRUE(waitFor([&] { return completions == 1; }, 10000));
    EXPECT_TRUE(std::is_sorted(positions.cbegin(), positions.cend()));

    player.play();
    ASSERT_TRUE(waitFor([&] { return completions == 2; }, 10000));

    player.play();
    player.stop();
    EXPECT_EQ(player.state(), AudioPlayer::State::Stopped);
    // A late completion from the stopped play needs time to arrive; compared right after the stop,
    // the count could still be 2 and miss it.
    spin(400);
    EXPECT_EQ(completions, 2);
}

} // namespace
