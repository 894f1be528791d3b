/*
 * Turns the first root of an outline into decks and cards, and those into a batch job's input.
 * plan() flattens the tree into "::" paths, and from then on a path's depth and text decide what
 * its node becomes. Cards refer to decks by index, so input() passes the deck list on in the same
 * order.
 */
#include "OutlineImportPlan.h"

#include <QHash>

namespace {

const QString kOutlinePathSeparator = QStringLiteral("::");
constexpr qint64 kOutlineModelId = 1000000000000LL;

struct OutlinePath
{
    QString path;
    int depth = 0;
};

int outlinePathDepth(const QString& path)
{
    // A title holding the separator adds levels: "X::Y" under "R" gives "R::X::Y", depth 3.
    return int(path.split(kOutlinePathSeparator).size());
}

QString lastOutlinePart(const QString& path)
{
    return path.split(kOutlinePathSeparator).constLast();
}

// Each node before its children; the recursion stops `kLevelsBelowRoot` levels below the root.
void collectOutlinePaths(const OpmlOutline::Nodes& nodes, const QString& parent, int below,
                         std::vector<OutlinePath>& out)
{
    for (const OpmlOutline::Node& node : nodes) {
        const QString path = parent + kOutlinePathSeparator + node.title;
        out.push_back({path, outlinePathDepth(path)});
        if (below < OutlineImportPlan::kLevelsBelowRoot) collectOutlinePaths(node.children, path, below + 1, out);
    }
}

Error outlinePlanRefused(const char* why)
{
    return Error{1, QString::fromLatin1(why)};
}

} // namespace

namespace OutlineImportPlan {

Expected<Plan> plan(const OpmlOutline::Nodes& outline, const QString& chosenDeck, int level)
{
    if (outline.empty()) return outlinePlanRefused("empty outline");
    const OpmlOutline::Node& root = outline.front();
    // The chosen deck adds depth but gets no entry of its own: with "D::E" and root "R" the first
    // path is "D::E::R" at depth 3.
    const QString rootPath = chosenDeck.isEmpty() ? root.title : chosenDeck + kOutlinePathSeparator + root.title;
    std::vector<OutlinePath> paths{{rootPath, outlinePathDepth(rootPath)}};
    collectOutlinePaths(root.children, rootPath, 1, paths);

    Plan out;
    QHash<QString, int> deckOfPath;
    // Nodes at the card level or deeper, and those of them by path (several nodes may share one when a
    // title holds "::").
    std::vector<int> cardNodes;
    QHash<QString, QList<int>> cardNodesByPath;
    for (int i = 0; i < int(paths.size()); ++i) {
        const OutlinePath& entry = paths[size_t(i)];
        if (entry.depth < level) {
            // The index is taken before the append, so it is the place this path gets. A repeated
            // path is appended again, but cards point at its first place.
            if (!deckOfPath.contains(entry.path)) deckOfPath.insert(entry.path, int(out.decks.size()));
            out.decks.append(entry.path);
        } else {
            cardNodes.push_back(i);
            cardNodesByPath[entry.path].append(i);
        }
    }

    // A node's children are the card nodes one level deeper whose path begins with its path and "::".
    QHash<int, QList<int>> children;
    for (int child : cardNodes) {
        const OutlinePath& entry = paths[size_t(child)];
        // Tries each prefix that ends before a separator. Stepping by 1 also finds overlapping
        // separators: "A:::B" is tried as "A" and as "A:". Nodes sharing the parent path each get
        // the child.
        for (qsizetype at = entry.path.indexOf(kOutlinePathSeparator); at >= 0;
             at = entry.path.indexOf(kOutlinePathSeparator, at + 1)) {
            for (int parent : cardNodesByPath.value(entry.path.left(at)))
                if (paths[size_t(parent)].depth == entry.depth - 1) children[parent].append(child);
        }
    }

    for (int node : cardNodes) {
        const OutlinePath& entry = paths[size_t(node)];
        if (entry.depth != level) continue;
        QStringList lines;
        // Each line ends in a newline and the join adds another, which leaves a blank line between
        // children. A childless node still makes a card here, with an empty answer.
        for (int child : children.value(node))
            lines.append(QString::number(lines.size() + 1) + QStringLiteral("、") +
                         lastOutlinePart(paths[size_t(child)].path) + QLatin1Char('\n'));
        QStringList parts = entry.path.split(kOutlinePathSeparator);
        parts.removeLast();
        // Only the direct parent path counts: with level 3, a title "X::Y" under "R" needs a deck
        // "R::X", or the whole plan is refused.
        const int deck = deckOfPath.value(parts.join(kOutlinePathSeparator), -1);
        if (deck < 0) return outlinePlanRefused("a card of the card level has no deck of the run");
        out.cards.push_back({deck, lastOutlinePart(entry.path), lines.join(QLatin1Char('\n'))});
    }
    for (int below = 1; below <= kDeeperCardLevels; ++below) {
        for (int node : cardNodes) {
            const OutlinePath& entry = paths[size_t(node)];
            // With level 3 the loop covers depths 4 to 7.
            if (entry.depth != level + below || children.value(node).isEmpty()) continue;
            QStringList lines;
            for (int child : children.value(node))
                lines.append(QString::number(lines.size() + 1) + QStringLiteral("、") +
                             lastOutlinePart(paths[size_t(child)].path));
            // The nearest ancestor that is a deck of the run.
            const QStringList parts = entry.path.split(kOutlinePathSeparator);
            int deck = -1;
            // Drops one part at a time from the end: for "R::A::B::C" with decks "R" and "R::A",
            // "R::A::B" misses and "R::A" ends the loop.
            for (qsizetype keep = parts.size() - 1; keep >= 1 && deck < 0; --keep)
                deck = deckOfPath.value(parts.mid(0, keep).join(kOutlinePathSeparator), -1);
            if (deck < 0) return outlinePlanRefused("a deeper card has no deck of the run");
            out.cards.push_back({deck, lastOutlinePart(entry.path), lines.join(QLatin1Char('\n'))});
        }
    }
    return out;
}

ImporterRows::Fields cardFields(const QString& question, const QString& answer)
{
    ImporterRows::Fields fields;
    for (const QString& value : {question, answer}) {
        if (value.isEmpty()) continue;
        // Empty values were skipped above, so an empty `flds` means nothing is stored yet:
        // question "" with answer "A" gives "A" in both fields.
        if (fields.flds.isEmpty()) {
            fields.flds = value;
            fields.sfld = value;
        } else {
            fields.flds += QChar(0x1F) + value;
        }
    }
    return fields;
}

BatchImportInput input(Plan plan)
{
    BatchImportInput input;
    input.decks = plan.decks;
    input.modelId = kOutlineModelId;
    input.successText = QString::fromUtf8(kSuccessText);
    input.emptyText = input.successText;
    input.refusalText = QString::fromUtf8(kRefusedText);
    input.failureText = QString::fromUtf8(kCardFailedText);
    input.failedItemFailsRun = true;
    // The items are built when this is called, from cards the closure owns.
    input.items = [cards = std::move(plan.cards)] {
        std::vector<BatchImportItem> items;
        items.reserve(cards.size());
        for (const Card& card : cards) {
            BatchImportItem item;
            item.deck = card.deck;
            // Holds its own texts, so an item can outlive `cards`; both arguments are ignored.
            item.fields = [question = card.question, answer = card.answer](const QStringList&, qint64) {
                return cardFields(question, answer);
            };
            items.push_back(std::move(item));
        }
        return items;
    };
    return input;
}

} // namespace OutlineImportPlan
