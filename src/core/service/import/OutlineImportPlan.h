#pragma once

#include "BatchImportJob.h"
#include "ImporterRows.h"
#include "OpmlOutline.h"
#include "common/Expected.h"

#include <QString>
#include <QStringList>

#include <vector>

// What an outline import makes of a tree, before anything is written: the decks of the levels above the
// card level, named by their "::" path (under the chosen deck when there is one), and the cards of the
// card level and below, each answered by the list of its children.
namespace OutlineImportPlan {

// The notices (untranslated): a plan that cannot be made or a deck name that is taken; the end of a run.
inline constexpr const char* kRefusedText = "制作出错,清检查是否已有相同记忆库";
inline constexpr const char* kSuccessText = "记忆库大纲目录创建成功,请首页查看";
inline constexpr const char* kCardFailedText = "制卡出错";
inline constexpr const char* kProgressText = "批量制卡中";

// Paths reach this many levels below the root; deeper nodes are left out.
inline constexpr int kLevelsBelowRoot = 7;
// Levels below the card level that still make cards of the nodes that have children.
inline constexpr int kDeeperCardLevels = 4;

struct Card
{
    // Index into Plan::decks.
    int deck = -1;
    QString question;
    QString answer;
};

struct Plan
{
    // Full names in the order they are made: each node before its children.
    QStringList decks;
    // Cards of the card level first, then those of each deeper level, each in outline order.
    std::vector<Card> cards;
};

// The plan for the first root of `outline`, under `chosenDeck` (a full deck name, "" for none), with
// cards at path depth `level` (a path's depth counts its "::" parts, the chosen deck's included). An
// empty outline, or a card that would belong to no deck of the run (the chosen deck lies at the card
// level's parent or deeper), refuses the plan.
Expected<Plan> plan(const OpmlOutline::Nodes& outline, const QString& chosenDeck, int level);

// A card's note fields: question and answer as they came, an empty one adding neither a separator nor
// a field; the sort field is the first non-empty one.
ImporterRows::Fields cardFields(const QString& question, const QString& answer);

// The batch job's input: the decks made in one write, then the cards; a card that cannot be written
// fails the whole run, so a run writes all of it or nothing.
BatchImportInput input(Plan plan);

} // namespace OutlineImportPlan
