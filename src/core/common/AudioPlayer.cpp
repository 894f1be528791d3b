/*
 * Creates players through one process-wide factory; installing another affects later create calls,
 * not players already made.
 */
#include "AudioPlayer.h"

namespace {

AudioPlayer::Factory& installed()
{
    static AudioPlayer::Factory factory;
    return factory;
}

} // namespace

AudioPlayer* AudioPlayer::create(QObject* parent)
{
    return installed() ? installed()(parent) : nullptr;
}

void AudioPlayer::installFactory(Factory factory)
{
    installed() = std::move(factory);
}
