/*
 * Tests how a deck's options are read from its options group and written back, and how the
 * advanced rows convert between typed text and stored numbers. A DeckOptions object is opened from
 * a deck entry and loaded; its setters store at once, and the outcome is checked by rereading the
 * collection row. Direct edits of the documents play the part of other writers, and an open object
 * is loaded again where it has to show them. The advanced rows sit on top: shown() turns a group
 * into text, while save() turns text into a stored value or refuses it.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "service/AdvancedOptions.h"
#include "service/DbService.h"
#include "service/DeckOptions.h"

namespace {

class DeckOptionsTest : public CollectionFixture
{
protected:
    // Hands the object back already loaded, so callers can read its group straight away. A failed
    // load is reported with EXPECT because the ASSERT macros return without a value and do not
    // compile in a function that returns one.
    DeckOptions optionsOf(qint64 deckId)
    {
        DeckOptions options(*owner, deckEntry(deckId));
        auto loaded = options.load();
        EXPECT_TRUE(loaded.ok()) << loaded.error().message.toStdString();
        return options;
    }

    Json groupOf(qint64 deckId) { return dconfDocument()[groupKeyOf(deckEntry(deckId))]; }

    // A deck's conf may be a number or a string, while the keys of dconf are strings. The number
    // 999 gives "999" through dump(); the string "4242" is taken as it is, since dump() would wrap
    // it in quotes and the key would not be found.
    static std::string groupKeyOf(const Json& deck)
    {
        const Json conf = deck["conf"];
        return conf.is_string() ? conf.get<std::string>() : conf.dump();
    }

    // Goes through reload() and not the cached row, so the tests compare what was really written.
    qint64 colMod() { return owner->reload()->value("mod").toLongLong(); }
    // Joins the texts of both documents, so one comparison catches a change in either the groups
    // or the decks.
    QString storedRow()
    {
        return owner->reload()->value("dconf").toString() + owner->reload()->value("decks").toString();
    }
};

TEST_F(DeckOptionsTest, FreshGroupReadsItsLimitsAndTheLongTermPlan)
{
    DeckOptions options = optionsOf(1);
    EXPECT_FALSE(options.groupMissing());
    EXPECT_EQ(options.section("new")["perDay"], 20);
    EXPECT_EQ(options.section("rev")["perDay"], 200);
    EXPECT_EQ(options.section("new")["order"], 1);
    // newSpread belongs to the collection's conf and not to the deck's group, so it is read
    // through an accessor of its own.
    EXPECT_EQ(options.collectionConf()["newSpread"], 0);
    EXPECT_EQ(options.plan(), DeckOptions::LongTerm);
    EXPECT_FALSE(options.paused());
}

TEST_F(DeckOptionsTest, PlanIsDetectedByStepMembershipAndMaximumInterval)
{
    struct Case
    {
        const char* name;
        Json delays;
        Json maxIvl;
        DeckOptions::Plan plan;
    };
    // A plan needs the right set of steps and the right maximum interval. Order does not matter,
    // so [10,1] is still the long-term plan, and 1.0 equals 1. [1,1] has the right length and no
    // foreign step but lacks the 10, so checking length and membership one way is not enough. A
    // maximum of 36501 instead of 36500 already makes the plan custom, and null steps do so
    // without an error.
    const Case cases[] = {
        {"reversedLongTerm", {10, 1}, 36500, DeckOptions::LongTerm},
        {"longTermStepsOffByOneDay", {1, 10}, 36501, DeckOptions::Custom},
        {"midTermWithARealStep", {1.0, 5, 10}, 1000, DeckOptions::MidTerm},
        {"cramShuffled", {20, 15, 10, 7, 5, 3, 1}, 100, DeckOptions::Cram},
        {"repeatedStep", {1, 1}, 36500, DeckOptions::Custom},
        {"realMaximumInterval", {1, 10}, 36500.0, DeckOptions::LongTerm},
        {"noSteps", Json(), 36500, DeckOptions::Custom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // detectPlan judges the group it is handed, so a changed copy is enough and nothing has to
        // be stored or reset between cases.
        Json group = dconfDocument()["1"];
        group["new"]["delays"] = c.delays;
        group["rev"]["maxIvl"] = c.maxIvl;
        EXPECT_EQ(DeckOptions::detectPlan(group), c.plan);
    }
}

TEST_F(DeckOptionsTest, PresetsStoreTheirStepsAndFactorsInTheirNumberForm)
{
    struct Case
    {
        const char* name;
        int plan;
        const char* delays;
        const char* ints;
        const char* ivlFct;
        const char* maxIvl;
    };
    // Expected values are JSON texts because comparing numbers would treat 1 and 1.0 as equal, and
    // the cram factor must be stored as 1.0 but the long-term one as 1. The group starts on the
    // long-term plan, so that preset comes last, where it has something to change back.
    const Case cases[] = {
        {"midTerm", 1, "[1,5,10]", "[1,1,7]", "0.7", "1000"},
        {"cram", 2, "[1,3,5,7,10,15,20]", "[1,1,7]", "1.0", "100"},
        {"longTerm", 0, "[1,10]", "[1,4,7]", "1", "36500"},
    };
    const qint64 before = colMod();
    DeckOptions options = optionsOf(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.advance(1000);
        ASSERT_TRUE(options.applyPlan(c.plan).ok());
        const Json group = dconfDocument()["1"];
        EXPECT_EQ(group["new"]["delays"].dump(), c.delays);
        // In ints a preset changes just the second entry: [1,4,7] becomes [1,1,7] and returns to
        // [1,4,7] with the long-term plan.
        EXPECT_EQ(group["new"]["ints"].dump(), c.ints);
        EXPECT_EQ(group["rev"]["ivlFct"].dump(), c.ivlFct);
        EXPECT_EQ(group["rev"]["maxIvl"].dump(), c.maxIvl);
        EXPECT_EQ(group["new"]["perDay"], 20);
        // The group's mod counts seconds and the row's mod milliseconds, so the two stamps of one
        // save are compared with different clock readings.
        EXPECT_EQ(group["mod"], nowSeconds());
        EXPECT_EQ(colMod(), clock.nowMilliseconds());
        // The open object has to show the new plan without another load().
        EXPECT_EQ(options.plan(), c.plan);
    }
    EXPECT_GT(colMod(), before);

    // A one-entry ints list has no easy interval to set and stays as it is.
    editDocument("dconf", [](Json& d) { d["1"]["new"]["ints"] = {3}; });
    ASSERT_TRUE(options.applyPlan(1).ok());
    // The edit went past the open object, which had loaded [1,4,7]. That [3] survives shows that
    // applyPlan changes the stored group and does not write its loaded copy back.
    EXPECT_EQ(dconfDocument()["1"]["new"]["ints"].dump(), "[3]");
}

TEST_F(DeckOptionsTest, DailyLimitParsesOnlyAWholeDecimalWithASign)
{
    // Blanks around the number and a leading sign are accepted, and a negative number passes as it
    // is. Fractions and exponents are refused even where the value would be whole, as in 1e3. The
    // last text has twenty digits, more than a qint64 can hold, and yields no value instead of a
    // wrapped or clipped one.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {" 30 ", 30},
        {"-5", -5},
        {"+7", 7},
        {"3.5", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1e3", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DeckOptions::wholeNumber(QString::fromUtf8(text)), expected);
    }
}

TEST_F(DeckOptionsTest, LimitCopiesTheWholeNewAndReviewMapsIntoTheSubtreeOnly)
{
    const qint64 a = addDeck("A");
    const qint64 b = addDeck("A::B");
    const qint64 ab = addDeck("AB");
    const std::string aKey = groupKeyOf(deckEntry(a));
    const std::string bKey = groupKeyOf(deckEntry(b));
    // The groups of A and A::B are made to differ in every section the test looks at: steps, order
    // and ease in the parent, minInt in the child. This way a copied section can be told from an
    // untouched one.
    editDocument("dconf", [&](Json& d) {
        d[aKey]["new"]["delays"] = {2, 7};
        d[aKey]["new"]["order"] = 0;
        d[aKey]["rev"]["ease4"] = 1.5;
        d[bKey]["lapse"]["minInt"] = 9;
    });
    // AB shares the first letter with A but lies outside its subtree, so its group is kept here
    // for comparison.
    const Json abBefore = groupOf(ab);

    DeckOptions options = optionsOf(a);
    // Kind 0 sets the limit for new cards and kind 1 the one for reviews. The -5 is stored
    // unchanged, with no lower bound applied.
    ASSERT_TRUE(options.setDailyLimit(0, 30).ok());
    ASSERT_TRUE(options.setDailyLimit(1, -5).ok());

    const Json dconf = dconfDocument();
    EXPECT_EQ(dconf[aKey]["new"]["perDay"], 30);
    EXPECT_EQ(dconf[aKey]["rev"]["perDay"], -5);
    // Setting one limit passes on the whole section and not just perDay, so A::B also takes over
    // the steps [2,7] and order 0. Its lapse section is left out of the copy and keeps minInt 9.
    EXPECT_EQ(dconf[bKey]["new"], dconf[aKey]["new"]);
    EXPECT_EQ(dconf[bKey]["rev"], dconf[aKey]["rev"]);
    EXPECT_EQ(dconf[bKey]["lapse"]["minInt"], 9);
    EXPECT_EQ(dconf[bKey]["mod"], nowSeconds());
    EXPECT_EQ(groupOf(ab), abBefore);
}

TEST_F(DeckOptionsTest, PauseAndResumeCoverTheSubtree)
{
    const qint64 a = addDeck("A");
    const qint64 b = addDeck("A::B");
    const std::string aKey = groupKeyOf(deckEntry(a));
    // One limit at zero is not a pause: with new 0 and rev 5 there are still reviews to do. Both
    // limits must be 0 for paused() to hold.
    editDocument("dconf", [&](Json& d) {
        d[aKey]["new"]["perDay"] = 0;
        d[aKey]["rev"]["perDay"] = 5;
    });
    DeckOptions options = optionsOf(a);
    EXPECT_FALSE(options.paused()) << "new 0 with reviews left is not paused";

    ASSERT_TRUE(options.setPaused(true).ok());
    EXPECT_TRUE(options.paused());
    for (qint64 id : {a, b}) {
        EXPECT_EQ(groupOf(id)["new"]["perDay"], 0);
        EXPECT_EQ(groupOf(id)["rev"]["perDay"], 0);
        // A freshly loaded object has to agree, so the pause is read from the stored limits and
        // not from a flag kept in the open object.
        EXPECT_TRUE(optionsOf(id).paused());
    }

    // Resuming sets 20 and 200, the limits of a fresh group. The 0 and 5 from before the pause do
    // not come back, nor does any other limit the user had chosen.
    ASSERT_TRUE(options.setPaused(false).ok());
    EXPECT_FALSE(options.paused());
    for (qint64 id : {a, b}) {
        EXPECT_EQ(groupOf(id)["new"]["perDay"], 20);
        EXPECT_EQ(groupOf(id)["rev"]["perDay"], 200);
    }
}

TEST_F(DeckOptionsTest, DecksSharingAGroupSeeEachOthersChanges)
{
    const qint64 other = addDeck("Other");
    // Points the second deck at group 1, so both decks read and write the same entry.
    editDocument("decks", [&](Json& d) { d[std::to_string(other)]["conf"] = 1; });
    DeckOptions first = optionsOf(1);
    ASSERT_TRUE(first.setValue("new", "order", 0).ok());
    ASSERT_TRUE(first.setDailyLimit(1, 77).ok());
    // Opened after the first object has stored its changes, as a loaded object is not expected to
    // follow later writes by itself.
    DeckOptions second = optionsOf(other);
    EXPECT_EQ(second.section("new")["order"], 0);
    EXPECT_EQ(second.section("rev")["perDay"], 77);
}

TEST_F(DeckOptionsTest, SaveKeepsWhatOthersWroteAfterTheScreenRead)
{
    const qint64 a = addDeck("A");
    DeckOptions options = optionsOf(a);
    // An answer bumps the deck's counter and another screen edits the first group meanwhile.
    editDocument("decks", [&](Json& d) { d[std::to_string(a)]["newToday"] = {0, 3}; });
    editDocument("dconf", [](Json& d) { d["1"]["lapse"]["leechFails"] = 4; });
    clock.advance(5000);

    // The object still holds the deck and groups as they were before the two edits. Each save
    // therefore has to apply its own change to the stored documents; writing the loaded copies
    // back would reset newToday and leechFails.
    ASSERT_TRUE(options.setDailyLimit(0, 12).ok());
    ASSERT_TRUE(options.setNewSpread(2).ok());
    EXPECT_EQ(deckEntry(a)["newToday"].dump(), "[0,3]");
    EXPECT_EQ(dconfDocument()["1"]["lapse"]["leechFails"], 4);
    EXPECT_EQ(groupOf(a)["new"]["perDay"], 12);
    EXPECT_EQ(colMod(), clock.nowMilliseconds());
    EXPECT_EQ(options.collectionConf()["newSpread"], 2);
    // Decoded from a reloaded row, so newSpread is checked in the collection itself and not just
    // in the object's own view.
    auto conf = ColRowOwner::decode(*owner->reload(), QStringLiteral("conf"));
    EXPECT_EQ((*conf)["newSpread"], 2);
}

TEST_F(DeckOptionsTest, MissingGroupReadsACopyOfTheFirstAndIsStoredWithTheFirstSave)
{
    const qint64 a = addDeck("Imported");
    // No group 999 exists, as can happen when a deck arrives without its options.
    editDocument("decks", [&](Json& d) { d[std::to_string(a)]["conf"] = 999; });
    const QString before = storedRow();

    DeckOptions options = optionsOf(a);
    EXPECT_TRUE(options.groupMissing());
    EXPECT_EQ(options.group()["id"], 999);
    EXPECT_EQ(options.section("new"), dconfDocument()["1"]["new"]);
    EXPECT_EQ(storedRow(), before) << "reading stores nothing";

    // The first save writes the complete copy under key "999", with the changed order already in
    // it. Group 1 keeps order 1, so the copy must not share data with its model.
    ASSERT_TRUE(options.setValue("new", "order", 0).ok());
    EXPECT_FALSE(options.groupMissing());
    const Json stored = dconfDocument()["999"];
    EXPECT_EQ(stored["id"], 999);
    EXPECT_EQ(stored["new"]["order"], 0);
    EXPECT_EQ(stored["mod"], nowSeconds());
    EXPECT_EQ(dconfDocument()["1"]["new"]["order"], 1);
}

// Advanced options: rows shown in the user's units, typed texts stored in the group's.
class AdvancedOptionsTest : public DeckOptionsTest
{
};

using AdvancedRow = AdvancedOptions::Row;

TEST_F(AdvancedOptionsTest, RowsShowTheFirstGroupAndAMidTermGroup)
{
    DeckOptions options = optionsOf(1);
    // The rows are numbered from 1, so row 1 finds its text at index 0; renumbering them would
    // break this table. Shown values differ from stored ones: a maximum interval of 36500 reads
    // 365 and a starting ease of 2500 reads 250.
    const char* fresh[] = {"1 10", "1", "4", "250", "365", "130", "100", "10", "0", "1", "0", "8"};
    for (int row = 1; row <= 12; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(AdvancedOptions::shown(AdvancedRow(row), options.group()), QString::fromUtf8(fresh[row - 1]));
    }
    ASSERT_TRUE(options.applyPlan(DeckOptions::MidTerm).ok());
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::LearningSteps, options.group()), "1 5 10");
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::EasyInterval, options.group()), "1");
    // The preset stored 1000 and 0.7, which the rows show as 10 and 70.
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::MaximumInterval, options.group()), "10");
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::IntervalFactor, options.group()), "70");

    editDocument("dconf", [](Json& d) {
        d["1"]["new"]["delays"] = {1.5, 3};
        // In binary floating point 0.29 times 100 comes to slightly less than 29, so cutting off
        // the decimals would show 28. The row has to round.
        d["1"]["lapse"]["mult"] = 0.29;
    });
    // The edits went into the stored document, so the open object needs a new load() before
    // group() shows them.
    ASSERT_TRUE(options.load().ok());
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::LearningSteps, options.group()), "1.5 3");
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::NewInterval, options.group()), "29");
}

TEST_F(AdvancedOptionsTest, TypedTextsAreConvertedIntoTheStoredForm)
{
    struct Case
    {
        const char* name;
        AdvancedRow row;
        const char* text;
        const char* section;
        const char* key;
        const char* stored;
    };
    // The stored text also pins the number form. 365 days become 36500 and an ease of 250 becomes
    // 2500; 133.333 percent is rounded to 1.33, and 100 percent is stored as the real 1.0.
    // Graduating and easy interval each replace one entry of ints and leave the others, whereas a
    // relearning step replaces its whole list. Zero is valid for the minimum interval, the leech
    // threshold and a learning step.
    const Case cases[] = {
        {"maximumIntervalInDays", AdvancedOptions::MaximumInterval, "365", "rev", "maxIvl", "36500"},
        {"startingEaseInPercent", AdvancedOptions::StartingEase, "250", "new", "initialFactor", "2500"},
        {"easyBonus", AdvancedOptions::EasyBonus, "130", "rev", "ease4", "1.3"},
        {"easyBonusTwoDecimals", AdvancedOptions::EasyBonus, "133.333", "rev", "ease4", "1.33"},
        {"intervalFactorBecomesAReal", AdvancedOptions::IntervalFactor, "100", "rev", "ivlFct", "1.0"},
        {"newIntervalWithoutRounding", AdvancedOptions::NewInterval, "50", "lapse", "mult", "0.5"},
        {"stepsWithTwoBlanks", AdvancedOptions::LearningSteps, "1  5", "new", "delays", "[1,5]"},
        {"graduatingTakesTheLastPiece", AdvancedOptions::GraduatingInterval, "3 5", "new", "ints", "[5,4,7]"},
        {"emptyGraduatingIsOne", AdvancedOptions::GraduatingInterval, "", "new", "ints", "[1,4,7]"},
        {"easyInterval", AdvancedOptions::EasyInterval, "6", "new", "ints", "[1,6,7]"},
        {"relearningStepReplacesAll", AdvancedOptions::RelearningStep, "5", "lapse", "delays", "[5]"},
        {"leechThreshold", AdvancedOptions::LeechThreshold, "0", "lapse", "leechFails", "0"},
        {"zeroMinimum", AdvancedOptions::MinimumInterval, "0", "lapse", "minInt", "0"},
        {"zeroMinuteStep", AdvancedOptions::LearningSteps, "0 10", "new", "delays", "[0,10]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one stored group, so the lists are reset each time. Otherwise the 5
        // written by "3 5" would still stand in the next case that expects the first entry to be
        // 1.
        editDocument("dconf", [](Json& d) {
            d["1"]["new"]["ints"] = {1, 4, 7};
            d["1"]["lapse"]["delays"] = {10, 20};
        });
        clock.advance(1000);
        DeckOptions options = optionsOf(1);
        auto saved = AdvancedOptions::save(options, c.row, QString::fromUtf8(c.text));
        ASSERT_TRUE(saved.ok());
        // The result has two layers: ok() tells whether the operation ran without error, the bool
        // inside whether the text was accepted and stored.
        EXPECT_TRUE(*saved);
        const Json group = dconfDocument()["1"];
        EXPECT_EQ(group[c.section][c.key].dump(), c.stored);
        EXPECT_EQ(group["mod"], nowSeconds());
        EXPECT_EQ(colMod(), clock.nowMilliseconds());
    }
    DeckOptions options = optionsOf(1);
    ASSERT_TRUE(*AdvancedOptions::save(options, AdvancedOptions::RelearningStep, "5"));
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::RelearningStep, options.group()), "5");
}

TEST_F(AdvancedOptionsTest, RefusedTextsStoreNothing)
{
    // Some texts fail narrowly. The long run of nines fits a qint64 but overflows once multiplied
    // by 100 for storage. The text inf is a valid number to a floating-point parser and still has
    // to be refused. "5 6" is too much for the single relearning step, although the graduating row
    // takes the last piece of such a text. A zero maximum interval is refused, while a zero
    // minimum passes.
    const std::pair<AdvancedRow, const char*> cases[] = {
        // out of range
        {AdvancedOptions::LearningSteps, "   "},
        {AdvancedOptions::LearningSteps, "1 -5"},
        {AdvancedOptions::GraduatingInterval, "-1"},
        {AdvancedOptions::MaximumInterval, "0"},
        {AdvancedOptions::MaximumInterval, "-365"},
        {AdvancedOptions::MinimumInterval, "-3"},
        {AdvancedOptions::StartingEase, "-250"},
        {AdvancedOptions::EasyBonus, "-130"},
        {AdvancedOptions::RelearningStep, "-10"},
        {AdvancedOptions::LeechThreshold, "-1"},
        // not numbers
        {AdvancedOptions::LearningSteps, "1 a"},
        {AdvancedOptions::GraduatingInterval, "3 x"},
        {AdvancedOptions::StartingEase, ""},
        {AdvancedOptions::MaximumInterval, "3.5"},
        {AdvancedOptions::EasyBonus, "abc"},
        {AdvancedOptions::IntervalFactor, "inf"},
        {AdvancedOptions::RelearningStep, "5 6"},
        {AdvancedOptions::NewInterval, "50%"},
        {AdvancedOptions::MaximumInterval, "999999999999999999"},
    };
    DeckOptions options = optionsOf(1);
    for (const auto& [row, text] : cases) {
        SCOPED_TRACE(text);
        const QString before = storedRow();
        const qint64 mod = colMod();
        // Moves the time on, so that even a save rewriting the same contents would show up as a
        // new mod.
        clock.advance(1000);
        auto saved = AdvancedOptions::save(options, row, QString::fromUtf8(text));
        // A refused text is not an error: the call succeeds and reports false.
        ASSERT_TRUE(saved.ok());
        EXPECT_FALSE(*saved);
        EXPECT_EQ(storedRow(), before);
        EXPECT_EQ(colMod(), mod);
    }
}

TEST_F(AdvancedOptionsTest, SwitchStoresOneOrZero)
{
    DeckOptions options = optionsOf(1);
    ASSERT_TRUE(options.save(AdvancedOptions::switchEdit(true)).ok());
    EXPECT_EQ(dconfDocument()["1"]["lapse"]["leechAction"], 1);
    EXPECT_TRUE(AdvancedOptions::leechSwitchOn(options.group()));
    ASSERT_TRUE(options.save(AdvancedOptions::switchEdit(false)).ok());
    EXPECT_EQ(dconfDocument()["1"]["lapse"]["leechAction"], 0);
    // A stored 2 is neither of the values the switch writes. It reads as off, so a plain test for
    // non-zero would be wrong here.
    editDocument("dconf", [](Json& d) { d["1"]["lapse"]["leechAction"] = 2; });
    ASSERT_TRUE(options.load().ok());
    EXPECT_FALSE(AdvancedOptions::leechSwitchOn(options.group()));
}

TEST_F(AdvancedOptionsTest, MissingPiecesOfTheGroup)
{
    // A missing group: shown from a copy of the first, stored under the deck's conf with the first save.
    const qint64 a = addDeck("Synced");
    // Here conf is a string. The new group's key is 4242, and its id keeps the string type of conf
    // instead of turning into a number.
    editDocument("decks", [&](Json& d) { d[std::to_string(a)]["conf"] = "4242"; });
    DeckOptions synced = optionsOf(a);
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::MaximumInterval, synced.group()), "365");
    ASSERT_TRUE(*AdvancedOptions::save(synced, AdvancedOptions::MaximumInterval, "30"));
    EXPECT_EQ(dconfDocument()["4242"]["rev"]["maxIvl"], 3000);
    EXPECT_EQ(dconfDocument()["4242"]["id"], "4242");

    // A missing section shows its text and stores nothing.
    editDocument("dconf", [](Json& d) { d["1"].erase("lapse"); });
    DeckOptions options = optionsOf(1);
    // With the section gone, the rows fall back to fixed texts, 100 and 10, which differ from the
    // 0 that a missing number might suggest.
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::NewInterval, options.group()), "100");
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::RelearningStep, options.group()), "10");
    const QString before = storedRow();
    // Even a valid text is refused here, because a save does not create the missing section. It
    // reports false and leaves the row alone.
    EXPECT_FALSE(*AdvancedOptions::save(options, AdvancedOptions::NewInterval, "50"));
    EXPECT_EQ(storedRow(), before);

    // A short ints list is padded to [x, 4] before an entry is written; empty relearning steps show 10.
    editDocument("dconf", [](Json& d) {
        d["1"]["new"]["ints"] = {3};
        d["1"]["lapse"] = {{"delays", Json::array()}};
    });
    ASSERT_TRUE(options.load().ok());
    // The list has no second entry, so the row shows 4, the same value that padding would put
    // there.
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::EasyInterval, options.group()), "4");
    EXPECT_EQ(AdvancedOptions::shown(AdvancedOptions::RelearningStep, options.group()), "10");
    ASSERT_TRUE(*AdvancedOptions::save(options, AdvancedOptions::EasyInterval, "9"));
    // Padding turns [3] into [3,4], then the easy interval replaces the 4. From an empty list, the
    // graduating interval 2 lands in front of the padded 4 and gives [2,4].
    EXPECT_EQ(dconfDocument()["1"]["new"]["ints"].dump(), "[3,9]");
    editDocument("dconf", [](Json& d) { d["1"]["new"]["ints"] = Json::array(); });
    ASSERT_TRUE(options.load().ok());
    ASSERT_TRUE(*AdvancedOptions::save(options, AdvancedOptions::GraduatingInterval, "2"));
    EXPECT_EQ(dconfDocument()["1"]["new"]["ints"].dump(), "[2,4]");
}

} // namespace
