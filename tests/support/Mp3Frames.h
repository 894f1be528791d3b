#pragma once

#include <cstdint>
#include <string_view>

// What an MPEG audio layer III stream says of itself, read frame by frame from its headers: an
// independent check of an encoder's output (the whole stream must be frames, back to back).
struct Mp3Frames
{
    bool valid = false; // every byte belongs to a layer III frame, all of one sample rate
    int frames = 0;
    int sampleRate = 0;
    int64_t samples = 0; // decoded samples per channel, the encoder's own delay included

    double seconds() const { return sampleRate > 0 ? double(samples) / sampleRate : 0.0; }
    static Mp3Frames read(std::string_view bytes);
};
