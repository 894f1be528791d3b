#pragma once

#include "common/Json.h"

class ColRowOwner;
class DbService;

// The "terminal_decks" a sync sends: every deck of the col row with its card count, by id.
namespace SyncTerminalDecks {

// For the verification, each deck's "mod" goes in seconds (a value in milliseconds is divided).
Json build(DbService& db, ColRowOwner& owner, bool forVerification);

} // namespace SyncTerminalDecks
