/*
 * Builds small Anki packages on disk, merges them into the fixture's collection through
 * PackageMergeService and checks what lands: rows of the notes and cards tables, the decks, dconf
 * and models documents, and the files in the user's media folder. Most tests alter a sample
 * Collection in memory, have the fixture write it as an archive and reopen it, run the merge and
 * compare the database with the report's counts. The later tests stop a run partway through its
 * media and check that the journal and the files written aside let a recovery undo it. Loops over
 * case tables share one database, so cases vary ids or guids, or reset local state, where an
 * earlier case would otherwise interfere.
 */
#include "CollectionFixture.h"
#include "CompressibleMedia.h"
#include "PackageWriter.h"
#include "QtPrinters.h"
#include "TestFiles.h"
#include "Wait.h"

#include "service/FileService.h"
#include "service/FirstRows.h"
#include "service/MediaFiles.h"
#include "service/import/ImportJournal.h"
#include "service/import/PackageMergeService.h"
#include "service/import/PackageReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <limits>
#include <thread>

namespace {

using namespace PackageWriter;

using MediaList = std::vector<std::pair<QString, QByteArray>>;

// Holds the helpers that take a Collection from memory to a merged database. The status texts and
// the package counter last for the whole test, so a test with several merges sees the texts of all
// of them unless it clears the list.
class PackageMerge : public CollectionFixture
{
protected:
    // The base set-up runs first, and only then is the user file folder asked for and remembered,
    // since the path is dereferenced without a check.
    void SetUp() override
    {
        CollectionFixture::SetUp();
        m_userFiles = *FileService::getUserFilePath();
    }

    // The counter gives each archive its own name, p0.apkg, then p1.apkg, so one test can write
    // several packages without overwriting one. A package that will not open records a test
    // failure and comes back as null, which callers have to check before dereferencing.
    std::unique_ptr<OpenedPackage> package(const Collection& collection, const MediaList& media = {},
                                           Generation generation = Generation::Legacy1)
    {
        const QString path = pathIn(QStringLiteral("p%1.apkg").arg(m_packages++));
        auto entries = packageEntries(generation, collection, media);
        EXPECT_TRUE(entries.ok());
        EXPECT_TRUE(writeArchive(path, *entries).ok());
        auto opened = PackageReader::open(path);
        EXPECT_TRUE(opened.ok()) << opened.error().message.toStdString();
        return opened ? std::move(*opened) : nullptr;
    }

