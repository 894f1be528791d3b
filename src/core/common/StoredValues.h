#pragma once

#include "common/Row.h"

// Numbers stored in the collection and in the settings, named. The integers are the stored format
// and never change.

// cards.queue: which list a card is scheduled in.
enum class CardQueue : int {
    ManuallyBuried = -3,
    SiblingBuried = -2,
    Suspended = -1,
    New = 0,
    Learning = 1, // due is a time in seconds
    Review = 2,   // due is a day number
    DayLearning = 3,
};

// cards.type: how far a card has come.
enum class CardType : int {
    New = 0,
    Learning = 1,
    Review = 2,
    Relearning = 3,
};

// The sixteen study actions that keys, buttons and gamepads are bound to; the number is what a
// binding stores.
enum class StudyAction : int {
    None = 0,
    FlipCard = 1,
    AnswerAgain = 2,
    AnswerHard = 3,
    AnswerGood = 4,
    AnswerEasy = 5,
    SuspendOrResume = 6,
    Undo = 7,
    EditCard = 8,
    DeleteCard = 9,
    ReadAloud = 10,
    ResetToNew = 11,
    ScrollUp = 12,
    ScrollDown = 13,
    MemoryAid = 14,
    RandomCloze = 15,
};

// The engine that speaks a voice; stored with the read-aloud settings.
enum class SpeechEngine : int {
    Http = 1,  // the streaming service's voices
    Cloud = 2, // the cloud voices
};

inline CardQueue queueOf(const Row& card)
{
    return CardQueue(card.value(QStringLiteral("queue")).toInt());
}

inline CardType typeOf(const Row& card)
{
    return CardType(card.value(QStringLiteral("type")).toInt());
}
