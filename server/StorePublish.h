#pragma once

#include "ServiceDispatcher.h"
#include "common/Json.h"

#include <cstdint>
#include <map>
#include <string>

// Publishing a deck: a creator's uploaded package becomes a listed resource once the service's own checks
// (the application's package reader, the form's fields) pass; that check is the store's review.
namespace StorePublish {

void addRoutes(ServiceDispatcher& dispatcher);

// The catalogue tree of a package's decks ({name, number, children}): the deck whose name is a "::"-prefix
// of every other one is the root, else a root named `title` holds the top decks. An empty "Default" is
// left out; each node counts the cards of its subtree. `cardsByDeck` is keyed by full deck name.
Json catalogueTree(const std::map<std::string, int64_t>& cardsByDeck, const std::string& title);
// A size as the store shows it: "512B", "12.50K", "2.35M".
std::string sizeText(int64_t bytes);

} // namespace StorePublish