    // A package whose collection file went through `sql` after it was written: for values the sample
    // collection cannot hold, such as bytes that are no UTF-8.
    std::unique_ptr<OpenedPackage> patchedPackage(const Collection& collection, const QByteArray& sql)
    {
        auto entries = packageEntries(Generation::Legacy1, collection, {});
        EXPECT_TRUE(entries.ok());
        if (!entries) return nullptr;
        for (Entry& entry : *entries) {
            if (entry.first != QLatin1String("collection.anki2")) continue;
            // SQLite needs a real file to open, so the collection's bytes go to disk, are changed
            // there and come back into the entry. The counter is not advanced here, so the patched
            // file and the archive written from it carry the same number.
            const QString file = pathIn(QStringLiteral("patched%1.anki2").arg(m_packages));
            writeFile(file, entry.second);
            sqlite3* handle = nullptr;
            EXPECT_EQ(sqlite3_open(file.toUtf8().constData(), &handle), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(handle);
            // Closed before the bytes are read back, so the connection is done with the file when
            // its content replaces the entry.
            sqlite3_close(handle);
            entry.second = readFile(file);
        }
        const QString path = pathIn(QStringLiteral("p%1.apkg").arg(m_packages++));
        EXPECT_TRUE(writeArchive(path, *entries).ok());
        auto opened = PackageReader::open(path);
        EXPECT_TRUE(opened.ok()) << opened.error().message.toStdString();
        return opened ? std::move(*opened) : nullptr;
    }

    // An interval of zero lets the tests count the status texts one by one; the exact list and the
    // exact totals further down depend on it.
    PackageMergeService::Options options() const
    {
        PackageMergeService::Options o;
        o.userFilesFolder = m_userFiles;
        o.clock = &clock;
        o.zone = zone();
        o.statusIntervalMs = 0;
        return o;
    }

    Expected<PackageMergeService::Report> merge(const Collection& collection, const MediaList& media = {},
                                                PackageMergeService::Options o = {})
    {
        // An empty folder is the sign that the caller passed no options, and the whole struct is
        // then replaced. A test that sets a single field must therefore start from options(), or
        // its setting is lost here.
        if (o.userFilesFolder.isEmpty()) o = options();
        auto opened = package(collection, media);
        if (!opened) return Error{1, QStringLiteral("package not opened")};
        PackageMergeService service(*db, o);
        // Connected before the merge starts so that the first text is caught too. There is no
        // context object, so the lambda runs at once in the emitting thread, which here is the
        // test's own.
        QObject::connect(&service, &PackageMergeService::statusChanged,
                         [this](const QString& text, double) { statuses.append(text); });
        return service.merge(*opened);
    }

    // For merges that are expected to succeed. A failure is recorded with its message and an empty
    // report is returned, so the test goes on and its later checks fail as well instead of
    // crashing.
    PackageMergeService::Report mergeOk(const Collection& collection, const MediaList& media = {})
    {
        auto report = merge(collection, media);
        EXPECT_TRUE(report.ok()) << (report ? "" : report.error().message.toStdString());
        return report ? *report : PackageMergeService::Report{};
    }

    // Returns the first column of the first row. A query without rows gives an invalid QVariant,
    // which reads as 0 or as an empty text, so a check against 0 cannot tell a missing row from a
    // stored zero.
    QVariant scalar(const QString& sql, const QVariantList& args = {})
    {
        auto rows = db->rawQuery(sql, args);
        EXPECT_TRUE(rows.ok()) << sql.toStdString();
        return rows && !rows->isEmpty() ? rows->first().first() : QVariant();
    }

    // Deck ids by full name; a name that appears twice fails the test.
    QMap<QString, qint64> decksByName()
    {
        QMap<QString, qint64> byName;
        // Kept in a variable because items() only refers to the document; iterating over the items
        // of a temporary would leave the loop with a dangling reference.
        const Json document = decksDocument();
        for (const auto& [k, deck] : document.items()) {
            const QString name = QString::fromStdString(deck["name"].get<std::string>());
            EXPECT_FALSE(byName.contains(name)) << "two decks named " << name.toStdString();
            byName.insert(name, QString::fromStdString(k).toLongLong());
        }
        return byName;
    }

    // Reloads the row on each call, so a test sees what the last merge stored and not an older
    // copy. A document that does not decode reads as an empty object.
    Json modelsDocument()
    {
        auto row = owner->reload();
        return ColRowOwner::decode(*row, QStringLiteral("models")).valueOr(Json::object());
    }

    // The sample gives each note two cards, in note order: cards 0 and 1 belong to note 0, cards 2
    // and 3 to note 1. Many expected counts below rest on this.
    static Collection small(int notes = 3)
    {
        SampleOptions o;
        o.notes = notes;
        o.media = 0;
        return sampleCollection(o);
    }

    QString m_userFiles;
    QStringList statuses;
    int m_packages = 0;
};

// Starts from the sample's deck "1" so that the keys a deck needs are present, then sets only what
// the tests vary. Without a third argument the deck uses options group 1.
Json plainDeck(qint64 id, const char* name, qint64 conf = 1)
{
    Collection sample = sampleCollection({});
    Json d = sample.decks["1"];
    d["id"] = id;
    d["name"] = name;
    d["conf"] = conf;
    return d;
}

TEST_F(PackageMerge, DecksGetEveryAncestorAndMergeIntoLocalDecksByName)
{
    const qint64 localA = addDeck(QStringLiteral("A"));
    // The local deck 1 gets another name and a changed daily count, so the test can tell matching
    // by id from matching by name, and would notice if the package's deck 1 overwrote either
    // value.
    editDocument(QStringLiteral("decks"), [](Json& decks) {
        decks["1"]["name"] = "Mine";
        decks["1"]["newToday"] = {0, 7};
    });
    const Json deckOneBefore = deckEntry(1);

    Collection c = small(2);
    c.decks = Json::object();
    c.decks["1"] = plainDeck(1, "Default");
    c.decks["500"] = plainDeck(500, "A::B::C::D", kSampleGroup);
    // One card goes to deck 1 and the other three to the nested deck, so both routes are covered
    // by the same merge.
    c.cards[0].did = 1;
    for (size_t i = 1; i < c.cards.size(); ++i)
        c.cards[i].did = 500;
    const auto report = mergeOk(c);

    const auto byName = decksByName();
    EXPECT_EQ(byName.value("A"), localA);
    for (const char* name : {"A::B", "A::B::C"})
        EXPECT_TRUE(byName.contains(name)) << name;
    EXPECT_EQ(byName.value("A::B::C::D"), 500);
    EXPECT_FALSE(byName.contains("Default")) << "the package's deck 1 lands in local deck 1";
    EXPECT_EQ(deckEntry(1), deckOneBefore);
    // "A" is already there, so the new decks are "A::B", "A::B::C" and the leaf "A::B::C::D". The
    // package's deck 1 merges into the local one and is not counted.
    EXPECT_EQ(report.decksAdded, 3);
    EXPECT_EQ(scalar("SELECT did FROM cards WHERE id = ?", {c.cards[0].id}).toLongLong(), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM cards WHERE did = 500").toInt(), int(c.cards.size()) - 1);
}

TEST_F(PackageMerge, GroupOneIsNeverReplacedAndGoesUnderANewIdForNewDecks)
{
    const Json localGroupOne = dconfDocument()["1"];
    const struct
    {
        const char* name;
        bool newDeckOnGroupOne;
    } cases[] = {{"newDeckOnGroupOne", true}, {"onlyDeckOneUsesIt", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Collection c = small(1);
        c.decks = Json::object();
        c.decks["1"] = plainDeck(1, "Default");
        if (k.newDeckOnGroupOne) c.decks["600"] = plainDeck(600, k.name, 1);
        c.dconf["1"]["new"]["perDay"] = 99;
        // The keys are collected before this case's merge because the first case has already
        // brought in a group with perDay 99. Only groups that are new since then are judged in the
        // second case.
        QSet<std::string> keysBefore;
        const Json groupsBefore = dconfDocument();
        for (const auto& [key, group] : groupsBefore.items())
            keysBefore.insert(key);
        mergeOk(c);

        const Json dconf = dconfDocument();
        EXPECT_EQ(dconf["1"], localGroupOne);
        if (k.newDeckOnGroupOne) {
            const qint64 g = deckEntry(600)["conf"].get<qint64>();
            EXPECT_NE(g, 1);
            EXPECT_EQ(dconf[std::to_string(g)]["new"]["perDay"], 99);
            // The group carries its id inside as well as in its key, and the two must agree after
            // the move to a new id.
            EXPECT_EQ(dconf[std::to_string(g)]["id"], g);
        } else {
            // The package's group "1" came in under no id.
            for (const auto& [key, group] : dconf.items())
                if (!keysBefore.contains(key)) {
                    EXPECT_NE(group["new"]["perDay"], 99) << key;
                }
        }
    }
}

TEST_F(PackageMerge, IdClashesTakeFreshIdsAndLocalEntriesStay)
{
    const qint64 mine = addDeck(QStringLiteral("Mine"));
    // Both sides have a group 777 that differs only in perDay, 5 here and 50 in the package, so
    // the value found afterwards shows which one survived.
    editDocument(QStringLiteral("dconf"), [](Json& dconf) {
        Json group = dconf["1"];
        group["id"] = 777;
        group["new"]["perDay"] = 5;
        dconf["777"] = group;
    });
    const Json models = modelsDocument();
    const std::string localModel = models.begin().key();
    const Json localModelBefore = models.begin().value();

    Collection c = small(2);
    // The package's deck has the id of the local "Mine" but another name. It has to arrive as a
    // deck of its own, since decks other than deck 1 are matched by name.
    c.decks[std::to_string(mine)] = plainDeck(mine, "Theirs", 777);
    c.dconf["777"] = c.dconf["1"];
    c.dconf["777"]["id"] = 777;
    c.dconf["777"]["new"]["perDay"] = 50;
    // A note type of the local one's id whose fields differ.
    Json clash = c.models.begin().value();
    clash["id"] = std::stoll(localModel);
    clash["flds"][0]["name"] = "Word";
    c.models[localModel] = clash;
    // One note uses the clashing type, so the id its copy was given can be read back from that
    // note's mid.
    c.notes[1].mid = std::stoll(localModel);
    mergeOk(c);

    const auto byName = decksByName();
    EXPECT_EQ(byName.value("Mine"), mine);
    ASSERT_TRUE(byName.contains("Theirs"));
    EXPECT_NE(byName.value("Theirs"), mine);
    // A group id that is taken does not lead to a copy: the new deck keeps pointing to 777, which
    // is now the local group with perDay 5.
    EXPECT_EQ(deckEntry(byName.value("Theirs"))["conf"], 777);
    EXPECT_EQ(dconfDocument()["777"]["new"]["perDay"], 5);

    const Json after = modelsDocument();
    EXPECT_EQ(after[localModel], localModelBefore);
    const qint64 movedMid = scalar("SELECT mid FROM notes WHERE id = ?", {c.notes[1].id}).toLongLong();
    EXPECT_NE(movedMid, std::stoll(localModel));
    EXPECT_EQ(after[std::to_string(movedMid)]["flds"][0]["name"], "Word");
    // The copied type must carry its new id inside too, not just in the document's key.
    EXPECT_EQ(after[std::to_string(movedMid)]["id"], movedMid);
}

TEST_F(PackageMerge, ReimportKeepsCountsAndLocalScheduling)
{
    const Collection c = small(6);
    mergeOk(c);
    // The sizes of the three documents are counted along with the rows, so a second copy of a
    // deck, an options group or a note type would show even if no note or card were doubled.
    const auto counts = [&] {
        return std::tuple(scalar("SELECT count(*) FROM notes").toInt(), scalar("SELECT count(*) FROM cards").toInt(),
                          decksDocument().size(), dconfDocument().size(), modelsDocument().size());
    };
    const auto first = counts();
    // Changes the schedule of a card that the package also holds. The second merge must keep it,
    // so the three values read back as "77/9/123" and all twelve cards of the six notes count as
    // kept.
    ASSERT_TRUE(
        db->rawUpdate(QStringLiteral("UPDATE cards SET ivl = 77, reps = 9, due = 123 WHERE id = %1").arg(c.cards[0].id))
            .ok());

    const auto report = mergeOk(c);

    EXPECT_EQ(counts(), first);
    EXPECT_EQ(report.notesAdded, 0);
    EXPECT_EQ(report.cardsAdded, 0);
    EXPECT_EQ(report.cardsKept, qint64(c.cards.size()));
    EXPECT_EQ(scalar("SELECT ivl || '/' || reps || '/' || due FROM cards WHERE id = ?", {c.cards[0].id}).toString(),
              "77/9/123");
}

TEST_F(PackageMerge, NotesMatchByIdAndGuidOnly)
{
    Collection c = small(3);
    mergeOk(c);
    const qint64 id = c.notes[0].id;
    // Only the tags are changed and mod stays as imported. The shifts of -100 and 100 below are
    // therefore measured against the same modification time that the local note has.
    ASSERT_TRUE(db->rawUpdate(QStringLiteral("UPDATE notes SET tags = 'mine' WHERE id = %1").arg(id)).ok());

    const struct
    {
        const char* name;
        qint64 modShift;
        // The literals are split after \x1f because a hex escape takes as many hex digits as
        // follow: the B of "Back" and the f of "fields" would otherwise become part of it. The
        // older case has to come first, since the newer one replaces the fields that it expects to
        // find.
        const char* expectedFields;
    } cases[] = {{"olderLeavesTheNote", -100,
                  "Front 0\x1f"
                  "Back 0"},
                 {"newerUpdatesFields", 100,
                  "new\x1f"
                  "fields"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Collection again = c;
        again.notes[0].mod += k.modShift;
        again.notes[0].fields = {QStringLiteral("new"), QStringLiteral("fields")};
        mergeOk(again);
        EXPECT_EQ(scalar("SELECT flds FROM notes WHERE id = ?", {id}).toString(), QString::fromUtf8(k.expectedFields));
        EXPECT_EQ(scalar("SELECT tags FROM notes WHERE id = ?", {id}).toString(), "mine");
    }

    // Another note under a taken id: both live, and its cards follow it.
    Collection other = c;
    // Keeps the id of note 1 but gives it another guid, so it is a different note that wants a
    // taken id. Cards 2 and 3 are the two cards of that note.
    other.notes = {c.notes[1]};
    other.notes[0].guid = QStringLiteral("someoneelse");
    other.cards = {c.cards[2], c.cards[3]};
    // The card ids are moved out of the way so that these cards are not taken for the ones already
    // imported; only the note's id clashes.
    for (CardRow& card : other.cards)
        card.id += 1000000;
    const auto report = mergeOk(other);
    EXPECT_EQ(report.notesAdded, 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM notes WHERE guid IN ('someoneelse', ?)", {c.notes[1].guid}).toInt(), 2);
    // The new id cannot be known beforehand, so it is looked up by guid and then used to show that
    // both cards were moved to it.
    const qint64 moved = scalar("SELECT id FROM notes WHERE guid = 'someoneelse'").toLongLong();
    EXPECT_NE(moved, c.notes[1].id);
    EXPECT_EQ(scalar("SELECT count(*) FROM cards WHERE nid = ?", {moved}).toInt(), 2);
}

TEST_F(PackageMerge, NotesFoundByGuidAfterAnIdClashAreNeverAddedTwice)
{
    // A local note holds the package note's id, so the first import gives that note a fresh id.
    Collection c = small(3);
    // The note type is borrowed from a note that the collection already holds. If there were none,
    // the SELECT would yield no row, nothing would be inserted and the id clash would not happen.
    ASSERT_TRUE(db->rawUpdate(QStringLiteral("INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, "
                                             "flags, data) SELECT %1, 'localguid', mid, 1, 0, '', 'x', 'x', 0, 0, '' "
                                             "FROM notes LIMIT 1")
                                  .arg(c.notes[0].id))
                    .ok());
    c.notes[1].guid = QString();
    c.notes[2].guid = QStringLiteral("0");
    mergeOk(c);
    const auto counts = [&] {
        return std::pair(scalar("SELECT count(*) FROM notes").toInt(), scalar("SELECT count(*) FROM cards").toInt());
    };
    const auto first = counts();

    const auto again = mergeOk(c);

    EXPECT_EQ(scalar("SELECT count(*) FROM notes WHERE guid = ?", {c.notes[0].guid}).toInt(), 1);
    EXPECT_EQ(again.cardsKept, 2) << "the matched note keeps its two cards";
    // A note without a guid is skipped each time; "0" names no note in particular and comes in again.
    EXPECT_EQ(again.skippedNotes, 1);
    EXPECT_EQ(again.notesAdded, 1);
    // The growth comes from the note with guid "0" alone: one more note and its two cards. The
    // note matched by guid adds nothing, and the note without a guid is skipped along with its
    // cards.
    EXPECT_EQ(counts(), std::pair(first.first + 1, first.second + 2));
}

TEST_F(PackageMerge, OnlyCardsOfThisPackagesNotesThatTheirTypeCanShowArePlaced)
{
    const qint64 localNote = addNote();
    const qint64 localCards = scalar("SELECT count(*) FROM cards WHERE nid = ?", {localNote}).toLongLong();
    const struct
    {
        const char* name;
        std::function<void(Collection&, MediaList&)> edit;
        int skippedNotes;
        int skippedCards;
        int skippedMedia;
    } cases[] = {
        {"aCardOnALocalNote",
         [&](Collection& c, MediaList&) {
             // No note comes with the package, only a card that points to a note of the
             // collection. It is skipped, and the card count of the local note must stay what it
             // was before the loop.
             c.notes.clear();
             c.cards.resize(1);
             c.cards[0].nid = localNote;
             c.cards[0].ord = 7;
         },
         0, 1, 0},
        {"anOrdPastTheTemplates", [](Collection& c, MediaList&) { c.cards[1].ord = 7; }, 0, 1, 0},
        {"aNoteWithIdZero",
         [](Collection& c, MediaList&) {
             // The card points to the same zero id, so it is skipped together with its note, which
             // gives one of each.
             c.notes[0].id = 0;
             c.cards[0].nid = 0;
         },
         1, 1, 0},
        {"aMediumNamedLikeTheApplicationsOwnFiles",
         [](Collection&, MediaList& media) {
             // The second file is harmless and shows that a refused name does not stop the rest of
             // the media: only one is counted as skipped.
             media = {{"card_template.html", "<script>"}, {"ok.jpg", "ok"}};
         },
         0, 0, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Collection c = small(1);
        // Two notes with one card each, made from a single sample note, so that one can be spoiled
        // while the other still has to import.
        c.notes.push_back(c.notes[0]);
        c.notes[0].guid = QStringLiteral("first-%1").arg(k.name);
        c.notes[1].guid = QStringLiteral("second-%1").arg(k.name);
        // k refers into the array, so the pointer difference is the index of the case. The third
        // case starts at 1610000000020: its notes take that id and the next one, and its cards the
        // ids 100 above those, so no case meets the rows of another.
        c.notes[0].id = 1610000000000 + 10 * (&k - cases);
        c.notes[1].id = c.notes[0].id + 1;
        c.cards = {c.cards[0], c.cards[1]};
        c.cards[0].nid = c.notes[0].id;
        c.cards[1].nid = c.notes[1].id;
        c.cards[0].id = c.notes[0].id + 100;
        c.cards[1].id = c.notes[1].id + 100;
        c.cards[1].ord = 0;
        MediaList media;
        k.edit(c, media);
        const auto report = mergeOk(c, media);
        EXPECT_EQ(report.skippedNotes, k.skippedNotes);
        EXPECT_EQ(report.skippedCards, k.skippedCards);
        EXPECT_EQ(report.skippedMedia, k.skippedMedia);
        EXPECT_EQ(report.notice, PackageMergeService::kPartly);
        EXPECT_EQ(scalar("SELECT count(*) FROM cards WHERE nid = ?", {localNote}).toLongLong(), localCards);
        // Looks at the whole cards table, so a card with ord 7 would be found under whatever note
        // it had been placed.
        EXPECT_EQ(scalar("SELECT count(*) FROM cards WHERE ord >= 2").toInt(), 0);
        EXPECT_FALSE(QFileInfo::exists(QDir(m_userFiles).filePath("card_template.html")));
    }
}

TEST_F(PackageMerge, NoteTypesAreReplacedOnlyByNewerVersionsThatAreNoBuiltIns)
{
    const Json localBuiltIn = modelsDocument()[std::to_string(FirstRows::kFirstBuiltInModelId)];
    ASSERT_TRUE(localBuiltIn.is_object());
    const std::string sample = std::to_string(kSampleModelId);
    const auto templateOf = [](const Json& model) { return model["tmpls"][0]["qfmt"].get<std::string>(); };
    const struct
    {
        const char* name;
        bool builtIn;
        qint64 modShift;  // package type's mod against the local one
        bool otherFields; // the package type's field names differ
        bool replaced;    // the local type takes the package's content
        bool copied;      // the package's notes use a copy under a fresh id
    } cases[] = {
        {"newerReplaces", false, 100, false, true, false},
        {"olderKeepsTheLocalEdit", false, -100, false, false, false},
        {"sameAgeKeepsIt", false, 0, false, false, false},
        {"otherFieldsMakeACopy", false, 100, true, false, true},
        {"builtInNeverReplaced", true, 100, false, false, false},
        {"builtInWithOtherFieldsMakesACopy", true, 100, true, false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string key = k.builtIn ? std::to_string(FirstRows::kFirstBuiltInModelId) : sample;
        if (!k.builtIn) {
            // Each of these cases sets the template and the mod of 5000 again, so the replacement
            // made by the first case does not leak into the next ones.
            mergeOk(small(1)); // the sample type arrives, then the user edits it
            editDocument(QStringLiteral("models"), [&](Json& models) {
                models[sample]["tmpls"][0]["qfmt"] = "local edit";
                models[sample]["mod"] = 5000;
            });
        }
        const Json local = modelsDocument()[key];
        Collection c = small(1);
        // The guid differs by case but the shifted id does not, so from the second case on the id
        // is already taken and the note gets another. That is why the note is looked up by guid
        // further down.
        c.notes[0].guid = QStringLiteral("guid-%1").arg(k.name);
        c.notes[0].id += 7;
        for (CardRow& card : c.cards) {
            card.nid = c.notes[0].id;
            card.id += 7;
        }
        Json theirs = k.builtIn ? localBuiltIn : c.models[sample];
        theirs["tmpls"][0]["qfmt"] = "package version";
        // Measured against the local type: with the local mod at 5000, the newer package has 5100
        // and the older one 4900. A local type without a mod counts as 0.
        theirs["mod"] = local.value("mod", qint64(0)) + k.modShift;
        if (k.otherFields) theirs["flds"][0]["name"] = "Renamed";
        c.models = Json::object();
        c.models[key] = theirs;
        c.notes[0].mid = std::stoll(key);
        // The built-in type need not have as many fields as the sample type, so the note gets one
        // value for each field the type has.
        if (k.builtIn) c.notes[0].fields = QStringList(int(theirs["flds"].size()), QStringLiteral("f"));
        mergeOk(c);

        const Json after = modelsDocument();
        EXPECT_EQ(templateOf(after[key]), k.replaced ? "package version" : templateOf(local));
        const qint64 mid = scalar("SELECT mid FROM notes WHERE guid = ?", {c.notes[0].guid}).toLongLong();
        if (k.copied) {
            EXPECT_NE(mid, std::stoll(key));
            EXPECT_EQ(after[std::to_string(mid)]["flds"][0]["name"], "Renamed");
        } else {
            // Whether or not the local type took the package's content, a note whose type has the
            // same fields stays on the shared id.
            EXPECT_EQ(mid, std::stoll(key));
        }
    }
}

// A card that comes home from the preview queue takes its type's queue there; any other queue stays.
TEST_F(PackageMerge, CardsOfAFilteredDeckComeHomeAndTheDeckStaysBehind)
{
    Collection c = small(8);
    c.crt = kCreated / 1000; // the same day count as the collection: no shift
    const qint64 filtered = 1600000000999;
    // The dyn flag marks the deck as filtered. Such a deck is not imported, so its cards have to
    // go back to the deck named in odid.
    Json deck = plainDeck(filtered, "Cram");
    deck["dyn"] = 1;
    c.decks[std::to_string(filtered)] = deck;
    const struct
    {
        const char* name;
        size_t card;
        int type;
        int queue;
        qint64 odue;
        int homeQueue;
    } moved[] = {{"rescheduledReview", 0, 2, 2, 777, 2},
                 {"rescheduledNew", 1, 0, 0, 5, 0},
                 {"previewedNew", 2, 0, 4, 6, 0},
                 {"previewedReview", 3, 2, 4, 778, 2},
                 {"previewedLearning", 4, 1, 4, 1715760000, 1},
                 {"previewedRelearningByDays", 5, 3, 4, 779, 3},
                 {"suspended", 6, 2, -1, 780, -1},
                 {"buried", 7, 2, -2, 781, -2}};
    // Remembers where each card lived before its did is overwritten, because the loop edits the
    // cards in place and the check below needs the original deck.
    QMap<qint64, qint64> home;
    for (const auto& m : moved) {
        CardRow& card = c.cards[m.card];
        home.insert(card.id, card.did);
        card.odid = card.did;
        card.did = filtered;
        card.type = m.type;
        card.queue = m.queue;
        card.odue = m.odue;
        // A value that no case expects, so the due check passes only if due was really taken from
        // odue.
        card.due = -100000;
    }
    mergeOk(c);

    const auto byName = decksByName();
    EXPECT_FALSE(byName.contains("Cram"));
    for (const auto& m : moved) {
        const CardRow& card = c.cards[m.card];
        SCOPED_TRACE(m.name);
        auto row = db->rawQuery("SELECT did, queue, due, odid, odue FROM cards WHERE id = ?", {card.id});
        ASSERT_TRUE(row.ok() && row->size() == 1);
        // A deck may have another id in the collection than in the package, so the home deck is
        // compared by name: package id to package name, then name to local id.
        const qint64 packageHome = home.value(card.id);
        const QString homeName =
            QString::fromStdString(c.decks[std::to_string(packageHome)]["name"].get<std::string>());
        EXPECT_EQ(row->first().value("did").toLongLong(), byName.value(homeName));
        EXPECT_EQ(row->first().value("queue").toInt(), m.homeQueue);
        EXPECT_EQ(row->first().value("due").toLongLong(), m.odue);
        EXPECT_EQ(row->first().value("odid").toLongLong(), 0);
        EXPECT_EQ(row->first().value("odue").toLongLong(), 0);
    }
}

TEST_F(PackageMerge, TagsStepsAndReviewDaysTakeTheLocalForm)
{
    Collection c = small(3);
    c.notes[0].tags = QStringLiteral("a b  c::d");
    // The package was made 30 days before this collection.
    c.crt = kCreated / 1000 - 30 * 86400;
    // The clock moves on by 40 days while the two collections were created 30 days apart. Due days
    // must shift by 30, which shows that the shift comes from the creation times and not from
    // today.
    advanceDays(40);
    mergeOk(c);

    EXPECT_EQ(scalar("SELECT tags FROM notes WHERE id = ?", {c.notes[0].id}).toString(), "a::b::c::d");
    const Json group = dconfDocument()[std::to_string(kSampleGroup)];
    EXPECT_EQ(group["new"]["delays"], Json({1, 0, 10}));
    EXPECT_EQ(group["lapse"]["delays"], Json({0, 10}));
    for (const CardRow& card : c.cards) {
        SCOPED_TRACE(card.id);
        const qint64 due = scalar("SELECT due FROM cards WHERE id = ?", {card.id}).toLongLong();
        // Only review cards count their due in days since the collection was created, so a review
        // card due on the package's day 50 lands on day 20. The other cards of the sample keep
        // their value.
        EXPECT_EQ(due, card.type == 2 ? card.due - 30 : card.due);
    }
}

// Tags and texts are copied as bytes where they can be; what lands must be what a copy through QString
// writes: tags split at every kind of space, and bytes that are no UTF-8 replaced.
TEST_F(PackageMerge, TextsLandAsTextWouldCarryThem)
{
    const struct
    {
        const char* name;
        // Run inside the package's collection, with the note's id put in for %1. The byte
        // sequences need the CAST to text, because a blob literal would otherwise be stored as a
        // blob and not as a text with bad bytes.
        const char* patch;
        const char* column;
        // What must end up in the column. In x'6f6bff1f41' the byte ff is no UTF-8 and becomes
        // U+FFFD, while "ok", the separator 1f and "A" stay. In x'c328' the c3 lacks its second
        // byte, so it is replaced and "(" stays.
        QString stored;
    } cases[] = {
        {"asciiSpaces", "UPDATE notes SET tags = ' a' || char(9) || 'b' || char(10) || char(13) || 'c ' WHERE id = %1",
         "tags", QStringLiteral("a::b::c")},
        {"wideSpaces", "UPDATE notes SET tags = '标签' || char(12288) || '二 ' || char(160) || 'x' WHERE id = %1",
         "tags", QStringLiteral("标签::二::x")},
        {"onlySpaces", "UPDATE notes SET tags = '  ' || char(9) WHERE id = %1", "tags", QString()},
        {"fieldsNoUtf8", "UPDATE notes SET flds = CAST(x'6f6bff1f41' AS TEXT) WHERE id = %1", "flds",
         QStringLiteral("ok\uFFFD\x1f"
                        "A")},
        {"dataNoUtf8", "UPDATE notes SET data = CAST(x'c328' AS TEXT) WHERE id = %1", "data",
         QStringLiteral("\uFFFD(")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Collection c = small(1);
        c.notes[0].id += m_packages; // a note of its own in each run
        c.notes[0].guid += QString::number(m_packages);
        for (CardRow& card : c.cards) {
            card.id += m_packages;
            card.nid = c.notes[0].id;
        }
        auto opened = patchedPackage(c, QString::fromUtf8(k.patch).arg(c.notes[0].id).toUtf8());
        ASSERT_TRUE(opened);
        PackageMergeService service(*db, options());
        ASSERT_TRUE(service.merge(*opened).ok());
        // Compared as bytes: reading through QString would mend a bad sequence on the way out.
        const QString sql = QStringLiteral("SELECT typeof(%1) || ' ' || hex(%1) FROM notes WHERE id = ?");
        // The type is part of the comparison: a NULL would read "null " and a blob "blob ", so
        // tags made only of spaces have to end as an empty text and not as NULL.
        EXPECT_EQ(scalar(sql.arg(QLatin1String(k.column)), {c.notes[0].id}).toString(),
                  QStringLiteral("text ") + QString::fromLatin1(k.stored.toUtf8().toHex().toUpper()));
    }
}

constexpr qint64 kTop = std::numeric_limits<qint64>::max();
constexpr qint64 kBottom = std::numeric_limits<qint64>::min();

// Review days near the integer ends cannot move onto the local day count; they stay at the end.
TEST_F(PackageMerge, ReviewDaysNearTheIntegerLimitStayAtTheEnd)
{
    const struct
    {
        const char* name;
        // A package made 30 days later counts 30 fewer days for the same date, so its due days
        // grow by 30 here. From kTop - 5 that would run past the end and stays at kTop, while kTop
        // - 30 reaches kTop exactly without overflowing.
        qint64 packageMadeDaysLater; // the local day count minus the package's
        qint64 due;
        qint64 expected;
    } cases[] = {{"pastTheTop", 30, kTop - 5, kTop},
                 {"pastTheBottom", -30, kBottom + 5, kBottom},
                 {"justInside", 30, kTop - 30, kTop}};
    // Counted up for both notes and cards, so no case meets an id that an earlier one used.
    qint64 nextId = 1700000000000;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Collection c = small(1);
        c.notes.resize(1);
        c.cards.resize(1);
        c.notes[0].id = ++nextId;
        c.notes[0].guid = QString::fromLatin1(k.name);
        c.cards[0].id = ++nextId;
        c.cards[0].nid = c.notes[0].id;
        c.cards[0].type = 2;
        c.cards[0].queue = 2;
        c.cards[0].due = k.due;
        c.cards[0].odid = 1;
        // due and odue hold the same value, so the expected day is the same whichever of the two
        // the merge takes for the card.
        c.cards[0].odue = k.due;
        c.crt = kCreated / 1000 + k.packageMadeDaysLater * 86400;
        mergeOk(c);
        EXPECT_EQ(scalar("SELECT due FROM cards WHERE id = ?", {c.cards[0].id}).toLongLong(), k.expected);
        // In a filtered deck at home, the due it comes home with is its odue, moved the same way.
        EXPECT_EQ(scalar("SELECT odue FROM cards WHERE id = ?", {c.cards[0].id}).toLongLong(), 0);
    }
}

// A second package whose rows collide with ids at the limit takes the free ids just below it.
TEST_F(PackageMerge, IdsAtTheIntegerLimitGiveWayToFreeIdsBelowIt)
{
    // The note and its card both sit at the largest id an integer column can hold, where the usual
    // step to a higher id is not possible.
    Collection first = small(1);
    first.notes.resize(1);
    first.cards.resize(1);
    first.notes[0].id = kTop;
    first.cards[0].id = kTop;
    first.cards[0].nid = kTop;
    mergeOk(first);

    Collection second = first;
    // Only the guid changes. The note is therefore a different one whose id is taken, and its
    // card's id is taken as well, so both need new ones.
    second.notes[0].guid = QStringLiteral("anotherNote");
    const auto report = mergeOk(second);

    EXPECT_EQ(report.notesAdded, 1);
    EXPECT_EQ(report.cardsAdded, 1);
    EXPECT_EQ(scalar("SELECT id FROM notes WHERE guid = 'anotherNote'").toLongLong(), kTop - 1);
    // The second card took kTop - 1 and follows its note there; the check after it makes sure that
    // the first card still belongs to the first note.
    EXPECT_EQ(scalar("SELECT nid FROM cards WHERE id = ?", {kTop - 1}).toLongLong(), kTop - 1);
    EXPECT_EQ(scalar("SELECT nid FROM cards WHERE id = ?", {kTop}).toLongLong(), kTop);

    // The next colliding package skips the ids now taken too.
    Collection third = first;
    // Copied from the first package and not from the second, so it asks for kTop again and has to
    // pass over kTop - 1 as well.
    third.notes[0].guid = QStringLiteral("aThirdNote");
    mergeOk(third);
    EXPECT_EQ(scalar("SELECT id FROM notes WHERE guid = 'aThirdNote'").toLongLong(), kTop - 2);
    EXPECT_EQ(scalar("SELECT count(*) FROM cards WHERE nid = ?", {kTop - 2}).toInt(), 1);
}

TEST(PackageMergeSteps, BecomeWholeNumbers)
{
    // Fractions are cut towards zero, so 2.9 gives 2 and -1.5 gives -1. Entries that are no
    // numbers, such as the text "3" and null, become 0 and keep their place, so the list stays as
    // long as it was.
    EXPECT_EQ(PackageMergeService::wholeSteps(Json::parse(R"([1, 0.5, 10, 2.9, -1.5, "3", null])")),
              Json::parse("[1, 0, 10, 2, -1, 0, 0]"));
    EXPECT_EQ(PackageMergeService::tagsFromPackage(QStringLiteral("  a b  c::d ")), QStringLiteral("a::b::c::d"));
    EXPECT_EQ(PackageMergeService::tagsFromPackage(QString()), QString());
}

TEST_F(PackageMerge, LeftoversAreSkippedAndCounted)
{
    Collection c = small(3);
    // The note is skipped for lack of its type, and its two cards are skipped with it.
    c.notes[0].mid = 42; // no such note type
    CardRow orphan = c.cards[0];
    orphan.id = 1999999999999;
    orphan.nid = 1999999999998; // a note in neither
    c.cards.push_back(orphan);
    c.cards[2].did = 31337; // no such deck
    const auto report = mergeOk(c);

    EXPECT_EQ(report.skippedNotes, 1);
    // Two cards of the skipped note and the orphan. The card without a deck is not among them,
    // because it is still placed, in deck 1.
    EXPECT_EQ(report.skippedCards, 3);
    EXPECT_EQ(report.notice, PackageMergeService::kPartly);
    EXPECT_EQ(scalar("SELECT did FROM cards WHERE id = ?", {c.cards[2].id}).toLongLong(), 1);
}

TEST_F(PackageMerge, AFailureAtTheLastCardLeavesEverythingAsItWas)
{
    Collection c = small(3);
    const MediaList media{{"fresh.jpg", "fresh bytes"}};
    // Takes whole rows of the three tables and the names in the media folder, so a changed value
    // shows as well as an added row or a file left behind.
    const auto snapshot = [&] {
        return std::tuple(db->rawQuery("SELECT * FROM col").valueOr({}),
                          db->rawQuery("SELECT * FROM notes").valueOr({}),
                          db->rawQuery("SELECT * FROM cards").valueOr({}), QDir(m_userFiles).entryList(QDir::Files));
    };
    const auto before = snapshot();
    // Created after the snapshot, which does not cover triggers. RAISE(ABORT) undoes only the
    // statement that failed, so the notes and cards inserted before it disappear only if the merge
    // rolls back its own transaction.
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON cards WHEN NEW.id = %1 "
                                           "BEGIN SELECT RAISE(ABORT, 'injected'); END")
                                .arg(c.cards.back().id))
                    .ok());

    auto report = merge(c, media);

    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.error().message, PackageMergeService::kFailed);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PackageMerge, MediaIsReusedRenamedOrSkipped)
{
    writeFile(QDir(m_userFiles).filePath("same.jpg"), "same bytes");
    writeFile(QDir(m_userFiles).filePath("taken.jpg"), "local bytes");
    Collection c = small(1);
    // Both ways of naming a file are used, the image tag and the sound tag, and the reference to
    // same.jpg shows that names which did not change are left alone.
    c.notes[0].fields = {QStringLiteral("<img src=\"taken.jpg\"> <img src=\"same.jpg\">"),
                         QStringLiteral("[sound:taken.jpg]")};
    const MediaList media{{"same.jpg", "same bytes"},   {"taken.jpg", "package bytes"}, {"new.mp3", "fresh"},
                          {"../up.jpg", "escape"},      {"CON.jpg", "device"},          {"dot.", "trailing dot"},
                          {"tab\t.jpg", "control char"}};
    const auto report = mergeOk(c, media);

    // same.jpg has the same bytes on both sides and is reused. taken.jpg, under its new name, and
    // new.mp3 are copied. The last four have names that are refused: a path out of the folder, a
    // device name, a trailing dot and a control character.
    EXPECT_EQ(report.mediaReused, 1);
    EXPECT_EQ(report.mediaCopied, 2);
    EXPECT_EQ(report.skippedMedia, 4);
    EXPECT_EQ(readFile(QDir(m_userFiles).filePath("taken.jpg")), "local bytes");
    // The new name is the old base name, an underscore and the first eight hex digits of the MD5
    // of the package's bytes. It depends on the content alone, so the test can work it out without
    // asking the service.
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash("package bytes", QCryptographicHash::Md5).toHex().left(8));
    const QString renamed = QStringLiteral("taken_%1.jpg").arg(hash);
    EXPECT_EQ(readFile(QDir(m_userFiles).filePath(renamed)), "package bytes");
    EXPECT_EQ(readFile(QDir(m_userFiles).filePath("new.mp3")), "fresh");
    // The package's note, not one of the collection's own guide notes.
    EXPECT_EQ(scalar("SELECT flds FROM notes ORDER BY id DESC LIMIT 1").toString(),
              QStringLiteral("<img src=\"%1\"> <img src=\"same.jpg\">\x1f[sound:%1]").arg(renamed));
    EXPECT_FALSE(QFileInfo::exists(QDir(m_userFiles).filePath("../up.jpg")));
}

// Ten notes with a slide saved as a bitmap (over 300 times its deflated size) and half a minute of
// silence (about a thousand times): media, not bombs, read and placed whole.
TEST_F(PackageMerge, MediaThatCompressWellImport)
{
    Collection c = small(10);
    c.notes[0].fields = {QStringLiteral("<img src=\"slide.bmp\">"), QStringLiteral("[sound:silence.wav]")};
    const MediaList media{{"slide.bmp", bmpSlide()}, {"silence.wav", silentWav(30)}};
    const auto report = mergeOk(c, media);
    EXPECT_EQ(report.notesAdded, 10);
    EXPECT_EQ(report.mediaCopied, 2);
    // The copy count says nothing about a file that was cut short, so the bytes are compared in
    // full.
    for (const auto& [name, bytes] : media)
        EXPECT_EQ(readFile(QDir(m_userFiles).filePath(name)), bytes) << name.toStdString();
}

TEST_F(PackageMerge, StatusTextsFollowThePhases)
{
    // Two notes, four cards and two files give twelve texts: two, four, the start of the media
    // step, two while the files are read, two while they take their names, and the final one.
    mergeOk(small(2), {{"a.jpg", "a"}, {"b.jpg", "b"}});
    EXPECT_EQ(statuses, QStringList({"正在导入第1个笔记", "正在导入第2个笔记", "正在导入第1个卡片", "正在导入第2个卡片",
                                     "正在导入第3个卡片", "正在导入第4个卡片", "正在导入媒体～",
                                     "正在处理第 1 个媒体文件", "正在处理第 2 个媒体文件",
                                     // then each file takes its name, the count staying at the last
                                     "正在处理第 2 个媒体文件", "正在处理第 2 个媒体文件", "导入成功～"}));

    statuses.clear();
    // A package without a media map ends at the media step's first text.
    Entries entries = *packageEntries(Generation::Legacy1, small(1), {});
    // The map is removed by hand from the entries, because an empty media list is not the same as
    // a package that has no map at all.
    std::erase_if(entries, [](const Entry& e) { return e.first == QStringLiteral("media"); });
    const QString path = pathIn(QStringLiteral("no-media.apkg"));
    ASSERT_TRUE(writeArchive(path, entries).ok());
    auto opened = PackageReader::open(path);
    ASSERT_TRUE(opened.ok());
    EXPECT_FALSE((*opened)->hasMediaMap());
    // Set up by hand and not through merge(), which would write a package of its own from a
    // Collection.
    PackageMergeService service(*db, options());
    QObject::connect(&service, &PackageMergeService::statusChanged,
                     [this](const QString& text, double) { statuses.append(text); });
    ASSERT_TRUE(service.merge(**opened).ok());
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.last(), PackageMergeService::kMediaStart);
}

TEST_F(PackageMerge, StoreCoverGoesToTheLastNewTopDeck)
{
    const struct
    {
        const char* name;
        bool onlyDeckOne;
    } cases[] = {{"sample", false}, {"onlyDeckOne", true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Collection c = small(1);
        if (k.onlyDeckOne) {
            c.decks = Json::object();
            c.decks["1"] = plainDeck(1, "Default");
            // The decks these cards were in have just been dropped from the package, so both cards
            // move to deck 1.
            c.cards[0].did = c.cards[1].did = 1;
        }
        PackageMergeService::Options o = options();
        o.pendingCover = QStringLiteral("https://example.invalid/cover.png");
        auto report = merge(c, {}, o);
        ASSERT_TRUE(report.ok());
        // Deck 1 merges into the local one and is never new, so this package leaves no deck to
        // take the cover. In the other case the comparison with a plain id also fails if no deck
        // was chosen.
        if (k.onlyDeckOne)
            EXPECT_FALSE(report->coverDeckId.has_value());
        else
            EXPECT_EQ(report->coverDeckId, decksByName().value("Sci"));
    }
}

TEST_F(PackageMerge, RunsOnAWorkerWhileTheUiThreadKeepsTurning)
{
    auto opened = package(small(2000));
    // The merge gets a connection of its own, so the one of the fixture stays with the test's
    // thread.
    auto worker = db->openWorkerConnection();
    ASSERT_TRUE(worker.ok());
    PackageMergeService::Options o = options();
    o.statusIntervalMs = 0;
    PackageMergeService service(**worker, o);
    // Lives in the test's thread and serves as the context of the connection. Signals emitted on
    // the worker are therefore queued and delivered here by the event loop, which the thread check
    // in the slot confirms.
    QObject receiver;
    int fromWorker = 0;
    QObject::connect(&service, &PackageMergeService::statusChanged, &receiver, [&](const QString&, double fraction) {
        EXPECT_EQ(QThread::currentThread(), receiver.thread());
        EXPECT_GE(fraction, 0.0);
        ++fromWorker;
    });
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // Ticks arrive only while this thread's event loop runs, so a count above zero shows that the
    // merge did not block it.
    timer.start(1);

    std::atomic_bool done = false;
    bool ok = false;
    std::thread thread([&] {
        ok = service.merge(*opened).ok();
        done = true;
    });
    const bool finished = waitFor([&] { return done.load(); }, 60000);
    // Joined before the ASSERT, which returns from the test on failure: destroying a thread that
    // is still joinable would end the whole program. The join also makes it sound to read ok,
    // which is no atomic.
    thread.join();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(ok);
    // The worker being finished does not mean that its queued signals were delivered, so the loop
    // is turned until all 6002 have arrived or five seconds are over.
    waitFor([&] { return fromWorker >= 6002; }, 5000);
    EXPECT_EQ(fromWorker, 2000 + 4000 + 2); // and the media step's two texts
    EXPECT_GT(ticks, 0);
    const qint64 first = SampleOptions{}.firstNoteId;
    // Counts only the id range of the package's notes, because the collection holds notes of its
    // own.
    EXPECT_EQ(scalar("SELECT count(*) FROM notes WHERE id BETWEEN ? AND ?", {first, first + 1999}).toInt(), 2000);
}

// Adds the paths a stopped run leaves behind: the journal that lists the placed files, and the
// place where files wait before they take their names.
class ImportKill : public PackageMerge
{
protected:
    QString journal() const { return ImportJournal::pathFor(m_userFiles); }
    QString staging() const { return ImportJournal::stagingFor(m_userFiles); }
    // Sorted by name, so whole lists can be compared whatever order the files were placed in.
    // Folders and hidden files are left out.
    QStringList userFiles() const { return QDir(m_userFiles).entryList(QDir::Files, QDir::Name); }
};

TEST_F(ImportKill, FilesOfAnAbandonedRunGoUnlessANoteNamesThem)
{
    // A local note names a file the collection lacks; the package brings a file of that name.
    ASSERT_TRUE(db->rawUpdate(QStringLiteral("INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, "
                                             "flags, data) SELECT 42, 'mine', mid, 1, 0, '', "
                                             "'<img src=\"wanted.jpg\">', '', 0, 0, '' FROM notes LIMIT 1"))
                    .ok());
    const MediaList media{{"a.jpg", "aa"}, {"wanted.jpg", "ww"}, {"b.jpg", "bb"}, {"c.jpg", "cc"}};
    const struct
    {
        const char* name;
        bool byNextImport; // else by a start's recovery
    } cases[] = {{"atStart", false}, {"beforeTheNextImport", true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The file that the first case keeps would still be there in the second and would change
        // which files count as placed.
        for (const QString& name : userFiles())
            QFile::remove(QDir(m_userFiles).filePath(name));
        PackageMergeService::Options o = options();
        // Returning false makes the run stop as if the program had died, without cleaning up. The
        // probe is true for 1 and 2 and false for 3, so a.jpg, wanted.jpg and b.jpg have their
        // names and c.jpg is still written aside.
        o.placedProbe = [](int placed) { return placed < 3; }; // dies right after the third file
        const int notesBefore = scalar("SELECT count(*) FROM notes").toInt();
        auto report = merge(small(2), media, o);
        ASSERT_FALSE(report.ok());
        ASSERT_TRUE(QFileInfo::exists(journal())) << "the killed run leaves its journal";
        EXPECT_EQ(userFiles(), QStringList({"a.jpg", "b.jpg", "wanted.jpg"}));
        EXPECT_EQ(scalar("SELECT count(*) FROM notes").toInt(), notesBefore) << "its rows rolled back";

        if (k.byNextImport) {
            // This package has no media of its own; the merge has to deal with the old journal by
            // itself.
            mergeOk(small(1));
        } else {
            const auto recovery = ImportJournal::recover(*db, m_userFiles);
            EXPECT_TRUE(recovery.found);
            // a.jpg and b.jpg go. wanted.jpg stays because the local note names it, even though
            // the run that was stopped had placed it.
            EXPECT_EQ(recovery.removed, 2);
            EXPECT_EQ(recovery.kept, 1);
        }
        EXPECT_EQ(userFiles(), QStringList{"wanted.jpg"});
        EXPECT_FALSE(QFileInfo::exists(journal()));
        EXPECT_FALSE(QFileInfo::exists(staging())) << "the file it had written aside goes too";
    }
}

// Killed among thousands of files, once the journal and the files written aside were flushed and part of
// the renames were done: the next import takes back every file that took a name, and nothing written
// aside stays.
TEST_F(ImportKill, AKillAmongThousandsOfFilesLeavesNothing)
{
    const QStringList before = userFiles();
    MediaList media;
    for (int i = 0; i < 3000; ++i)
        media.emplace_back(QStringLiteral("m%1.jpg").arg(i), QByteArray::number(i));
    PackageMergeService::Options o = options();
    // The probe turns false at 1234, after that file took its name, so exactly 1234 of the 3000
    // are in the folder and the others are still written aside.
    o.placedProbe = [](int placed) { return placed < 1234; };
    const int notesBefore = scalar("SELECT count(*) FROM notes").toInt();
    auto report = merge(small(2), media, o);
    ASSERT_FALSE(report.ok());
    ASSERT_TRUE(QFileInfo::exists(journal())) << "the killed run leaves its journal";
    EXPECT_EQ(userFiles().size(), before.size() + 1234);
    EXPECT_EQ(scalar("SELECT count(*) FROM notes").toInt(), notesBefore) << "its rows rolled back";

    mergeOk(small(1));
    // Compares the names and not just their number, so files that were there before the run must
    // have survived the recovery too.
    EXPECT_EQ(userFiles(), before);
    EXPECT_FALSE(QFileInfo::exists(journal()));
    EXPECT_FALSE(QFileInfo::exists(staging())) << "the files it had written aside go too";
}

// A start that could not recover leaves the journal for the next import. A file the editor takes from the
// leftovers meanwhile stays through that import's recovery; the claim goes with the journal, so a later
// killed run's file of that name is judged afresh.
TEST_F(ImportKill, AFileTakenWhileTheJournalWaitsStaysAndItsClaimGoesWithTheJournal)
{
    const QDir folder(m_userFiles);
    writeFile(folder.filePath("taken.jpg"), "1234");
    writeFile(folder.filePath("left.jpg"), "5678");
    QDir().mkpath(QFileInfo(journal()).absolutePath());
    // A journal has a header line and then one line for each file, with its size in bytes and its
    // name. Both sizes match the files above, so without a claim both files would be removed.
    writeFile(journal(), "morvane import journal 1\n4 taken.jpg\n4 left.jpg\n");
    const QString source = pathIn("taken.jpg");
    writeFile(source, "1234");
    // The file has the same bytes as the one in the folder, so it is reused and not copied. This
    // is what claims it while the journal is waiting.
    auto placed = MediaFiles::place(m_userFiles, "taken.jpg", source);
    ASSERT_TRUE(placed.ok()) << placed.error().message.toStdString();
    EXPECT_TRUE(placed->reuse);

    mergeOk(small(1));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("taken.jpg")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("left.jpg")));
    EXPECT_FALSE(QFileInfo::exists(journal()));

    // The folder of the journal may have gone along with the journal, so it is made again before
    // the next one is written.
    QDir().mkpath(QFileInfo(journal()).absolutePath());
    writeFile(journal(), "morvane import journal 1\n4 taken.jpg\n");
    // Same name, size and content as before. It is removed this time, which shows that the earlier
    // claim did not outlive its journal.
    EXPECT_EQ(ImportJournal::recover(*db, m_userFiles).removed, 1);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("taken.jpg")));
}

