/*
 * Resolves deck names through the app's ColRowOwner, and returns the full name unchanged while
 * there is no app or owner.
 */
#include "ShownDeckName.h"

#include "App.h"
#include "service/DeckEntries.h"

QString shownDeckName(const QString& fullName)
{
    const ColRowOwner* owner = App::exists() ? App::app().colRowOwner() : nullptr;
    return owner ? DeckEntries::shownName(*owner, fullName) : fullName;
}

QString shownDeckLastPart(const QString& fullName)
{
    return shownDeckName(fullName).section(QStringLiteral("::"), -1);
}
