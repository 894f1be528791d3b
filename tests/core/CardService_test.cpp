// Rendering cards read from a collection: failures, decks, links and the built-in note types.

#include "CardRows.h"
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "common/Translate.h"
#include "service/CardService.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Tests share one service built over the fixture's collection. The helpers write rows straight
// into the database without checking that the ids they point at exist, so a test can leave any
// link of card, note, note type and deck dangling.
class ViewCard : public CollectionFixture
{
protected:
    void SetUp() override
    {
        // The base set-up must come first, because the service is constructed from the owner that
        // it provides.
        CollectionFixture::SetUp();
        service = std::make_unique<CardService>(*owner);
    }
    void TearDown() override
    {
        // The service goes before the base tears down, since it was built on the owner and must
        // not outlive it.
        service.reset();
        CollectionFixture::TearDown();
    }

    // An id of 0 means the next free one; a given id is used as it is and does not move the
    // counter. A failed insert is recorded but the id still comes back, so the test runs on.
    qint64 addNoteOf(qint64 mid, const QStringList& values, qint64 id = 0)
    {
        id = id ? id : nextId++;
        auto inserted = db->insert("notes", CardRows::newNoteRow(id, mid, values, u("a::b")));
        EXPECT_TRUE(inserted.ok()) << inserted.error().message.toStdString();
        return id;
    }

    // Neither the note nor the deck has to exist. Cards and notes draw from the same counter, so
    // generated ids never coincide between the two tables.
    qint64 addCardOf(qint64 nid, int ord = 0, qint64 did = 1, qint64 id = 0)
    {
        id = id ? id : nextId++;
        auto inserted = db->insert("cards", CardRows::newCardRow(id, nid, did, ord));
        EXPECT_TRUE(inserted.ok()) << inserted.error().message.toStdString();
        return id;
    }

    void putNoteType(const Json& model)
    {
        // The document is keyed by the note type's id in decimal, so a second model with the same
        // id replaces the first.
        editDocument("models", [&](Json& models) { models[std::to_string(model["id"].get<qint64>())] = model; });
    }

    // A failed render fails the test and yields an empty map; later lookups then compare against
    // empty strings instead of reading a missing value.
    QVariantMap view(qint64 cardId, const ViewCardOptions& options = {})
    {
        const Result result = service->getViewCard(cardId, options);
        EXPECT_TRUE(result.ok()) << result.message().toStdString();
        return result.data().value_or(QVariantMap());
    }

    std::unique_ptr<CardService> service;
    qint64 nextId = 1800000000000LL;
};

// Note types that the fixture's collection already holds. Tests here use them without installing
// them first.
constexpr qint64 kBasic = 1000000000000LL;
constexpr qint64 kCloze = 1000000000002LL;

TEST_F(ViewCard, FailuresSayWhatIsMissing)
{
    Json empty = CardRows::noteType(0, {u("Front")}, {});
    // The helper's own id is 1700000000000, which another test relies on, so this type without
    // templates takes the following number.
    empty["id"] = 1700000000001LL;
    putNoteType(empty);
    struct FailureCase
    {
        const char* name;
        qint64 cardId;
        const char* message;
        bool modelMissing;
    };
    // The rows break the chain one step further each time: no card, then a card whose note 777 is
    // absent, then a note of unknown type 31337, then a type with no templates. The last two share
    // a message, and modelMissing alone tells them apart.
    const std::vector<FailureCase> rows = {
        {"noCard", 424242, "卡片不存在", false},
        {"noNote", addCardOf(777), "找不到笔记", false},
        {"noNoteType", addCardOf(addNoteOf(31337, {u("f")})), "找不到模版", true},
        {"noTemplates", addCardOf(addNoteOf(1700000000001LL, {u("f")})), "找不到模版", false},
    };
    for (const FailureCase& c : rows) {
        SCOPED_TRACE(c.name);
        const Result result = service->getViewCard(c.cardId, {});
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.message(), u(c.message));
        EXPECT_FALSE(result.data().has_value());
        // The flag must be read right after its own call, because it describes the latest card: it
        // is true for noNoteType and false again for the row that follows.
        EXPECT_EQ(service->modelMissing(), c.modelMissing);
    }
    // The notice is the interface table's text; with no table installed, the Chinese screen's text.
    EXPECT_EQ(CardService::missingModelNotice(), u("丢失模版"));
    EXPECT_EQ(CardService::missingNoteNotice(), u("这张卡片的笔记已丢失"));

    view(addCardOf(addNoteOf(kBasic, {u("q"), u("a")})));
    EXPECT_FALSE(service->modelMissing()) << "a later card that renders clears the flag";
}

