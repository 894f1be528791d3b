#pragma once

#include <QString>

class Clock;

// The choices of the card search's filter funnel, one stored value per group (0: nothing chosen), and
// the condition over the columns of `cards` they stand for.
struct CardFilter
{
    int createTimeIndex = 0; // 1 last month, 2 last half year, 3 last year (card creation)
    int forgetIndex = 0;     // 1 at most 3 lapses, 2 more than 3
    int graspIndex = 0;      // 1 not studied, 2 learning, 3 mastered
    int studyTimeIndex = 0;  // 1 last week, 2 last month, 3 last half year (card change)
    int flagIndex = 0;       // 1 no flag, 2 to 5 the flags 1 to 4
    int answerIndex = 0;     // 1 to 4: answered with that ease at least once
    int collectIndex = 0;    // 1 not a favourite, 2 a favourite

    // A tap on the option `value` of a group that holds `current`: a second tap clears the group.
    static int toggled(int current, int value) { return current == value ? 0 : value; }
    bool isEmpty() const;

    // The fragments of the chosen options joined by " and ", times counted back from `clock`'s now;
    // empty when nothing is chosen. Numbers and fixed text only.
    QString condition(const Clock& clock) const;
};
