// The home list's figures against a plain reading of the stored documents and cards: every top deck's
// subtree found by its name, each deck's own group deciding whether its new cards and reviews count today,
// and the top deck's group and day counters bounding them. Flat and nested decks, each deck with its own
// options group or all of them sharing one.

#include "HomeFixture.h"
#include "page/home/Morvane_HomeWidgetState.h"
#include "service/DeckEntries.h"

#include <QHash>

#include <algorithm>

namespace {

struct FiguresCase
{
    const char* name;
    bool nested;
    bool sharedGroups;
};

void PrintTo(const FiguresCase& c, std::ostream* os)
{
    *os << c.name;
}

struct Figures
{
    qint64 total = 0;
    qint64 learned = 0;
    qint64 todayNew = 0;
    qint64 todayReview = 0;
    bool operator==(const Figures&) const = default;
};

void PrintTo(const Figures& f, std::ostream* os)
{
    *os << "{total " << f.total << ", learned " << f.learned << ", new " << f.todayNew << ", review " << f.todayReview
        << "}";
}

class HomeDeckFigures : public HomeFixture, public testing::WithParamInterface<FiguresCase>
{
protected:
    // Decks of both kinds of limits: a group that takes no new cards, one that takes no reviews, small daily
    // limits partly used today, and cards of every queue, some reviews due later.
    void makeCollection()
    {
        const QStringList names =
            GetParam().nested
                ? QStringList{"Lang", "Lang::Verbs", "Lang::Verbs::Irregular", "Lang::Nouns", "Sci", "Sci::Bio", "Art"}
                : QStringList{"Lang", "Verbs", "Irregular", "Nouns", "Sci", "Bio", "Art"};
        QList<qint64> ids;
        for (const QString& name : names)
            ids.append(addDeck(name));
        editDocument("decks", [&](Json& decks) {
            for (auto& [key, entry] : decks.items()) {
                if (GetParam().sharedGroups) entry["conf"] = 1;
                if (entry["name"] == "Lang") entry["newToday"] = Json::array({0, 1});
                if (entry["name"] == "Sci") entry["revToday"] = Json::array({0, 2});
            }
        });
        editDocument("dconf", [&](Json& dconf) {
            for (auto& [key, group] : dconf.items()) {
                group["new"]["perDay"] = 4;
                group["rev"]["perDay"] = 5;
            }
            if (GetParam().sharedGroups) return;
            // The own groups of the second and fourth decks: no new cards, no reviews.
            dconf[std::to_string(ids[1])]["new"]["perDay"] = 0;
            dconf[std::to_string(ids[3])]["rev"]["perDay"] = 0;
        });
        int n = 0;
        for (qint64 did : ids) {
            const int extra = ++n % 3;
            for (int i = 0; i < 2 + extra; ++i)
                addCard({.did = did, .queue = 0});
            for (int i = 0; i < 1 + extra; ++i)
                addCard({.did = did, .queue = 2, .type = 2, .due = 0, .ivl = 12});
            addCard({.did = did, .queue = 2, .type = 2, .due = 9, .ivl = 3});
            addCard({.did = did, .queue = 1, .type = 1, .due = nowSeconds() + 60});
            addCard({.did = did, .queue = -1, .type = 2, .due = 0, .ivl = 20});
        }
        addCard({.did = 1, .queue = 0});
    }

    // The plain reading: the stored documents decoded afresh, the cards counted by SQL per deck.
    QHash<qint64, Figures> expected()
    {
        const Json decksDoc = decksDocument();
        const Json dconf = dconfDocument();
        auto count = [&](qint64 did, const QString& where) {
            return db
                ->rawQuery(QStringLiteral("SELECT count(*) AS n FROM cards WHERE did = ? AND %1").arg(where), {did})
                ->first()
                .value("n")
                .toLongLong();
        };
        auto perDay = [&](const Json& entry, const char* kind) {
            return dconf[DeckEntries::groupKey(entry["conf"])][kind]["perDay"].get<qint64>();
        };
        auto doneToday = [](const Json& entry, const char* counter) {
            return entry[counter][0] == 0 ? entry[counter][1].get<qint64>() : 0;
        };
        QHash<qint64, Figures> out;
        for (const auto& [key, top] : decksDoc.items()) {
            const std::string topName = top["name"];
            if (topName.find("::") != std::string::npos) continue;
            Figures f;
            qint64 newCards = 0;
            qint64 dueReviews = 0;
            for (const auto& [k, entry] : decksDoc.items()) {
                const std::string name = entry["name"];
                if (name != topName && name.rfind(topName + "::", 0) != 0) continue;
                const qint64 did = entry["id"];
                f.total += count(did, "1");
                f.learned += count(did, "queue > 0");
                if (perDay(entry, "new") != 0) newCards += count(did, "queue = 0");
                if (perDay(entry, "rev") != 0) dueReviews += count(did, "queue = 2 AND due <= 0");
            }
            f.todayNew = std::min(newCards, std::max<qint64>(0, perDay(top, "new") - doneToday(top, "newToday")));
            f.todayReview = std::min(dueReviews, std::max<qint64>(0, perDay(top, "rev") - doneToday(top, "revToday")));
            out.insert(top["id"].get<qint64>(), f);
        }
        return out;
    }
};

TEST_P(HomeDeckFigures, EveryTopDeckShowsThePlainReadingOfItsSubtree)
{
    makeCollection();
    const QHash<qint64, Figures> plain = expected();
    Morvane_HomeWidgetState state;
    state.loadDecks();
    finishBatches();
    ASSERT_FALSE(state.loading());
    ASSERT_EQ(state.deckCount(), plain.size());
    ASSERT_EQ(state.countedRows(), plain.size());
    qint64 newTotal = 0;
    qint64 reviewTotal = 0;
    for (qsizetype i = 0; i < state.deckCount(); ++i) {
        const DecksModel model = state.deckModelAt(i);
        const qint64 id = DeckEntries::idOf(model.deckMap);
        SCOPED_TRACE(DeckEntries::nameOf(model.deckMap).toStdString());
        ASSERT_EQ(state.deckIdAt(i), id);
        ASSERT_TRUE(plain.contains(id));
        EXPECT_EQ((Figures{model.totalCount, model.totalLearned, model.todayNwCount, model.todayRevCout}),
                  plain.value(id));
        newTotal += plain.value(id).todayNew;
        reviewTotal += plain.value(id).todayReview;
    }
    EXPECT_EQ(state.todayNewTotal(), newTotal);
    EXPECT_EQ(state.todayReviewTotal(), reviewTotal);
}

INSTANTIATE_TEST_SUITE_P(Cases, HomeDeckFigures,
                         testing::Values(FiguresCase{"FlatOwnGroups", false, false},
                                         FiguresCase{"FlatSharedGroup", false, true},
                                         FiguresCase{"NestedOwnGroups", true, false},
                                         FiguresCase{"NestedSharedGroup", true, true}),
                         [](const testing::TestParamInfo<FiguresCase>& info) { return info.param.name; });

} // namespace
