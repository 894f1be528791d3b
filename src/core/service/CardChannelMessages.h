#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The messages that card pages send through their script channels. Pages are untrusted, so every
// payload is checked before anything acts on it: its type, a JSON object where one is expected, card
// ids made of digits, and media names that stay inside the user files folder. A payload that fails
// gives nothing, and the call does nothing.
namespace CardChannelMessages {

inline constexpr const char* kAlert = "AlertChannel";
inline constexpr const char* kPlayWord = "QZPlayWordChannel";
inline constexpr const char* kCheckWord = "QZCheckWordChannel";
inline constexpr const char* kImage = "ImageChannel";
inline constexpr const char* kCard = "QZCardChannel";

// The channel names, as the page sees them.
const QStringList& names();

// Caps on what one message may carry.
inline constexpr qsizetype kMaxTextLength = 64 * 1024;
inline constexpr qsizetype kMaxListLength = 10000;

struct ImageClick
{
    // In page order: absolute paths of media files lying flat in the user files folder, or http(s)
    // addresses.
    QStringList all;
    QString current;
};

struct CardLink
{
    qint64 cardId = 0;
    QList<qint64> allIds;
};

// AlertChannel: any text.
std::optional<QString> alertText(const QVariant& payload);
// QZPlayWordChannel: {"playWordId": text}; QZCheckWordChannel: {"wordId": text}. Blank words give nothing.
std::optional<QString> playWord(const QVariant& payload);
std::optional<QString> checkWord(const QVariant& payload);
// ImageChannel: {"all": [media names], "current": media name}; names may be percent-encoded, as pages
// write them in `src`; a name may also be an http(s) address.
std::optional<ImageClick> imageClick(const QVariant& payload, const QString& userFolder);
// QZCardChannel: {"card_Id": id, "all_Id": [ids]}; an id is a decimal text or a whole number, and ids
// of the list that are not are left out.
std::optional<CardLink> cardLink(const QVariant& payload);

} // namespace CardChannelMessages