TEST_F(ImportKill, ADamagedJournalRemovesNothing)
{
    writeFile(QDir(m_userFiles).filePath("placed.jpg"), "12345");
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"headerCut", "morvane import jour"},
        {"lineCut", "morvane import journal 1\n5 placed.jpg"},
        {"badSize", "morvane import journal 1\nfive placed.jpg\n"},
        {"nameWithAFolder", "morvane import journal 1\n5 ../placed.jpg\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        QDir().mkpath(QFileInfo(journal()).absolutePath());
        writeFile(journal(), k.bytes);
        const auto recovery = ImportJournal::recover(*db, m_userFiles);
        EXPECT_TRUE(recovery.damaged);
        EXPECT_EQ(recovery.removed, 0);
        EXPECT_TRUE(QFileInfo::exists(QDir(m_userFiles).filePath("placed.jpg")));
        // A damaged journal is dropped as well, so it does not come up again at the next start.
        EXPECT_FALSE(QFileInfo::exists(journal()));
    }
    // Whole, it would have gone; a file whose size changed since is not the one the run placed.
    writeFile(journal(), "morvane import journal 1\n4 placed.jpg\n");
    // The journal says 4 bytes and the file has 5, so it stays and is counted as kept. This comes
    // before the matching size, which removes the file.
    EXPECT_EQ(ImportJournal::recover(*db, m_userFiles).kept, 1);
    writeFile(journal(), "morvane import journal 1\n5 placed.jpg\n");
    EXPECT_EQ(ImportJournal::recover(*db, m_userFiles).removed, 1);
}

