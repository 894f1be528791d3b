/*
 * Parses the payloads of page messages into typed values, or nullopt when a check fails. Every
 * parser starts at the same text check for type and length; all but the alert then go through the
 * JSON object step and pick out their keys. Picture names end in CardFiles::resolve, which decides
 * what may be reached in the user files folder. Nothing here acts on a message; that is left to
 * the caller.
 */
#include "CardChannelMessages.h"

#include "CardFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace CardChannelMessages {
namespace {

// Only a real string passes; other variant types are not converted. The cap counts UTF-16 units
// and applies before any JSON parsing.
std::optional<QString> text(const QVariant& payload)
{
    if (payload.typeId() != QMetaType::QString) return std::nullopt;
    QString value = payload.toString();
    if (value.size() > kMaxTextLength) return std::nullopt;
    return value;
}

std::optional<QJsonObject> object(const QVariant& payload)
{
    const std::optional<QString> json = text(payload);
    if (!json) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

// Trimming serves only the blank test; the word is returned with its outer spaces.
std::optional<QString> word(const QVariant& payload, const char* key)
{
    const std::optional<QJsonObject> message = object(payload);
    if (!message) return std::nullopt;
    const QJsonValue value = message->value(QLatin1String(key));
    if (!value.isString() || value.toString().trimmed().isEmpty()) return std::nullopt;
    return value.toString();
}

// A picture is a bare media name of the user files folder (no sub-folder) or a web address, which
// stays as it is.
std::optional<QString> imageEntry(const QJsonValue& value, const QString& userFolder)
{
    if (!value.isString() || value.toString().size() > kMaxTextLength) return std::nullopt;
    const QString raw = value.toString();
    if (raw.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        raw.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        // Strict mode rejects a malformed address where the default mode would try to correct it.
        const QUrl url(raw, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
        return raw;
    }
    const QString name = QUrl::fromPercentEncoding(raw.toUtf8());
    // Tested after decoding, so "%2F" is caught as well. resolve alone would let "HTML/..."
    // through, which is no picture name.
    if (name.contains(QLatin1Char('/'))) return std::nullopt;
    return CardFiles::resolve(userFolder, name);
}

std::optional<qint64> cardId(const QJsonValue& value)
{
    if (value.isString()) {
        const QString digits = value.toString();
        // Any 18 digits fit in a qint64, whose maximum has 19, so toLongLong cannot overflow.
        if (digits.isEmpty() || digits.size() > 18) return std::nullopt;
        for (const QChar c : digits) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        }
        return digits.toLongLong();
    }
    // A number must be whole and exact in a double.
    if (value.isDouble()) {
        // Up to 2^53 a double holds every whole number exactly. The range tests come before the
        // cast, as converting a value outside qint64 is undefined; 12.5 fails the last comparison.
        const double number = value.toDouble();
        if (number >= 0 && number <= 9007199254740992.0 && number == double(qint64(number))) return qint64(number);
    }
    return std::nullopt;
}

} // namespace

const QStringList& names()
{
    static const QStringList all = {QLatin1String(kAlert), QLatin1String(kPlayWord), QLatin1String(kCheckWord),
                                    QLatin1String(kImage), QLatin1String(kCard)};
    return all;
}

std::optional<QString> alertText(const QVariant& payload)
{
    return text(payload);
}

std::optional<QString> playWord(const QVariant& payload)
{
    return word(payload, "playWordId");
}

std::optional<QString> checkWord(const QVariant& payload)
{
    return word(payload, "wordId");
}

// One bad entry refuses the whole message, unlike the id list of cardLink. `current` is checked on
// its own and need not occur in `all`.
std::optional<ImageClick> imageClick(const QVariant& payload, const QString& userFolder)
{
    const std::optional<QJsonObject> message = object(payload);
    if (!message) return std::nullopt;
    const QJsonValue all = message->value(QLatin1String("all"));
    if (!all.isArray() || all.toArray().size() > kMaxListLength) return std::nullopt;
    ImageClick click;
    for (const QJsonValue& name : all.toArray()) {
        const std::optional<QString> path = imageEntry(name, userFolder);
        if (!path) return std::nullopt;
        click.all.append(*path);
    }
    const std::optional<QString> current = imageEntry(message->value(QLatin1String("current")), userFolder);
    if (!current) return std::nullopt;
    click.current = *current;
    return click;
}

// The clicked id and the array must both be valid; a missing "all_Id" is not an array and refuses
// the message. An empty array is accepted.
std::optional<CardLink> cardLink(const QVariant& payload)
{
    const std::optional<QJsonObject> message = object(payload);
    if (!message) return std::nullopt;
    const std::optional<qint64> id = cardId(message->value(QLatin1String("card_Id")));
    const QJsonValue all = message->value(QLatin1String("all_Id"));
    if (!id || !all.isArray() || all.toArray().size() > kMaxListLength) return std::nullopt;
    CardLink link{*id, {}};
    // A malformed link elsewhere on the page does not spoil the others.
    for (const QJsonValue& value : all.toArray()) {
        if (const std::optional<qint64> other = cardId(value)) link.allIds.append(*other);
    }
    return link;
}

} // namespace CardChannelMessages
