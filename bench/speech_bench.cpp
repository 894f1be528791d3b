// The local service's speech route over loopback (request, synthesis, MP3, Base64 reply) against its
// floor: the bare synthesizer and encoder calls on the same text. Both report the seconds of audio
// made per second of process CPU.

#include "LocalService.h"
#include "SpeechHandlers.h"
#include "common/Json.h"

#include <QDir>
#include <QTemporaryDir>

#include <espeak-ng/speak_lib.h>
#include <httplib.h>
#include <lame/lame.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <vector>

namespace {

// Twelve words, and a card side of 300 characters.
const std::string kSentence = "The quick brown fox jumps over the lazy dog near the river.";
const std::string kSide = [] {
    std::string side =
        "Photosynthesis turns light, water and carbon dioxide into sugar and oxygen; the light reactions "
        "run in the thylakoid membranes and the Calvin cycle in the stroma. Chlorophyll absorbs red and "
        "blue light and reflects green, which is why leaves look green to us in summer and change colour "
        "in autumn.";
    side.resize(300);
    return side;
}();
const std::string& textOf(int64_t which)
{
    return which == 0 ? kSentence : kSide;
}
constexpr int kRate = 24000;
constexpr size_t kLameChunk = 1 << 14;

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The MPEG layer III frames of an MP3 (as the encoder writes them: no tags), in seconds.
double mp3Seconds(const std::string& mp3)
{
    static constexpr int kKbps[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    double seconds = 0;
    for (size_t at = 0; at + 4 <= mp3.size();) {
        const auto b2 = uint8_t(mp3[at + 2]);
        const int kbps = kKbps[b2 >> 4];
        if (uint8_t(mp3[at]) != 0xFF || kbps == 0) break;
        at += size_t(72 * kbps * 1000 / kRate + ((b2 >> 1) & 1));
        seconds += 576.0 / kRate;
    }
    return seconds;
}

struct SpeechBench
{
    QTemporaryDir folder;
    std::unique_ptr<LocalService> service;
    std::string token;
    std::string error;
};

SpeechBench& speechBench()
{
    static SpeechBench bench;
    static bool made = false;
    if (made) return bench;
    made = true;
    ServiceConfig config;
    config.dataDir = QDir(bench.folder.path()).filePath(QStringLiteral("data")).toStdString();
    config.console = false;
    bench.service = std::make_unique<LocalService>(config);
    if (!bench.service->start(&bench.error)) return bench;
    std::ifstream in(config.dataDir + "/" + SpeechHandlers::kTokenFile);
    std::getline(in, bench.token);
    return bench;
}

std::string requestBody(const std::string& text)
{
    Json body = Json::object();
    body["app"]["appid"] = "0000000000";
    body["app"]["token"] = "access_token";
    body["app"]["cluster"] = "volcano_tts";
    body["user"]["uid"] = "bench";
    body["audio"]["voice_type"] = "BV503_streaming";
    body["audio"]["encoding"] = "mp3";
    body["audio"]["rate"] = kRate;
    body["audio"]["speed_ratio"] = 1.0;
    body["request"]["reqid"] = "id-bench";
    body["request"]["text"] = text;
    body["request"]["text_type"] = "plain";
    body["request"]["operation"] = "query";
    return body.dump();
}

void BM_LocalSpeech(benchmark::State& state)
{
    SpeechBench& bench = speechBench();
    if (!bench.error.empty() || bench.token.empty()) {
        state.SkipWithError(("no service: " + bench.error).c_str());
        return;
    }
    httplib::Client client("127.0.0.1", bench.service->port());
    client.set_keep_alive(true);
    // As the application's client: the head and the body go out without waiting for an acknowledgement.
    client.set_tcp_nodelay(true);
    const httplib::Headers headers{{"Authorization", "Bearer;" + bench.token}};
    const std::string body = requestBody(textOf(state.range(0)));
    double audio = 0;
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) {
        const auto res = client.Post(SpeechHandlers::kPath, headers, body, "application/json");
        if (!res || res->status != 200) {
            state.SkipWithError("the speech route failed");
            return;
        }
        benchmark::DoNotOptimize(res->body.data());
        state.PauseTiming();
        const Json reply = parseJson(res->body);
        const auto mp3 = QByteArray::fromBase64(QByteArray::fromStdString(reply["data"].get<std::string>()));
        audio += mp3Seconds(mp3.toStdString());
        state.ResumeTiming();
    }
    state.counters["audioSecPerCpuSec"] = audio / (processCpuSeconds() - cpuStart);
    state.counters["audioSec"] = audio / double(state.iterations());
}
BENCHMARK(BM_LocalSpeech)
    ->ArgName("side")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

int collect(short* wav, int count, espeak_EVENT* events)
{
    if (wav && count > 0 && events && events->user_data)
        static_cast<std::vector<int16_t>*>(events->user_data)
            ->insert(static_cast<std::vector<int16_t>*>(events->user_data)->end(), wav, wav + count);
    return 0;
}

// The same synthesis and encoding with nothing around them: the voice set once, then per text one
// espeak_Synth and one LAME encoder. The sample and MP3 buffers are kept from one text to the next, so
// that neither their growth nor their first touch is counted: only the two libraries' own work. The
// samples go to the encoder in pieces, as the service hands them: one call on a whole card side is slower.
void BM_Baseline_LocalSpeechSynth(benchmark::State& state)
{
    const int sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    espeak_SetSynthCallback(collect);
    espeak_VOICE voice{};
    voice.languages = "en-us";
    voice.gender = 2;
    espeak_SetVoiceByProperties(&voice);
    espeak_SetParameter(espeakRATE, 175, 0);
    const std::string& text = textOf(state.range(0));
    double audio = 0;
    std::vector<int16_t> pcm;
    std::vector<unsigned char> mp3;
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) {
        pcm.clear();
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &pcm);
        lame_global_flags* gf = lame_init();
        lame_set_num_channels(gf, 1);
        lame_set_mode(gf, MONO);
        lame_set_in_samplerate(gf, sampleRate);
        lame_set_out_samplerate(gf, kRate);
        lame_set_write_id3tag_automatic(gf, 0);
        lame_set_quality(gf, 5);
        lame_init_params(gf);
        // The encoder's worst case: 1.25 × samples + 7200 bytes a call, and 7200 for the flush.
        const size_t room = pcm.size() * 5 / 4 + 7200 * (pcm.size() / kLameChunk + 2);
        if (mp3.size() < room) mp3.resize(room);
        int n = 0;
        for (size_t at = 0; at < pcm.size(); at += kLameChunk) {
            const int count = int(std::min(kLameChunk, pcm.size() - at));
            n += lame_encode_buffer(gf, pcm.data() + at, nullptr, count, mp3.data() + n, int(mp3.size()) - n);
        }
        n += lame_encode_flush(gf, mp3.data() + n, int(mp3.size()) - n);
        lame_close(gf);
        benchmark::DoNotOptimize(mp3.data());
        state.PauseTiming();
        audio += mp3Seconds(std::string(reinterpret_cast<const char*>(mp3.data()), size_t(n)));
        state.ResumeTiming();
    }
    state.counters["audioSecPerCpuSec"] = audio / (processCpuSeconds() - cpuStart);
    state.counters["audioSec"] = audio / double(state.iterations());
}
BENCHMARK(BM_Baseline_LocalSpeechSynth)
    ->ArgName("side")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