// Under a listed name the run's file may have given way to a link or a folder, or be gone: none of them is
// removed, and a gone one is not counted.
TEST_F(ImportKill, ALinkOrAFolderUnderAListedNameStaysAndAGoneFileIsNotCounted)
{
    const QDir folder(m_userFiles);
    writeFile(folder.filePath("target.bin"), "1234");
    ASSERT_TRUE(QFile::link(folder.filePath("target.bin"), folder.filePath("linked.jpg")));
    ASSERT_TRUE(folder.mkpath("folder.jpg"));
    QDir().mkpath(QFileInfo(journal()).absolutePath());
    // The link leads to a file of 4 bytes, so its size matches and only its being a link can keep
    // it. The target is listed last, so in the order of the list it is still there when the link
    // is looked at.
    writeFile(journal(), "morvane import journal 1\n4 linked.jpg\n4 folder.jpg\n4 gone.jpg\n4 target.bin\n");
    const auto recovery = ImportJournal::recover(*db, m_userFiles);
    // The link and the folder are kept and target.bin is removed. gone.jpg counts as neither, so
    // the four lines give a total of three.
    EXPECT_EQ(recovery.kept, 2);
    EXPECT_EQ(recovery.removed, 1);
    // Asks for the link itself, because its target has been removed by now and exists() would
    // follow the link and say no.
    EXPECT_TRUE(QFileInfo(folder.filePath("linked.jpg")).isSymLink());
    EXPECT_TRUE(QFileInfo(folder.filePath("folder.jpg")).isDir());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("target.bin")));
    EXPECT_FALSE(QFileInfo::exists(journal()));
}

