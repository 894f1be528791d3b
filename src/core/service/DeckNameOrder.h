#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The order of deck names: level by level ("::"), Chinese numerals read as numbers, digit runs
// compared by value, and a deck directly before its own descendants.
namespace DeckNameOrder {

int compareDecks(const QString& a, const QString& b);
// The name split into levels with Chinese numerals rewritten: sorting many names compares these
// keys instead of rewriting each name at every comparison.
QStringList sortKey(const QString& name);
int compareKeys(const QStringList& a, const QStringList& b);
// Ids by their names' keys, in name order; equal names keep the order they came in.
using KeyedIds = std::vector<std::pair<QStringList, qint64>>;
QList<qint64> idsInKeyOrder(KeyedIds& keyed);
// Natural order over UTF-16 code units: digit runs compare by value.
int compareNatural(const QString& a, const QString& b);
// For a name stored in plain ASCII, bytes whose plain order is compareKeys(sortKey(name), ...)'s: levels
// and digit runs written so that one byte comparison decides as the keys do. None for any other name.
std::optional<std::string> asciiSortKey(std::string_view name);
// The same key added to the end of `key`; false (with part of it added) for any other name.
bool appendAsciiSortKey(std::string_view name, std::string& key);
// Every run of Chinese numerals (with an optional 第 before it) rewritten in decimal digits.
QString chineseNumberToArabic(const QString& text);
qint64 parseChineseNumber(const QString& run);

// True when `name` is `root` or lies below it ("A::B" is below "A"; "AB" is not).
bool inSubtree(const QString& name, const QString& root);
// The same test on names as stored (UTF-8), for scans over every deck entry.
bool inSubtree(std::string_view name, std::string_view root);
int levelCount(const QString& name);

} // namespace DeckNameOrder
