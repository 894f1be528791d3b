#pragma once

#include "BatchImportJob.h"
#include "ImporterRows.h"
#include "common/Json.h"

#include <QString>
#include <QStringList>

#include <vector>

// Cards from the marked paragraphs of a document page: a paragraph marked as a question starts a
// note, the answer paragraphs after it are its answer, and an answer that lists options A to D with an
// answer line becomes a choice note.
namespace WordCards {

inline constexpr const char* kQuestionColor = "rgb(226, 255, 178)";
inline constexpr const char* kAnswerColor = "rgb(255, 205, 77)";
// What precedes it in an item key is the page's own prefix, not card text.
inline constexpr const char* kNoteMarker = "<morvanenote>";

// The notices (untranslated).
inline constexpr const char* kNothingSelectedText = "请点击内容";
inline constexpr const char* kSuccessText = "批量制卡成功！请在首页刷新查看～";
inline constexpr const char* kFailedText = "制卡出错";

inline constexpr qint64 kBasicModelId = 1000000000000LL;
inline constexpr qint64 kChoiceModelId = 1000000000001LL;

struct Pair
{
    QString question;
    QString answer;
};

// The item's card text: the key after the marker, or its pictures, or its list entries.
QString cardText(const QString& key, const Json& item);

// The question-and-answer pairs of the selected items (keys into `items`), in document order ("index",
// 0 when missing; the sort is stable). Items of another colour are skipped. Empty when no selected item
// is a question or an answer.
std::vector<Pair> pairs(const QStringList& selected, const Json& items);

struct Note
{
    qint64 modelId = kBasicModelId;
    ImporterRows::Fields fields;
};

// One pair's note: a choice note when the answer lists A. to D., else question and answer. A pair with
// nothing in it gives empty fields (no note).
Note noteFor(const Pair& pair);

// The batch job's input: every pair into `deckId`; a pair that cannot be written fails the whole run.
BatchImportInput input(std::vector<Pair> pairs, qint64 deckId);

} // namespace WordCards
