#pragma once

#include "common/Json.h"

#include <QtGlobal>

#include <string>
#include <utility>
#include <vector>

// What one sync carried in one direction: the (id, mod) pairs of the rows and document entries it
// wrote or sent, and the ids it deleted. The records of a committed sync are folded from these, never
// copied from the live tables, so that a write landing meanwhile still differs at the next sync.
struct SyncManifest
{
    struct Rows
    {
        std::vector<std::pair<qint64, Json>> written;
        std::vector<qint64> deleted;
    };
    struct Entries
    {
        Json mods = Json::object(); // id as text → mod
        std::vector<std::string> deleted;
    };

    // The records of documents and remarks start empty instead of from the last sync's (the whole
    // collection was uploaded, or the server's copy replaced the local one).
    bool freshEntries = false;
    // The shadow tables start empty (the whole collection was uploaded: it is the new base).
    bool freshShadows = false;

    Rows cards, notes, remarks, revlog;
    Entries decks, dconf, models;

    // The `conf` document of the col row this direction carried, as the service holds it after the
    // commit when it came from there; null when none was carried or it was no JSON object.
    Json conf;
    // The pulled col row kept local option values that differ from the service's: the collection
    // has changes of its own again.
    bool confKeptLocal = false;
};
