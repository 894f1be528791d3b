// Serves a cloud voice list, and silent audio for the samples, from the fake service, for looking at
// the voice chooser with cloud voices (not a test):
//   morvane_fake_voices
// prints the address to give the application as MORVANE_CLOUD_SPEECH_HOST (and MORVANE_TTS_HOST),
// then serves until it is ended.

#include "FakeService.h"
#include "SilentMp3.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

Json fakeVoicesEntry(const char* shortName, const char* locale, const char* gender, const char* localName)
{
    Json voice = fakeCloudVoice(shortName, locale, gender);
    voice["LocalName"] = localName;
    return voice;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FakeService fake;
    const Json voices = Json::array({
        fakeVoicesEntry("zh-CN-XiaoxiaoNeural", "zh-CN", "Female", "晓晓"),
        fakeVoicesEntry("zh-CN-YunxiNeural", "zh-CN", "Male", "云希"),
        fakeVoicesEntry("zh-CN-sichuan-YunxiNeural", "zh-CN-sichuan", "Male", "云希 四川"),
        fakeVoicesEntry("zh-HK-HiuMaanNeural", "zh-HK", "Female", "曉曼"),
        fakeVoicesEntry("en-US-AvaNeural", "en-US", "Female", "Ava"),
        fakeVoicesEntry("en-US-GuyNeural", "en-US", "Male", "Guy"),
        fakeVoicesEntry("en-GB-SoniaNeural", "en-GB", "Female", "Sonia"),
        fakeVoicesEntry("ja-JP-NanamiNeural", "ja-JP", "Female", "七海"),
        fakeVoicesEntry("ta-LK-ThiloganNeural", "ta-LK", "Male", "திலோகன்"),
        fakeVoicesEntry("nb-NO-PernilleNeural", "nb-NO", "Female", "Pernille"),
        fakeVoicesEntry("de-DE-KatjaNeural", "de-DE", "Female", "Katja"),
        fakeVoicesEntry("es-MX-DaliaNeural", "es-MX", "Female", "Dalia"),
    });
    fake.reply("GET", FakeSpeechPaths::kVoiceList, FakeReply::voiceList(voices));
    fake.reply("POST", FakeSpeechPaths::kSynthesis, FakeReply::audio(silentMp3().toStdString()));
    fake.reply("POST", FakeSpeechPaths::kHttpSpeech, FakeReply::speechAudio(silentMp3().toStdString()));
    std::printf("%s\n", fake.baseUrl().toUtf8().constData());
    std::fflush(stdout);
    return app.exec();
}