TEST_F(ImportKill, AFinishedOrFailedRunLeavesNoJournal)
{
    // x.jpg stays in the folder for both cases below, as a file of an earlier, finished import
    // that they must not touch.
    mergeOk(small(1), {{"x.jpg", "x"}});
    EXPECT_FALSE(QFileInfo::exists(journal()));
    EXPECT_FALSE(QFileInfo::exists(staging()));

    // Each run stops or stumbles once its first file took its name, with the others written aside.
    const struct
    {
        const char* name;
        bool cancelled; // else another program's file takes "z.jpg" meanwhile
        QStringList files;
    } cases[] = {
        {"cancelledMidBatch", true, {"x.jpg"}},
        {"nameTakenMidBatch", false, {"w.jpg", "x.jpg", "y.jpg", "z.jpg"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        for (const QString& name : userFiles())
            if (name != QLatin1String("x.jpg")) QFile::remove(QDir(m_userFiles).filePath(name));
        PackageMergeService::Options o = options();
        std::atomic_bool cancel = false;
        o.cancel = &cancel;
        // Returns true in both cases, so this is never the sudden end of the tests above. The run
        // goes on and has to notice the cancel flag or the taken name by itself.
        o.placedProbe = [&](int) {
            if (k.cancelled)
                cancel = true; // an ordinary stop: the run cleans up after itself
            else
                writeFile(QDir(m_userFiles).filePath("z.jpg"), "theirs");
            return true;
        };
        // z.jpg comes last, so when the probe is first called, after y.jpg, the name is still free
        // and the other program's file can take it.
        auto report = merge(small(1), {{"y.jpg", "y"}, {"w.jpg", "w"}, {"z.jpg", "z"}}, o);
        ASSERT_EQ(report.ok(), !k.cancelled);
        EXPECT_EQ(userFiles(), k.files);
        if (!k.cancelled) {
            EXPECT_EQ(readFile(QDir(m_userFiles).filePath("z.jpg")), "theirs") << "a taken name is never replaced";
            // y.jpg and w.jpg are placed and z.jpg fails. A name that was taken before the run
            // leads to a renamed copy, while one taken in the middle of the batch counts as failed
            // and the merge still succeeds.
            EXPECT_EQ(report->mediaCopied, 2);
            EXPECT_EQ(report->mediaFailed, 1);
        }
        EXPECT_FALSE(QFileInfo::exists(journal()));
        EXPECT_FALSE(QFileInfo::exists(staging())) << "no file written aside stays behind";
    }
}

} // namespace
