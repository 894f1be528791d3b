#pragma once

#include "common/Json.h"
#include "common/StoredValues.h"

#include <QString>

#include <optional>

class Preferences;

// How the card screens choose what reads a card aloud: the voice is kept per top-level deck.
namespace ReadAloud {

// The repetitions of the read-aloud loop before a count is stored.
inline constexpr int kDefaultCyclePlayCount = 1;

// The deck entry of `did`; for a sub-deck, the entry named like its first level (when several are,
// the last one in document order). nullopt when the card's deck is not in the document.
std::optional<Json> topLevelDeckOf(const Json& decks, qint64 did);

// The voice for a side: the preference "huoShanPerson_<deck id>_front" or "_back", else the language
// default ("BV001_streaming" for "zh", "BV503_streaming" otherwise). The back never falls back to the
// front's voice.
QString voiceFor(const Preferences* preferences, const std::optional<Json>& topDeck, bool backShown,
                 const QString& languageCode);

QString defaultVoice(const QString& languageCode);

// The speech engine of a voice: the streaming service's voices go through the HTTP engine (1), all
// others through the cloud one.
SpeechEngine engineFor(const QString& voice);

} // namespace ReadAloud
