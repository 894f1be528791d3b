/*
 * Picks the voice and the speech engine for one side of a card. The card's deck id leads to its
 * top-level deck, whose id and the side form a preference key; the language decides when nothing
 * is stored, and the text of the voice name decides the engine.
 */
#include "ReadAloud.h"

#include "service/DeckEntries.h"
#include "service/Preferences.h"
#include "speech/TTSPlayer.h"

namespace ReadAloud {

std::optional<Json> topLevelDeckOf(const Json& decks, qint64 did)
{
    if (!decks.is_object()) return std::nullopt;
    const auto own = decks.find(std::to_string(did));
    if (own == decks.end() || !own->is_object()) return std::nullopt;
    const QString name = DeckEntries::nameOf(*own);
    if (!name.contains(QStringLiteral("::"))) return *own;
    // "A::B::C" gives "A"; when no entry bears that name, the result is nullopt.
    const QString top = name.section(QStringLiteral("::"), 0, 0);
    std::optional<Json> found;
    for (const auto& [key, entry] : decks.items()) {
        if (DeckEntries::nameOf(entry) == top) found = entry;
    }
    return found;
}

QString defaultVoice(const QString& languageCode)
{
    return languageCode == QLatin1String("zh") ? QStringLiteral("BV001_streaming") : QStringLiteral("BV503_streaming");
}

SpeechEngine engineFor(const QString& voice)
{
    return voice.contains(QStringLiteral("streaming")) ? SpeechEngine::Http : SpeechEngine::Cloud;
}

QString voiceFor(const Preferences* preferences, const std::optional<Json>& topDeck, bool backShown,
                 const QString& languageCode)
{
    const QString fallback = defaultVoice(languageCode);
    // Without a top-level deck there is no id to build the key from, so the language alone
    // decides.
    if (!preferences || !topDeck) return fallback;
    const QString key = QStringLiteral("huoShanPerson_%1_%2")
                            .arg(DeckEntries::idOf(*topDeck))
                            .arg(backShown ? QStringLiteral("back") : QStringLiteral("front"));
    return preferences->getString(key).value_or(fallback);
}

} // namespace ReadAloud
