#pragma once

#include <QStringList>

// What every card listing shares, so the directory tab and the card search sort and stop alike.
namespace CardListOrder {

// Each statement of a review-log listing stops here.
inline constexpr int kStudyRecordCap = 10000;

// The due order in blocks: learning (queue 3, learning by days, with it), review, new, then every other
// queue (suspended, buried), so that the due order lists the same cards as every other order. Each is
// a condition on the bare `queue` column; a joined statement puts "cards." in front.
inline const QStringList kDueBlocks = {QStringLiteral("queue in (1,3)"), QStringLiteral("queue = 2"),
                                       QStringLiteral("queue = 0"), QStringLiteral("queue not in (0,1,2,3)")};

} // namespace CardListOrder
