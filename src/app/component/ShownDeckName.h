#pragma once

#include <QString>

// A deck's name as every screen shows it, over the open collection's decks: the first deck's stored
// "Default" in the interface language (and as the first part of its sub-decks' names), every other name as
// the user gave it.
QString shownDeckName(const QString& fullName);
// The last "::" part of the shown name.
QString shownDeckLastPart(const QString& fullName);
