#pragma once

#include "common/Json.h"

#include <QList>
#include <QString>

// What the card page sends to the chat service and reads back from it.
namespace AiCardText {

struct Pair
{
    QString question;
    QString answer;
    bool operator==(const Pair&) const = default;
};

// The fixed request that precedes a section: the Chinese one for "zh", the English one otherwise.
QString promptPrefix(const QString& languageCode);
bool isChinesePrompt(const QString& languageCode);

// Every `choices[i].message.content` of a chat reply, joined in order.
QString replyText(const Json& reply);

// The question and answer pairs of a reply, in text order. The English prompt also accepts the
// "Question:" and "Answer:" markers it asks for; the Chinese prompt only its own.
QList<Pair> parsePairs(const QString& text, bool chinesePrompt);

} // namespace AiCardText
