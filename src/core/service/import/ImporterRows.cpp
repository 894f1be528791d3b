/*
 * Builds note field text from imported values and creates the fallback deck, re-reading its stored
 * entry by the id in the reply.
 */
#include "ImporterRows.h"

#include "service/DecksService.h"

namespace ImporterRows {

QString paragraphForm(const QString& value)
{
    QString out;
    for (const QString& piece : value.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out += QStringLiteral("<p>") + piece + QStringLiteral("</p>");
    return out;
}

// For example "", "a", "", "b" gives flds "a", two 0x1F separators, then "b", with sfld "a";
// values that are all empty leave both empty.
Fields join(const QStringList& values)
{
    Fields fields;
    for (const QString& value : values) {
        if (fields.flds.isEmpty())
            fields.flds = value;
        else
            fields.flds += QChar(0x1F) + value;
        if (fields.sfld.isEmpty()) fields.sfld = value;
    }
    return fields;
}

Expected<Json> fallbackDeck(DecksService& decks, const QString& name, const Clock& clock)
{
    Result made = decks.createDecks(name, QString());
    // Whatever the reason for the first refusal, there is one retry: at 1700000000123 ms the name
    // gets 1700000000 appended.
    if (!made.ok()) made = decks.createDecks(name + QString::number(clock.nowMilliseconds() / 1000), QString());
    if (!made.ok()) return Error{1, made.message()};
    // The entry as stored, not the variant copy of the reply, so its ids stay exact.
    const qint64 id = made.data().value_or(QVariantMap()).value(QStringLiteral("id")).toLongLong();
    auto entry = decks.reDeckMap(id);
    if (!entry) return entry.error();
    if (!*entry) return Error{1, QStringLiteral("the new deck is missing")};
    return **entry;
}

} // namespace ImporterRows
