#pragma once

#include "AppFixture.h"
#include "FakeAudioPlayer.h"
#include "SilentMp3.h"
#include "common/AppState.h"
#include "speech/SpeechCache.h"

#include <gtest/gtest.h>

// The read-aloud controls over a temporary home whose speech cache the test fills, so readings play
// at once on a scripted audio player; the read-aloud settings start unset.
class ReadAloudFixture : public AppFixture
{
protected:
    static constexpr const char* kVoice = "BV001_streaming";

    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        state().mediaPlayControlEnabled = false;
        state().appInBackground = false;
        state().readCyclePlayEnabled.reset();
        state().readCyclePlayCount.reset();
    }

    static AppState& state() { return AppState::instance(); }

    // Puts a reading of `text` into the speech cache.
    static void cache(const QString& text)
    {
        const auto folder = SpeechCache::folder();
        ASSERT_TRUE(folder);
        const auto name = SpeechCache::fileName(text, kVoice);
        ASSERT_TRUE(name);
        ASSERT_TRUE(SpeechCache::store(*folder, *name, silentMp3()));
    }

    // The player of the control made last.
    FakeAudioPlayer& player() const { return *players.last(); }
    int plays() const { return players.last() ? int(players.last()->sourcesPlayed.size()) : 0; }

    FakeAudioPlayers players;
};
