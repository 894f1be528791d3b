/*
 * Holds the fixed voice table and serves views of it. all() and extra() return spans over the same
 * constant array, so nothing is copied and the spans stay valid for the whole run, while find()
 * returns a copy of one row.
 */
#include "LocalVoices.h"

#include <array>

namespace {

constexpr std::array kLocalVoices{
    LocalVoice{"BV001_streaming", "cmn", "zh-CN", true},
    LocalVoice{"BV002_streaming", "cmn", "zh-CN", false},
    LocalVoice{"BV115_streaming", "cmn", "zh-CN", true},
    LocalVoice{"BV021_streaming", "cmn", "zh-CN", false},
    LocalVoice{"BV119_streaming", "cmn", "zh-CN", false},
    LocalVoice{"BV503_streaming", "en-us", "en-US", true},
    LocalVoice{"BV504_streaming", "en-us", "en-US", false},
    LocalVoice{"BV522_streaming", "ja", "ja-JP", true},
    LocalVoice{"BV524_streaming", "ja", "ja-JP", false},
    LocalVoice{"ko-KR-eSpeak_streaming", "ko", "ko-KR", false},
    LocalVoice{"fr-FR-eSpeak_streaming", "fr", "fr-FR", false},
    LocalVoice{"it-IT-eSpeak_streaming", "it", "it-IT", false},
    LocalVoice{"ar-SA-eSpeak_streaming", "ar", "ar-SA", false},
    LocalVoice{"de-DE-eSpeak_streaming", "de", "de-DE", false},
    LocalVoice{"es-ES-eSpeak_streaming", "es", "es-ES", false},
    LocalVoice{"ru-RU-eSpeak_streaming", "ru", "ru-RU", false},
    LocalVoice{"th-TH-eSpeak_streaming", "th", "th-TH", false},
};
// Counts the leading rows that extra() skips, so the chooser's voices must stay in front and this
// number must change with them. Of the 17 rows, 8 remain, from ko-KR on.
constexpr size_t kChooserVoiceCount = 9;

} // namespace

namespace LocalVoices {

std::span<const LocalVoice> all()
{
    return kLocalVoices;
}

std::span<const LocalVoice> extra()
{
    return std::span<const LocalVoice>(kLocalVoices).subspan(kChooserVoiceCount);
}

std::optional<LocalVoice> find(std::string_view id)
{
    // The match is exact and case-sensitive.
    for (const LocalVoice& voice : kLocalVoices)
        if (id == voice.id) return voice;
    return std::nullopt;
}

} // namespace LocalVoices
