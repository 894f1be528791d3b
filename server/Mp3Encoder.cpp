/*
 * Encodes mono samples in one pass: LAME is set up, fed the samples chunk by chunk, then flushed,
 * with the bytes of each call appended to one string. An encoding error midway gives nullopt,
 * never a partial result.
 */
#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

struct LameClose
{
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// Samples handed to the encoder per call, so that its output buffer stays small.
constexpr size_t kChunk = 1 << 14;

} // namespace

bool Mp3Encoder::supportsRate(int rate)
{
    static constexpr std::array kRates{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    return std::find(kRates.begin(), kRates.end(), rate) != kRates.end();
}

std::optional<std::string> Mp3Encoder::encode(const std::vector<int16_t>& samples, int inRate, int outRate)
{
    if (inRate <= 0 || !supportsRate(outRate)) return std::nullopt;
    std::unique_ptr<lame_global_flags, LameClose> flags(lame_init());
    if (!flags) return std::nullopt;
    lame_global_flags* gf = flags.get();
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_in_samplerate(gf, inRate);
    lame_set_out_samplerate(gf, outRate);
    lame_set_write_id3tag_automatic(gf, 0);
    lame_set_quality(gf, 5);
    // Settles the parameters set above, so they must all come before it and the first samples
    // after it.
    if (lame_init_params(gf) < 0) return std::nullopt;

    std::string out;
    // The encoder's worst case for a call: 1.25 × samples + 7200 bytes.
    std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
    // 40000 samples go in as 16384, 16384 and 7232; with no samples the loop is skipped.
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        const size_t count = std::min(kChunk, samples.size() - at);
        const int n =
            lame_encode_buffer(gf, samples.data() + at, nullptr, int(count), buffer.data(), int(buffer.size()));
        if (n < 0) return std::nullopt;
        out.append(reinterpret_cast<const char*>(buffer.data()), size_t(n));
    }
    // LAME keeps back samples that do not yet fill a frame; without the flush the end of the sound
    // would be missing.
    const int n = lame_encode_flush(gf, buffer.data(), int(buffer.size()));
    if (n < 0) return std::nullopt;
    out.append(reinterpret_cast<const char*>(buffer.data()), size_t(n));
    return out;
}
