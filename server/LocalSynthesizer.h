#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The speech synthesizer of the local service (eSpeak NG). Its library keeps one voice, one set of
// parameters and one output callback for the whole process, so every use goes through here, one at a time.
class LocalSynthesizer
{
public:
    struct Pcm
    {
        std::vector<int16_t> samples; // mono
        int sampleRate = 0;
    };

    // The words per minute of a speed ratio of 1.
    static constexpr int kNormalRate = 175;

    // The text (UTF-8, read as plain text) spoken in `language` ("cmn", "en-us", ...) at `speedRatio`
    // times the normal rate, as far as the synthesizer's range goes; nullopt when the synthesizer or the
    // language cannot be had.
    static std::optional<Pcm> speak(const std::string& text, const std::string& language, bool female,
                                    double speedRatio);
    // The words per minute of a ratio, within the synthesizer's range.
    static int wordsPerMinute(double speedRatio);
};
