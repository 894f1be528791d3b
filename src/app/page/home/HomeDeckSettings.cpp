/*
 * Routes the home screens' reads and writes of deck settings through a replaceable table of hooks.
 * The default hooks build a DeckDisplaySettings on demand, except for reading, which uses the copy
 * in AppState directly. The remaining functions are stateless conversions of colour and cover
 * values.
 */
#include "HomeDeckSettings.h"

#include "App.h"
#include "common/AppState.h"

namespace HomeDeckSettings {
namespace {

// Empty when there is no application or it has no preferences; the default hooks that need it then
// skip their work.
std::optional<DeckDisplaySettings> service()
{
    Preferences* prefs = App::exists() ? App::app().sp() : nullptr;
    if (!prefs) return std::nullopt;
    return DeckDisplaySettings(*prefs, AppState::instance());
}

Look read(qint64 deckId)
{
    return DeckDisplaySettings::readFrom(AppState::instance().deckSetJson, deckId);
}

void writeEntry(QObject* context, qint64 deckId, const QString& cover, const QString& colorIndex)
{
    if (auto settings = service()) settings->writeEntry(context, deckId, cover.toStdString(), colorIndex.toStdString());
}

void checkNet(QObject* context)
{
    if (auto settings = service()) settings->checkNet(context);
}

void getCoverSet(QObject* context, std::function<void()> onDone)
{
    if (auto settings = service()) return settings->getCoverSet(context, std::move(onDone));
    // Without preferences nothing is downloaded, but the callback still runs, so a caller waiting
    // for it can go on.
    if (onDone) onDone();
}

Hooks& current()
{
    static Hooks hooks{read, writeEntry, checkNet, getCoverSet};
    return hooks;
}

} // namespace

// Replaces only the members that are filled. An empty one leaves the hook now in place, so a
// second install does not undo the first.
void install(Hooks hooks)
{
    Hooks& target = current();
    if (hooks.read) target.read = std::move(hooks.read);
    if (hooks.writeEntry) target.writeEntry = std::move(hooks.writeEntry);
    if (hooks.checkNet) target.checkNet = std::move(hooks.checkNet);
    if (hooks.getCoverSet) target.getCoverSet = std::move(hooks.getCoverSet);
}

const Hooks& hooks()
{
    return current();
}

int colorValue(const Json& value)
{
    return DeckDisplaySettings::colorValue(value);
}

std::optional<int> storedColor(const Json& deckSet, qint64 deckId)
{
    const std::string key = std::to_string(deckId);
    // The key is checked first because operator[] on a const object must not be given a missing
    // key. For deck 12, {"12": {"colorIndex": "3"}} gives 3; a null colorIndex counts as absent.
    if (!deckSet.is_object() || !deckSet.contains(key)) return std::nullopt;
    const Json& entry = deckSet[key];
    if (!entry.is_object() || !entry.contains("colorIndex") || entry["colorIndex"].is_null()) return std::nullopt;
    return colorValue(entry["colorIndex"]);
}

std::optional<std::pair<QColor, QColor>> colorLabel(int colorIndex)
{
    const auto label = DeckDisplaySettings::colorLabel(colorIndex);
    if (!label) return std::nullopt;
    return std::pair{label->fill, label->border};
}

CoverKind coverKind(const QString& cover)
{
    return DeckDisplaySettings::coverKind(cover);
}

QString coverAsset(const QString& cover)
{
    return DeckDisplaySettings::coverAsset(cover);
}

} // namespace HomeDeckSettings
