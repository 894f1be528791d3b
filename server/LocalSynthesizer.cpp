#include "LocalSynthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

std::mutex g_mutex;
// Guarded by g_mutex.
int g_sampleRate = 0;
bool g_tried = false;
std::string g_voiceKey;
int g_rate = 0;

int collect(short* wav, int count, espeak_EVENT* events)
{
    if (!wav || count <= 0) return 0;
    auto* samples = static_cast<std::vector<int16_t>*>(events ? events->user_data : nullptr);
    if (samples) samples->insert(samples->end(), wav, wav + count);
    return 0;
}

bool initialise()
{
    if (g_tried) return g_sampleRate > 0;
    g_tried = true;
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) return false;
    espeak_SetSynthCallback(collect);
    g_sampleRate = rate;
    return true;
}

bool chooseVoice(const std::string& language, bool female)
{
    const std::string key = language + (female ? "+f" : "+m");
    if (key == g_voiceKey) return true;
    espeak_VOICE voice{};
    voice.languages = language.c_str();
    voice.gender = female ? 2 : 1;
    if (espeak_SetVoiceByProperties(&voice) != EE_OK) {
        g_voiceKey.clear();
        return false;
    }
    g_voiceKey = key;
    // A new voice brings its own rate.
    g_rate = 0;
    return true;
}

// About what `bytes` of text last when spoken at `wordsPerMinute`, with a margin: the samples then come
// into one block, not into a vector doubled a dozen times on its way. Latin text runs 0.056 s a byte at
// the normal rate; a text that speaks longer only grows the block as before.
size_t expectedSamples(size_t bytes, int wordsPerMinute, int sampleRate)
{
    const double seconds = double(bytes) * 0.0625 * LocalSynthesizer::kNormalRate / std::max(wordsPerMinute, 1);
    return size_t(seconds * sampleRate) + 4096;
}

} // namespace

int LocalSynthesizer::wordsPerMinute(double speedRatio)
{
    return std::clamp(int(std::lround(kNormalRate * speedRatio)), int(espeakRATE_MINIMUM), int(espeakRATE_MAXIMUM));
}

std::optional<LocalSynthesizer::Pcm> LocalSynthesizer::speak(const std::string& text, const std::string& language,
                                                             bool female, double speedRatio)
{
    Pcm pcm;
    std::lock_guard lock(g_mutex);
    if (!initialise() || !chooseVoice(language, female)) return std::nullopt;
    const int rate = wordsPerMinute(speedRatio);
    if (rate != g_rate) {
        espeak_SetParameter(espeakRATE, rate, 0);
        g_rate = rate;
    }
    pcm.sampleRate = g_sampleRate;
    pcm.samples.reserve(expectedSamples(text.size(), rate, g_sampleRate));
    const espeak_ERROR status =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &pcm.samples);
    if (status != EE_OK) return std::nullopt;
    return pcm;
}
