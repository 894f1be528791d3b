#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// MP3 of mono 16-bit samples (LAME), at one of the sample rates that MPEG audio has.
class Mp3Encoder
{
public:
    // Whether `rate` (Hz) is an MPEG audio sample rate that the encoder writes.
    static bool supportsRate(int rate);
    // The MP3 bytes of `samples` taken at `inRate`, resampled to `outRate`; nullopt when the encoder
    // refuses the rates. No tag is written: the bytes are frames alone.
    static std::optional<std::string> encode(const std::vector<int16_t>& samples, int inRate, int outRate);
};
