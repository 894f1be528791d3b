#pragma once

#include "common/Json.h"
#include "service/Preferences.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

struct AppState;

// A deck's cover and colour label, which the collection does not hold: the preference "deckSet" (one
// ordered JSON object keyed by the deck id as decimal text), its mirror `AppState::deckSetJson`, and
// the account's copy on the service. Every write goes through `writeEntry`, which marks the deck in
// "deckSetDirty" until an upload of the whole object succeeds, so that a download never loses a local
// change the service has not seen.
//
// The object holds references only; its asynchronous work keeps pointers to the preferences and the
// state, which outlive every screen that starts an exchange.
class DeckDisplaySettings
{
public:
    static constexpr int kNeverChosen = 10086;
    static constexpr const char* kNoCover = "10087";
    static constexpr const char* kSetKey = "deckSet";
    static constexpr const char* kDirtyKey = "deckSetDirty";
    static constexpr const char* kUploadedKey = "uploadDeckSet";
    static constexpr const char* kUploadPath = "api/resource/ResourceCoverImageSetup";
    static constexpr const char* kDownloadPath = "api/resource/ResourceCoverImageContent";

    struct Look
    {
        QString cover;
        int colorIndex = 0;
    };
    enum class CoverKind { Default, Network, BuiltIn };
    struct ColorLabel
    {
        QColor fill;
        QColor border;
    };

    DeckDisplaySettings(Preferences& preferences, AppState& state);

    // A number as it is, a decimal text parsed; missing, null or anything else is 0.
    static int colorValue(const Json& value);
    // One deck's settings in a "deckSet" text (absent, undecodable or without the deck: "" and 0).
    static Look readFrom(const std::optional<QString>& deckSetText, qint64 deckId);
    // Empty or exactly five characters: the default; "http…": the network; "1" to "6": built-in n;
    // anything else (an asset path a store package may carry) the default as well.
    static CoverKind coverKind(const QString& cover);
    // 1 to 6 for a built-in cover, else 0.
    static int builtInCover(const QString& cover);
    // The packaged picture of a default or built-in cover.
    static QString coverAsset(const QString& cover);
    // Fill and border of label 1 to 7; nullopt for any other value.
    static std::optional<ColorLabel> colorLabel(int colorIndex);

    // One deck's settings from the mirror.
    Look read(qint64 deckId) const;
    // Puts one deck's entry (replacing it whole), stores it, marks the deck dirty, uploads the whole
    // object and sets the mirror. The upload's outcome arrives while `context` lives.
    void writeEntry(QObject* context, qint64 deckId, const Json& cover, const Json& colorIndex);
    // The start-up exchange: upload a never-uploaded local object first, then download. `onDone` runs
    // once the exchange has ended, whatever its outcome (also at once when nothing is exchanged).
    void checkNet(QObject* context, std::function<void()> onDone = {});
    // Downloads the service's copy and merges it into the local object.
    void getCoverSet(QObject* context, std::function<void()> onDone = {});

    // The merge of a download's `data` into `local`: the service's entry wins for every deck that is
    // not dirty, dirty entries and entries the service lacks stay; local keys keep their order and the
    // service's new ones follow in its order. nullopt when `data` is not an object.
    static std::optional<Json> merge(const Json& local, const QStringList& dirty, const Json& data);

private:
    Preferences* m_prefs;
    AppState* m_state;
};
