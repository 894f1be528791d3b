// The card renderer: one rendering in memory, the back-link query, and the whole call the card view makes
// for a card's page data, beside its floor.

#include "BenchSupport.h"

#include "service/CardLinkGraph.h"
#include "service/CardService.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"

#include <QStringList>

#include <vector>

namespace {

// A note type of ten fields whose templates use every kind of tag the renderer knows.
Json tenFieldNoteType()
{
    Json model = {{"id", 1000000000000LL}, {"name", "Bench"}, {"type", 0}};
    model["flds"] = Json::array();
    for (int i = 0; i < 10; ++i)
        model["flds"].push_back({{"name", "F" + std::to_string(i)}, {"ord", i}});
    // Front and back together name all ten fields. The back also pulls in the front through
    // {{FrontSide}}, so the reported length of the back page reflects both templates.
    const std::string qfmt = "<div class=\"word\">{{F0}}</div>\n{{#F1}}<div class=\"reading\">{{F1}}</div>{{/F1}}\n"
                             "<div class=\"cloze\">{{cloze:F2}}</div>\n{{hint:F3}}\n{{type:F4}}\n{{F5}}";
    const std::string afmt = "{{FrontSide}}\n\n<hr id=answer>\n\n<div class=\"answer\">{{F4}}</div>\n"
                             "{{#F6}}<div class=\"note\">{{F6}}</div>{{/F6}}\n{{#F7}}<div>{{text:F7}}</div>{{/F7}}\n"
                             "<div class=\"ex\">{{F8}}</div>{{^F9}}none{{/F9}}{{F9}}\n[sound:answer.mp4]";
    model["tmpls"] = Json::array({{{"name", "Card 1"}, {"ord", 0}, {"qfmt", qfmt}, {"afmt", afmt}}});
    model["css"] = std::string(2000, ' ') + ".card { font-size: 20px; z-index:-1 }";
    return model;
}

// Values stand in field order: the first is F0, the tenth F9. None is empty, so the sections on
// F1, F6 and F7 have content to show, while the inverse section {{^F9}} is meant for an empty
// field.
QStringList tenFieldValues()
{
    const QString sentence =
        QStringLiteral("<div>记忆曲线 shows how memory fades; <b>spaced</b> review keeps it.</div>");
    QStringList values;
    values << QStringLiteral("<b>ephemeral</b>") << QStringLiteral("/ɪˈfem(ə)rəl/")
           << QStringLiteral("Fame is {{c1::ephemeral}}, but {{c2::knowledge}} stays. ") + sentence
           << QStringLiteral("lasting a very short time") << QStringLiteral("短暂的")
           << QStringLiteral("[sound:ephemeral.mp3]<span style=\"z-index:-1\">audio</span>") << sentence.repeated(3)
           << sentence.repeated(2) << QStringLiteral("<ul><li>one</li><li>two</li></ul>") + sentence
           << QStringLiteral("<img src=\"ephemeral.jpg\">");
    return values;
}

// Model, card and note are built once before the loop and no database is opened, so the timing
// covers renderViewCard alone, on the same input each time.
void BM_RenderCard(benchmark::State& state)
{
    const Json model = tenFieldNoteType();
    const Row card{{"id", 1}, {"nid", 1}, {"did", 1}, {"ord", 0}};
    // The character 0x1f separates the fields within flds, so ten values give nine separators. The
    // mid equals the id set in tenFieldNoteType.
    const Row note{{"id", 1},
                   {"mid", 1000000000000LL},
                   {"flds", tenFieldValues().join(QChar(0x1f))},
                   {"tags", QStringLiteral("bench::render")}};
    const ViewCardOptions options{.audioPlayControlEnabled = true};
    qsizetype bytes = 0;
    for (auto _ : state) {
        const Result rendered = CardService::renderViewCard(card, note, model, QStringLiteral("Bench::Big"), options);
        if (!rendered.ok()) {
            state.SkipWithError(qPrintable(rendered.message()));
            break;
        }
        bytes = rendered.data()->value(QStringLiteral("afmt")).toString().size();
        benchmark::DoNotOptimize(bytes);
    }
    // Length in UTF-16 units, not bytes, of the back page from the last iteration.
    state.counters["backPageChars"] = double(bytes);
}
BENCHMARK(BM_RenderCard)->Unit(benchmark::kMicrosecond);

// Cards spread over the collection, so that successive calls do not read the same pages.
std::vector<qint64> sampleCards(DbService& db, size_t count)
{
    std::vector<qint64> all, ids;
    // A failed query leaves the list empty, just as an empty table does; openCardBench then skips
    // the benchmark.
    if (auto rows = db.rawQuery(QStringLiteral("SELECT id FROM cards ORDER BY id")))
        for (const Row& row : *rows)
            all.push_back(row.value(QStringLiteral("id")).toLongLong());
    // Takes evenly spaced positions: for 6400 cards and a count of 64 they are 0, 100, 200 and so
    // on up to 6300. With fewer cards than count, ids repeat: of 10 cards, i = 0 to 6 give
    // position 0 and i = 7 gives 1.
    for (size_t i = 0; i < count && !all.empty(); ++i)
        ids.push_back(all[i * all.size() / count]);
    return ids;
}

// The renderer over the cached collection, with its col row read, and cards to ask it for.
struct CardBench
{
    // Each part is held by pointer, so its address stays the same when the struct is returned by
    // value and references between the parts remain good.
    std::unique_ptr<DbService> db;
    std::unique_ptr<ColRowOwner> owner;
    std::unique_ptr<CardService> service;
    std::vector<qint64> cards;
    size_t next = 0;

