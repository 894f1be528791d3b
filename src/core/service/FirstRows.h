#pragma once

#include "common/Expected.h"
#include "common/Json.h"

#include <QList>
#include <QString>

class DbService;
struct CollectionEnvironment;

// The first content of a new collection: schema, the col row with its four documents, and the guide
// notes. Runs inside the transaction of the versioned open, so any failure leaves nothing behind.
namespace FirstRows {

inline constexpr const char* kDefaultModelVersion = "2025032908";
inline constexpr qint64 kGuideNoteTypeId = 1000000000000LL;
// The packaged note types hold the ids from the first to the last; no other source may replace them.
inline constexpr qint64 kFirstBuiltInModelId = 1000000000000LL;
inline constexpr qint64 kLastBuiltInModelId = 1000000000006LL;
inline constexpr bool isBuiltInModelId(qint64 id)
{
    return id >= kFirstBuiltInModelId && id <= kLastBuiltInModelId;
}

// Every new collection writes the same guide notes and cards, so two devices' first collections merge into
// one set when they sync: ids below any the clock makes, and guids of their own.
inline constexpr qint64 kFirstGuideNoteId = 1;
inline constexpr qint64 kFirstGuideCardId = 1;
inline constexpr const char* kGuideNoteGuids[] = {"mvGuide001", "mvGuide002", "mvGuide003"};
// Their mod (seconds), older than any change a device makes: a merge keeps what a user did to them on any
// device, and no device's guide, written later or in another language, overwrites another's.
inline constexpr qint64 kGuideRowsMod = 1;

struct GuidePair
{
    QString question;
    QString answer;
};

Json defaultConf();
Json defaultDecks();
Json defaultDconf();
// Chinese for "zh"; for any other code (or none) the installed table's text, English included.
QList<GuidePair> guidePairs(const QString& languageCode);
// The packaged note types as a collection made in `languageCode` stores them: Chinese as packaged; any
// other language with the labels and legends of the templates from the installed table and, but for
// Japanese, the card font in that language's order. Ids, names and field names stay as packaged, since
// templates, imports and other devices refer to them.
Json builtInModels(const Json& packaged, const QString& languageCode);

// Removes "-- … !!" comments, splits at ";", skips blank pieces and runs the rest in order; the first
// failing statement fails the whole script.
Expected<void> runSchemaScript(DbService& db, const QString& script);

// A packaged text (":/assets/..."); a missing resource is an error.
Expected<QString> loadAsset(const QString& resourcePath);

// A fresh note guid: 64 random bits written as 10 characters.
QString newGuid();

Expected<void> create(DbService& db, const CollectionEnvironment& env);

} // namespace FirstRows
