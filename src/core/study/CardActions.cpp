/*
 * Wraps single-card operations for the screens: the id goes in as a list of one, and the Result
 * comes back as an Outcome with a fixed text.
 */
#include "CardActions.h"

#include "CardOperations.h"

namespace CardActions {
namespace {

Outcome outcomeOf(const Result& done, const char* message)
{
    // The success text is filled in even after a failure, so callers must look at ok and changed
    // before showing it.
    return {.ok = done.ok(), .changed = CardOperations::changedAny(done), .message = QString::fromUtf8(message)};
}

} // namespace

Outcome suspend(CardOperations& cards, qint64 id)
{
    return outcomeOf(cards.suspend({id}), "暂停成功");
}

Outcome resume(CardOperations& cards, qint64 id)
{
    return outcomeOf(cards.resume({id}), "恢复成功");
}

Outcome resetToNew(CardOperations& cards, qint64 id)
{
    return outcomeOf(cards.resetToNew({id}), "重置成功");
}

Outcome remove(CardOperations& cards, qint64 id)
{
    return outcomeOf(cards.deleteCards({id}), "删除成功");
}

} // namespace CardActions