TEST_F(ViewCard, DeckNamesComeFromTheCachedTreeAndAMissingDeckLeavesThemEmpty)
{
    // The bars keep the three names apart, so an empty one shows as a gap in the expected text.
    putNoteType(CardRows::noteType(0, {u("Front"), u("Back")}, {{u("[{{Deck}}|{{Subdeck}}|{{Card}}]"), QString()}}));
    const qint64 deck = addDeck(u("Lang::Japanese"));
    // More values than fields, as notes moved between note types hold.
    const qint64 nid = addNoteOf(1700000000000LL, {u("f"), u("b"), u("extra"), u("more")});
    // Deck is the full path, Lang::Japanese, while Subdeck is its last part, Japanese.
    EXPECT_EQ(view(addCardOf(nid, 0, deck)).value("qfmt").toString(),
              u("<div id=\"front\">[Lang::Japanese|Japanese|Card 1]</div>"));
    // No deck has id 99999. The card still renders, with both deck names empty and the template
    // name intact.
    EXPECT_EQ(view(addCardOf(nid, 0, 99999)).value("qfmt").toString(), u("<div id=\"front\">[||Card 1]</div>"));

    // Clearing drops what was held in memory, so the next render has to find the deck names afresh
    // and give the same text.
    owner->clear(); // as after the collection file was replaced
    EXPECT_EQ(view(addCardOf(nid, 0, deck)).value("qfmt").toString(),
              u("<div id=\"front\">[Lang::Japanese|Japanese|Card 1]</div>"));
}

QString link(qint64 cardId)
{
    return QStringLiteral("<span class=\"qz-card\" data-card-id=\"%1\" contenteditable=\"false\">@title</span>")
        .arg(cardId);
}

TEST_F(ViewCard, BackLinksAreTheCardsOfNotesThatLinkToTheCard)
{
    // A short id, so that longer numbers can contain it: 10012 begins with 1001 and 21001 ends
    // with it.
    const qint64 target = 1001;
    const qint64 own = addNoteOf(kBasic, {u("self ") + link(target), u("a")});
    addCardOf(own, 0, 1, target);
    const qint64 linking = addNoteOf(kBasic, {u("q"), u("see ") + link(target)});
    // The link sits in the note, so both of its cards count as linking, whichever side shows the
    // field.
    const qint64 linkingA = addCardOf(linking, 0);
    const qint64 linkingB = addCardOf(linking, 1);
    // The attributes stand in the opposite order here, and the link must still be found.
    const qint64 reordered = addCardOf(addNoteOf(
        kBasic, {QStringLiteral("<span data-card-id=\"%1\" class=\"qz-card\">@t</span>").arg(target), u("a")}));
    addCardOf(addNoteOf(kBasic, {u("1001 apples"), u("id=1001")}));           // the digits alone
    addCardOf(addNoteOf(kBasic, {link(10012), u("data-card-id=\"21001\"")})); // longer ids

    auto found = service->backLinkCards(target);
    ASSERT_TRUE(found.ok());
    QSet<qint64> ids;
    for (const Row& row : *found) {
        ids.insert(row.value("id").toLongLong());
        EXPECT_TRUE(row.contains("data")) << "whole cards rows";
    }
    // Comparing sets leaves the order open. The target is among its own back links because its
    // note links to itself.
    EXPECT_EQ(ids, (QSet<qint64>{target, linkingA, linkingB, reordered}));
    // This list runs the other way: it holds the one card that the target's own note links to, not
    // the four that link to it.
    EXPECT_EQ(view(target).value("atCardsList").toStringList(), QStringList{u("1001")});

    // The linking card points at the target but nothing points at it, so the result is an empty
    // list and not an error.
    auto direct = service->backLinkCards(linkingA);
    ASSERT_TRUE(direct.ok());
    EXPECT_TRUE(direct->isEmpty());
}

// The field names a template shows: plain, prefixed and conditional tags.
QSet<QString> namedFields(const QString& tmpl)
{
    // An optional mark and one optional prefix are skipped and outer blanks trimmed, so both
    // {{#Extra}} and {{hint:Extra}} give Extra. With two prefixes, {{text:cloze:Text}} gives
    // cloze:Text.
    static const QRegularExpression tag(u("\\{\\{[#^/]?\\s*(?:[^}:]*:)?([^}]+?)\\s*\\}\\}"));
    QSet<QString> names;
    for (const QRegularExpressionMatch& m : tag.globalMatch(tmpl))
        names.insert(m.captured(1));
    return names;
}

