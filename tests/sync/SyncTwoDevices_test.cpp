#include "SyncDevices.h"
#include "sync/SyncStateStore.h"

namespace {

using SyncTwoDevices = SyncDevices;

// A collection option as a person changes it on one device.
void setOption(SyncHome& home, const char* key, const Json& value)
{
    const auto changed = home.owner().modify({QStringLiteral("conf")},
                                             [&](ColDocuments& documents) -> Expected<void> {
                                                 documents.doc(QStringLiteral("conf"))[key] = value;
                                                 return success();
                                             },
                                             {});
    ASSERT_TRUE(changed.ok()) << changed.error().message.toStdString();
}

Json optionsOf(SyncHome& home)
{
    const auto row = home.owner().reload();
    EXPECT_TRUE(row.ok());
    return row ? Json::parse(row->value(QStringLiteral("conf")).toString().toStdString(), nullptr, false) : Json();
}

bool pending(SyncHome& home)
{
    return home.preferences().getBool(QString::fromLatin1(SyncPrefs::syncStates)).value_or(false);
}

TEST_F(SyncTwoDevices, AnOptionChangedOnOneDeviceSurvivesTheOthersAnswersAndABothSidesChangeKeepsTheLastSyncers)
{
    const qint64 deck = a->addDeckWithCards(QStringLiteral("Alpha"), 30);
    firstSyncs();
    const Json timeLimitBefore = optionsOf(*b)["timeLim"];

    // A changes two options; B answers and changes one of the same options, and syncs first.
    clock.advance(1000);
    setOption(*a, "collapseTime", 600);
    setOption(*a, "timeLim", 1800);
    const QList<qint64> answeredOnB = b->answer(deck, 4);
    clock.advance(1000);
    setOption(*b, "timeLim", 900);
    syncOk(*b, onB);
    EXPECT_FALSE(pending(*b));

    // A's sync takes B's answers and keeps its own options, which still have to go up.
    syncOk(*a, onA);
    Json options = optionsOf(*a);
    EXPECT_EQ(options["collapseTime"], 600);
    EXPECT_EQ(options["timeLim"], 1800);
    EXPECT_TRUE(pending(*a)) << "the merged options wait for the next sync";
    for (qint64 id : answeredOnB)
        EXPECT_TRUE(a->revlogIds().contains(id)) << id;

    // The next sync of A (the automatic one that a pending sync starts) carries them up; B takes them.
    syncOk(*a, onA);
    EXPECT_FALSE(pending(*a));
    syncOk(*b, onB);
    for (SyncHome* home : {a.get(), b.get()}) {
        SCOPED_TRACE(home->name().toStdString());
        options = optionsOf(*home);
        EXPECT_EQ(options["collapseTime"], 600);
        EXPECT_EQ(options["timeLim"], 1800) << "changed on both: the last to sync its change wins";
        EXPECT_NE(options["timeLim"], timeLimitBefore);
        for (qint64 id : answeredOnB)
            EXPECT_TRUE(home->revlogIds().contains(id)) << id;
    }
    EXPECT_EQ(optionsOf(*a), optionsOf(*b));
    expectConverged();

    // Nothing is left to settle: another round changes no option.
    syncRound();
    EXPECT_EQ(optionsOf(*a), options);
    EXPECT_EQ(optionsOf(*b), options);
    EXPECT_FALSE(pending(*a));
    EXPECT_FALSE(pending(*b));
    expectVerifiedEachTime();
}

TEST_F(SyncTwoDevices, ConvergeOnOneAccountAndAnotherUsersSyncStartsAfresh)
{
    const qint64 alpha = a->addDeckWithCards(QStringLiteral("Alpha"), 150);
    const qint64 spare = a->addDeckWithCards(QStringLiteral("Spare"), 40);
    const qint64 beta = b->addDeckWithCards(QStringLiteral("Beta"), 120);
    ASSERT_NE(alpha, beta);
    firstSyncs();

    // Both devices study and edit; B deletes a deck that came from A.
    const QList<qint64> answeredOnA = a->answer(alpha, 12);
    a->editNotes(alpha, 0, 8, QStringLiteral("edited on A"));
    a->remark(alpha, 20, 4, QStringLiteral("remark on A"));
    const QList<qint64> answeredOnB = b->answer(beta, 10);
    b->answer(alpha, 5);
    b->editNotes(alpha, 100, 6, QStringLiteral("edited on B"));
    b->remark(beta, 0, 3, QStringLiteral("remark on B"));
    b->deleteDeck(QStringLiteral("Spare"));
    ASSERT_EQ(b->deckId(QStringLiteral("Spare")), 0);

    syncRound();

    expectConverged();
    EXPECT_EQ(a->deckId(QStringLiteral("Spare")), 0) << "the deck deleted on B is gone on A";
    EXPECT_EQ(a->db().count(QStringLiteral("cards"), {.where = QStringLiteral("did = %1").arg(spare)}).value(), 0);
    const QList<qint64> revlog = a->revlogIds();
    for (qint64 id : answeredOnA + answeredOnB)
        EXPECT_TRUE(revlog.contains(id)) << id;
    const int edited = a->db()
                           .rawQuery(QStringLiteral("SELECT COUNT(*) AS n FROM notes WHERE flds LIKE ?"),
                                     {QStringLiteral("%edited on B")})
                           ->first()["n"]
                           .toInt();
    EXPECT_EQ(edited, 6);
    EXPECT_EQ(a->db().count(QStringLiteral("remarks")).value(), 7);
    expectVerifiedEachTime();

    // Another user signs in on A: its copy is empty, and A's records are not that user's.
    const SyncHome::Run fresh = syncOk(*a, other);
    EXPECT_TRUE(fresh.passed("upload")) << fresh.output;
    EXPECT_FALSE(fresh.passed("changeSet"));
    EXPECT_FALSE(fresh.has("choice "));
    EXPECT_EQ(differences(a->contents(), copyContents(other.userId)), "");
}

TEST_F(SyncTwoDevices, TwoFreshHomesMergedHoldOneSetOfGuideNotes)
{
    firstSyncs();
    syncRound();
    for (SyncHome* home : {a.get(), b.get()}) {
        SCOPED_TRACE(home->name().toStdString());
        const auto notes = home->db().query(QStringLiteral("notes"));
        ASSERT_TRUE(notes.ok());
        EXPECT_EQ(notes->size(), 3);
        const auto cards = home->db().query(QStringLiteral("cards"));
        ASSERT_TRUE(cards.ok());
        EXPECT_EQ(cards->size(), 3);
        home->close();
    }
    expectConverged();
}

// A card row of `contents` by id, as [mod, type, queue, due, ivl]; null when there is none.
nlohmann::json cardState(const nlohmann::json& contents, qint64 id)
{
    for (const nlohmann::json& row : contents["cards"]) {
        if (row[0] == id) return nlohmann::json::array({row[4], row[6], row[7], row[8], row[9]});
    }
    return nullptr;
}

TEST_F(SyncTwoDevices, AGuideCardStudiedOnOneDeviceStaysStudiedWhenANewerHomeMerges)
{
    const QList<qint64> answered = b->answer(1, 1);
    ASSERT_EQ(answered.size(), 1);
    const auto studied = b->db().rawQuery(QStringLiteral("SELECT id FROM cards WHERE did = 1 AND queue != 0"));
    ASSERT_TRUE(studied.ok());
    ASSERT_EQ(studied->size(), 1);
    const qint64 card = studied->first().value(QStringLiteral("id")).toLongLong();
    ASSERT_LT(card, 1000) << "one of the guide cards";
    const nlohmann::json state = cardState(b->contents(), card);
    ASSERT_NE(state[2], 0);
    syncOk(*b, onB);

    // Days later a fresh home, with its own copy of the guide, signs in to the same account and merges.
    clock.advance(86400000LL * 3);
    SyncHome g(root.filePath(QStringLiteral("G")), QStringLiteral("G"), clock);
    EXPECT_EQ(cardState(g.contents(), card)[2], 0);
    const SyncHome::Run merged = syncOk(g, onA, {"--choose", "merge"});
    EXPECT_TRUE(merged.has("choice ")) << merged.output;
    syncOk(*b, onB);

    EXPECT_EQ(cardState(g.contents(), card), state) << "on the new home";
    EXPECT_EQ(cardState(b->contents(), card), state) << "on the device that studied it";
    EXPECT_EQ(cardState(copyContents(onA.userId), card), state) << "in the service's copy";
    EXPECT_TRUE(g.revlogIds().contains(answered.first()));
    g.close();
}

} // namespace