    // Wraps round after the last sampled card. The list must not be empty, or the modulo would
    // divide by zero; openCardBench clears db in that case and its callers stop there.
    qint64 nextCard() { return cards[next++ % cards.size()]; }
};

// Callers test only db: when it is null they must return before their loop. The first read of the
// col row happens here, outside the timing.
CardBench openCardBench(benchmark::State& state)
{
    CardBench bench;
    bench.db = openOrSkip(state, benchCollection().path);
    if (!bench.db) return bench;
    bench.owner = std::make_unique<ColRowOwner>(*bench.db);
    bench.service = std::make_unique<CardService>(*bench.owner);
    bench.cards = sampleCards(*bench.db, 64);
    auto row = bench.owner->reload();
    if (!row || bench.cards.empty()) {
        state.SkipWithError(row ? "no cards" : qPrintable(row.error().message));
        bench.db.reset();
    }
    return bench;
}

void BM_BackLinks(benchmark::State& state)
{
    CardBench bench = openCardBench(state);
    if (!bench.db) return;
    qsizetype found = 0;
    for (auto _ : state) {
        auto links = bench.service->backLinkCards(bench.nextCard());
        if (!links) {
            state.SkipWithError(qPrintable(links.error().message));
            break;
        }
        // Overwritten each time, so the counter shows the links of the last card asked for, not a
        // sum over the sample.
        found = links->size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_BackLinks)->Unit(benchmark::kMillisecond);

// The knowledge graph's load over the subtree of the top-level deck with the most cards, without the
// layout.
void BM_CardLinkGraph(benchmark::State& state)
{
    CardBench bench = openCardBench(state);
    if (!bench.db) return;
    // The cached file is shared: read only, never through the tree's repairing reads.
    DecksService decks(*bench.owner);
    const auto document = bench.owner->cachedDocument(QStringLiteral("decks"));
    QString largest;
    // Starting at -1 lets a deck without cards, or one whose count failed and became 0, still be
    // chosen. Only a larger count replaces it, so a tie keeps the earlier deck: counts of 40, 120
    // and 120 choose the second.
    qint64 most = -1;
    // Used when the document could not be read: the loop then runs over no decks, and the check on
    // largest ends the benchmark.
    const Json empty = Json::object();
    const Json& entries = document && *document ? **document : empty;
    for (const auto& [key, top] : entries.items()) {
        if (DeckEntries::nameOf(top).contains(QStringLiteral("::"))) continue;
        const auto ids = decks.getChildrenIdsString(DeckEntries::idOf(top));
        if (!ids) continue;
        const auto count =
            bench.db->rawQuery(QStringLiteral("SELECT count(*) AS n FROM cards WHERE did IN (%1)").arg(*ids));
        const qint64 n = count && !count->isEmpty() ? count->first().value(QStringLiteral("n")).toLongLong() : 0;
        if (n > most) most = n, largest = *ids;
    }
    if (largest.isEmpty()) return state.SkipWithError("no top-level deck");
    qsizetype nodes = 0, edges = 0;
    for (auto _ : state) {
        auto graph = CardLinkGraph::load(*bench.db, largest);
        if (!graph) {
            state.SkipWithError(qPrintable(graph.error().message));
            break;
        }
        nodes = graph->graph.nodes().size();
        edges = graph->graph.edges().size();
        benchmark::DoNotOptimize(nodes);
    }
    // Comes from the query that chose the deck, not from the loaded graph, so it need not equal
    // nodes.
    state.counters["cards"] = double(most);
    state.counters["nodes"] = double(nodes);
    state.counters["edges"] = double(edges);
}
BENCHMARK(BM_CardLinkGraph)->Unit(benchmark::kMillisecond);

void BM_GetViewCard(benchmark::State& state)
{
    CardBench bench = openCardBench(state);
    if (!bench.db) return;
    for (auto _ : state) {
        // Passes default options, while BM_RenderCard turns the audio control on, so the two
        // timings differ in more than the database reads.
        const Result view = bench.service->getViewCard(bench.nextCard(), {});
        if (!view.ok()) {
            state.SkipWithError(qPrintable(view.message()));
            break;
        }
        benchmark::DoNotOptimize(view.data());
    }
}
BENCHMARK(BM_GetViewCard)->Unit(benchmark::kMicrosecond);

// The same cards read raw and rendered, with the note types decoded once.
void BM_Baseline_GetViewCard(benchmark::State& state)
{
    CardBench bench = openCardBench(state);
    if (!bench.db) return;
    BareCardView view(*bench.db);
    if (!view.ready()) return state.SkipWithError("the card reads were not prepared");
    for (auto _ : state) {
        const std::optional<QVariantMap> shown = view.render(bench.nextCard());
        if (!shown) {
            state.SkipWithError("a card was not rendered");
            break;
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_Baseline_GetViewCard)->Unit(benchmark::kMicrosecond);

// What decoding the note types for every card would add; the renderer decodes them once per cached row.
void BM_DecodeModels(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    auto row = db->queryOne(QStringLiteral("col"), QStringLiteral("id = 1"));
    // The query can fail, or succeed and find no row; both end with the same message.
    if (!row || !*row) {
        state.SkipWithError("no col row");
        return;
    }
    size_t noteTypes = 0;
    for (auto _ : state) {
        // Works from the row's text and not through an owner's cached document, so each iteration
        // parses it again.
        auto models = ColRowOwner::decode(**row, QStringLiteral("models"));
        if (!models) {
            state.SkipWithError(qPrintable(models.error().message));
            break;
        }
        noteTypes = models->size();
        benchmark::DoNotOptimize(noteTypes);
    }
    state.counters["noteTypes"] = double(noteTypes);
    state.counters["bytes"] = double((*row)->value(QStringLiteral("models")).toString().toUtf8().size());
}
BENCHMARK(BM_DecodeModels)->Unit(benchmark::kMicrosecond);

} // namespace