TEST_F(ViewCard, NoteCountsByTypeCountEachTypesNotes)
{
    // Counts are compared as differences, so notes already in the collection do not matter. Types
    // 42 and 43 need not exist, as only the notes' type ids are counted.
    auto before = CardService::noteCountsByType(*db);
    ASSERT_TRUE(before.ok());
    addNoteOf(42, {u("a")});
    addNoteOf(42, {u("b")});
    addNoteOf(43, {u("c")});
    auto after = CardService::noteCountsByType(*db);
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(after->value(42) - before->value(42), 2);
    EXPECT_EQ(after->value(43) - before->value(43), 1);
    // A type without notes has no entry at all, rather than a zero.
    EXPECT_FALSE(after->contains(44));
}

TEST_F(ViewCard, BuiltInNoteTypesShowEveryFieldOnTheSideThatNamesIt)
{
    auto models = owner->cachedDocument("models");
    ASSERT_TRUE(models.ok());
    int checked = 0;
    for (const auto& [key, model] : (*models)->items()) {
        // Cloze types are left out: their cards cover or blank part of the fields, so plain
        // containment would not hold.
        if (model["type"] != 0) continue;
        SCOPED_TRACE(model["name"].get<std::string>());
        QStringList names, values;
        for (const Json& field : model["flds"]) {
            names.append(QString::fromStdString(field["name"].get<std::string>()));
            // The size is taken after the append, so the first field holds v1. The closing tag
            // keeps v1 from matching inside v10.
            values.append(QStringLiteral("<b>v%1</b>").arg(names.size()));
        }
        const Json& tmpl = model["tmpls"][0];
        const QSet<QString> front = namedFields(QString::fromStdString(tmpl["qfmt"].get<std::string>()));
        QSet<QString> back = namedFields(QString::fromStdString(tmpl["afmt"].get<std::string>()));
        // A back that includes the front side also shows whatever the front names.
        if (back.contains(u("FrontSide"))) back.unite(front);

        const QVariantMap data = view(addCardOf(addNoteOf(std::stoll(key), values)));
        const QString frontPage = data.value("qfmt").toString();
        const QString backPage = data.value("afmt").toString();
        for (qsizetype i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i].toStdString());
            // Both directions are checked: a named field must appear and an unnamed one must not.
            EXPECT_EQ(frontPage.contains(values[i]), front.contains(names[i]));
            EXPECT_EQ(backPage.contains(values[i]), back.contains(names[i]));
        }
        EXPECT_FALSE(frontPage.contains(u("{{")));
        EXPECT_FALSE(backPage.contains(u("{{")));
        EXPECT_EQ(data.value("class").toString(), u("card card1"));
        ++checked;
    }
    // Guards against a loop that skips everything and passes without having looked at a note type.
    EXPECT_EQ(checked, 6);
}

TEST_F(ViewCard, ClozeCardNCoversOnlyItsOwnDeletion)
{
    const QStringList texts = {u("alpha"), u("beta"), u("gamma")};
    const QString text = u("{{c1::alpha}} {{c2::beta}} {{c3::gamma}}");
    const qint64 nid = addNoteOf(kCloze, {text, u("why")});
    for (int ord = 0; ord < 3; ++ord) {
        SCOPED_TRACE(ord);
        const QVariantMap data = view(addCardOf(nid, ord));
        const QString front = data.value("qfmt").toString();
        for (int other = 0; other < 3; ++other) {
            // Ordinals start at 0 and deletions at c1, so card 1 covers {{c2::beta}} and leaves
            // the other two in their braces.
            const QString deletion = QStringLiteral("{{c%1::%2}}").arg(other + 1).arg(texts[other]);
            EXPECT_EQ(front.contains(deletion), other != ord) << "others stay as written";
        }
        Row card = CardRows::card(ord);
        // The page must equal the direct rendering inside its two wrappers; type 1 marks the note
        // type as cloze.
        EXPECT_EQ(front, u("<div id=\"front\"><div class=\"cloze\">") + CardService::renderCloze(card, 1, text) +
                             u("</div></div>"));
        EXPECT_EQ(front.count(u("class=\"qz-cover\"")), 1);
        // The back repeats the whole front, cover included, and adds the second field's text.
        EXPECT_TRUE(data.value("afmt").toString().contains(front));
        EXPECT_TRUE(data.value("afmt").toString().contains(u("why")));
        EXPECT_EQ(data.value("class").toString(), QStringLiteral("card card%1").arg(ord + 1));
    }
}

} // namespace
