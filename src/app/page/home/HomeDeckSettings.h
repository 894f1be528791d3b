#pragma once

#include "common/Json.h"
#include "service/DeckDisplaySettings.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The per-deck display settings (cover and colour label, the preference "deckSet") as the home screens
// use them. By default every hook runs `DeckDisplaySettings` on the application's preferences; tests
// may replace a hook through `install`.
namespace HomeDeckSettings {

inline constexpr int kNeverChosen = DeckDisplaySettings::kNeverChosen;
inline constexpr const char* kNoCover = DeckDisplaySettings::kNoCover;

using Look = DeckDisplaySettings::Look;

struct Hooks
{
    // One deck's settings from the mirror.
    std::function<Look(qint64 deckId)> read;
    // Writes one deck's entry (cover value, colour value as decimal text) and sets the mirror.
    std::function<void(QObject* context, qint64 deckId, const QString& cover, const QString& colorIndex)> writeEntry;
    // The start-up exchange with the service.
    std::function<void(QObject* context)> checkNet;
    // Downloads the service's copy.
    std::function<void(QObject* context, std::function<void()> onDone)> getCoverSet;
};

// Members left empty keep the local defaults.
void install(Hooks hooks);
const Hooks& hooks();

// A number as it is, a decimal text parsed; anything else is 0.
int colorValue(const Json& value);
// The colour of `deckId` in a decoded "deckSet" object, or nullopt when the deck has no entry or the
// entry no "colorIndex".
std::optional<int> storedColor(const Json& deckSet, qint64 deckId);
// Fill and border of label 1 to 7; nullopt for any other value.
std::optional<std::pair<QColor, QColor>> colorLabel(int colorIndex);

// Where a cover value's picture comes from.
using CoverKind = DeckDisplaySettings::CoverKind;
CoverKind coverKind(const QString& cover);
// The packaged picture of a default or built-in cover ("assets/images/…png").
QString coverAsset(const QString& cover);

} // namespace HomeDeckSettings
