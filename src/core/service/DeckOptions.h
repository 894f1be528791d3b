#pragma once

#include "ColRowOwner.h"
#include "common/Expected.h"
#include "common/Json.h"

#include <QString>

#include <functional>
#include <optional>

// The study options of one deck: its options group in col.dconf (found by the deck's conf) and the
// collection-wide queue order in col.conf. Reads come from the cached col row; every save reads the
// row fresh through the owner and changes only the keys it edits, the group's mod (s) and col.mod (ms),
// so a counter an answer wrote meanwhile is never undone. A deck whose group is missing reads a copy
// of the first group under its conf; the copy is stored with the first save.
class DeckOptions
{
public:
    // Code of the error when a save edits a section ("new", "rev", "lapse") the group lacks.
    static constexpr int kMissingSection = 4101;

    enum Plan { LongTerm = 0, MidTerm = 1, Cram = 2, Custom = 3 };

    // `deckMap` is the deck's entry of col.decks (its id and conf are used).
    DeckOptions(ColRowOwner& owner, const Json& deckMap);

    // From the cached row (the row is read when there is no cache yet).
    Expected<void> load();
    // Reads the row from the database first.
    Expected<void> refresh();

    qint64 deckId() const { return m_deckId; }
    // The group as read (a stand-in copy while the stored one is missing).
    const Json& group() const { return m_group; }
    // A section of the group, null when the group lacks it.
    Json section(const char* name) const;
    const Json& collectionConf() const { return m_colConf; }
    bool groupMissing() const { return m_groupMissing; }

    // perDay of new and of rev both 0.
    bool paused() const;
    static Plan detectPlan(const Json& group);
    Plan plan() const { return detectPlan(m_group); }

    // Edits the fresh group (its sections are the stored ones) in one write of col.
    using GroupEdit = std::function<Expected<void>(Json& group)>;
    Expected<void> save(const GroupEdit& edit);
    // The same, and then every deck of the subtree (by name) takes the group's whole new and rev maps.
    Expected<void> saveAcrossSubtree(const GroupEdit& edit);
    // One key of one section; the section must be there.
    Expected<void> setValue(const char* section, const char* key, Json value);

    // Study plan presets: the steps, the easy interval (only in an ints list longer than one), ivlFct and
    // maxIvl; everything else stays.
    Expected<void> applyPlan(int plan);
    // Daily limit of new cards (type 0) or reviews (type 1), copied with the whole maps to the subtree.
    Expected<void> setDailyLimit(int type, qint64 perDay);
    // Pause: 0 and 0; resume: 20 and 200; across the subtree.
    Expected<void> setPaused(bool paused);
    // The collection's queue order (col.conf newSpread).
    Expected<void> setNewSpread(int spread);

    // A whole decimal number with an optional sign; surrounding white space is ignored.
    static std::optional<qint64> wholeNumber(const QString& text);

private:
    Expected<void> write(const GroupEdit& edit, bool subtree);
    Expected<void> readFrom(const Row& row);

    ColRowOwner& m_owner;
    qint64 m_deckId = 0;
    Json m_conf;
    Json m_group = Json::object();
    Json m_colConf = Json::object();
    bool m_groupMissing = false;
};
