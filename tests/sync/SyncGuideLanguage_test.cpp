#include "SyncDevices.h"
#include "service/FirstRows.h"

#include <QCoreApplication>
#include <QTranslator>

#include <map>
#include <string>

namespace {

using SyncGuideLanguage = SyncDevices;

// A language of the test's own: what a new collection writes as card content comes out marked, so that a home
// made in it holds other guide texts and other built-in note types than a Chinese one, with the same ids and mods.
class MarkedTable : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char* disambiguation, int) const override
    {
        if (!disambiguation || !QByteArray(disambiguation).startsWith("card content")) return {};
        return QStringLiteral("[de] ") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

// The fields of the guide notes, by id.
std::map<int64_t, std::string> guideTexts(const nlohmann::json& contents)
{
    std::map<int64_t, std::string> texts;
    for (const nlohmann::json& row : contents["notes"]) {
        if (row[0].get<int64_t>() < 1000) texts[row[0].get<int64_t>()] = row[6].get<std::string>();
    }
    return texts;
}

std::string fieldsOf(const nlohmann::json& contents, qint64 noteId)
{
    for (const nlohmann::json& row : contents["notes"]) {
        if (row[0] == noteId) return row[6].get<std::string>();
    }
    return {};
}

// The guide note type as a device or the copy holds it, but for the sync's own stamp.
nlohmann::json guideNoteType(const nlohmann::json& contents)
{
    nlohmann::json type = contents["models"].value(std::to_string(FirstRows::kGuideNoteTypeId), nlohmann::json());
    if (type.is_object()) type.erase("usn");
    return type;
}

nlohmann::json cardRow(const nlohmann::json& contents, qint64 id)
{
    for (const nlohmann::json& row : contents["cards"]) {
        if (row[0] == id) return nlohmann::json::array({row[4], row[6], row[7], row[8], row[9]});
    }
    return nullptr;
}

qint64 noteMod(SyncHome& home, qint64 noteId)
{
    auto mod = home.db().rawQuery(QStringLiteral("SELECT mod FROM notes WHERE id = ?"), {noteId});
    EXPECT_TRUE(mod.ok() && mod->size() == 1);
    return mod.ok() && mod->size() == 1 ? mod->first().value(QStringLiteral("mod")).toLongLong() : 0;
}

// A Chinese home and a home in another language merge: each keeps its own untouched guide notes and guide note
// type, and the copy keeps those of the home that synced first, since neither was changed. A guide card studied
// on the merging home still wins everywhere, and an edit made on each device within one second stays on each.
TEST_F(SyncGuideLanguage, TwoHomesInTwoLanguagesEachKeepTheirOwnUntouchedGuide)
{
    MarkedTable table;
    QCoreApplication::installTranslator(&table);
    b = std::make_unique<SyncHome>(root.filePath(QStringLiteral("B-de")), QStringLiteral("B"), clock,
                                   QStringLiteral("de"));
    const qint64 alpha = a->addDeckWithCards(QStringLiteral("Alpha"), 2);
    const nlohmann::json homeA = a->contents();
    const nlohmann::json homeB = b->contents();
    QCoreApplication::removeTranslator(&table);
    ASSERT_EQ(guideTexts(homeA).size(), 3u);
    ASSERT_NE(guideTexts(homeA), guideTexts(homeB)) << "two languages";
    ASSERT_NE(guideNoteType(homeA), guideNoteType(homeB));

    const QList<qint64> answered = b->answer(1, 1);
    ASSERT_EQ(answered.size(), 1);
    const auto studied = b->db().rawQuery(QStringLiteral("SELECT id FROM cards WHERE did = 1 AND queue != 0"));
    ASSERT_TRUE(studied.ok() && studied->size() == 1);
    const qint64 card = studied->first().value(QStringLiteral("id")).toLongLong();
    const nlohmann::json studiedState = cardRow(b->contents(), card);

    firstSyncs();
    syncRound();
    const nlohmann::json inCopy = copyContents(onA.userId);
    EXPECT_EQ(guideTexts(a->contents()), guideTexts(homeA));
    EXPECT_EQ(guideTexts(b->contents()), guideTexts(homeB));
    EXPECT_EQ(guideTexts(inCopy), guideTexts(homeA)) << "the merge left the first home's copy";
    EXPECT_EQ(guideNoteType(a->contents()), guideNoteType(homeA));
    EXPECT_EQ(guideNoteType(b->contents()), guideNoteType(homeB));
    EXPECT_EQ(guideNoteType(inCopy), guideNoteType(homeA));
    for (const nlohmann::json& contents : {a->contents(), b->contents(), inCopy})
        EXPECT_EQ(cardRow(contents, card), studiedState) << "the studied guide card wins";

    // Both devices edit one note within the same second, and A syncs first: each device keeps its own edit,
    // and the copy the one it took first.
    const auto note =
        a->db().rawQuery(QStringLiteral("SELECT nid FROM cards WHERE did = ? ORDER BY id LIMIT 1"), {alpha});
    ASSERT_TRUE(note.ok() && note->size() == 1);
    const qint64 noteId = note->first().value(QStringLiteral("nid")).toLongLong();
    const qint64 second = (clock.nowMilliseconds() / 1000 + 2) * 1000;
    clock.set(second - 1000 + 10); // each edit moves the clock on by a second first
    a->editNotes(alpha, 0, 1, QStringLiteral("edited on A"));
    clock.set(second - 1000 + 500);
    b->editNotes(alpha, 0, 1, QStringLiteral("edited on B"));
    ASSERT_EQ(noteMod(*a, noteId), noteMod(*b, noteId)) << "both edits within one second";
    syncRound();
    EXPECT_NE(fieldsOf(a->contents(), noteId).find("edited on A"), std::string::npos);
    EXPECT_NE(fieldsOf(b->contents(), noteId).find("edited on B"), std::string::npos);
    EXPECT_NE(fieldsOf(copyContents(onA.userId), noteId).find("edited on A"), std::string::npos);
    EXPECT_EQ(guideTexts(b->contents()), guideTexts(homeB));
    EXPECT_EQ(guideTexts(copyContents(onA.userId)), guideTexts(homeA));
    expectVerifiedEachTime();
}

} // namespace
