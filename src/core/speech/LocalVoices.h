#pragma once

#include <optional>
#include <span>
#include <string_view>

// The voices that the local service's synthesizer speaks with the HTTP speech engine's ids: the
// nine voices the voice chooser always offers, and one voice for each further language it offers.
struct LocalVoice
{
    const char* id;       // the engine's voice id (every one contains "streaming")
    const char* language; // the synthesizer's language
    const char* locale;   // language and region, as the voice lists name languages
    bool female;
};

namespace LocalVoices {

// Every voice, the chooser's nine first.
std::span<const LocalVoice> all();
// The voices beyond the chooser's nine, one per language, in the order the lists show them. Their ids
// begin with their locale, as the cloud voices' names do, so that a list picking a voice by language
// finds them the same way.
std::span<const LocalVoice> extra();
std::optional<LocalVoice> find(std::string_view id);

} // namespace LocalVoices
