/*
 * Steps through an MPEG layer III stream by working out each frame's length from its header, so
 * the next header must start exactly where that frame ends.
 */
#include "Mp3Frames.h"

namespace {

// Kilobits per second by bitrate index: MPEG-1 layer III, then MPEG-2 and 2.5 layer III.
constexpr int kBitratesV1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1};
constexpr int kBitratesV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1};
constexpr int kRatesV1[4] = {44100, 48000, 32000, 0};

} // namespace

// Every early return leaves valid false but keeps the counts gathered so far; only input consumed
// to its last byte reaches the end.
Mp3Frames Mp3Frames::read(std::string_view bytes)
{
    Mp3Frames got;
    size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 4) return got;
        const auto b = [&](size_t i) { return uint8_t(bytes[at + i]); };
        if (b(0) != 0xFF || (b(1) & 0xE0) != 0xE0) return got;
        const int version = (b(1) >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        const int layer = (b(1) >> 1) & 3;   // 1: layer III
        if (version == 1 || layer != 1) return got;
        const int bitrateIndex = b(2) >> 4;
        const int rateIndex = (b(2) >> 2) & 3;
        const int padding = (b(2) >> 1) & 1;
        const bool v1 = version == 3;
        const int kbps = v1 ? kBitratesV1[bitrateIndex] : kBitratesV2[bitrateIndex];
        int rate = kRatesV1[rateIndex];
        if (version == 2) rate /= 2;
        if (version == 0) rate /= 4;
        // Bitrate indexes 0 and 15 and rate index 3 stop here, before rate is used as a divisor.
        if (kbps <= 0 || rate <= 0) return got;
        if (got.sampleRate != 0 && got.sampleRate != rate) return got;
        got.sampleRate = rate;
        const int samplesPerFrame = v1 ? 1152 : 576;
        // For MPEG-1 at 128 kbps and 44100 Hz: 144 * 128 * 1000 / 44100 gives 417 bytes, or 418
        // with padding.
        const size_t length = size_t(samplesPerFrame / 8 * kbps * 1000 / rate + padding);
        if (length < 4 || length > bytes.size() - at) return got;
        at += length;
        ++got.frames;
        got.samples += samplesPerFrame;
    }
    // Empty input skips the loop and stays invalid.
    got.valid = got.frames > 0;
    return got;
}
