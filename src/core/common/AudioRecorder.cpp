/*
 * Creates recorders through one replaceable process-wide factory; an empty factory counts as none,
 * so create then returns nullptr.
 */
#include "AudioRecorder.h"

namespace {

AudioRecorder::Factory& installedRecorderFactory()
{
    static AudioRecorder::Factory factory;
    return factory;
}

} // namespace

AudioRecorder* AudioRecorder::create(QObject* parent)
{
    return installedRecorderFactory() ? installedRecorderFactory()(parent) : nullptr;
}

void AudioRecorder::installFactory(Factory factory)
{
    installedRecorderFactory() = std::move(factory);
}
