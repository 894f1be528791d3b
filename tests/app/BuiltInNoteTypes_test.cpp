// The built-in note types of a new collection as its interface language writes them: labels and legends of
// the templates and the card font in that language, ids, names and field names as packaged.

#include "QtPrinters.h"
#include "ScopedLanguage.h"
#include "TempHome.h"
#include "Utf8.h"
#include "common/Separators.h"
#include "service/CardService.h"
#include "service/FirstRows.h"
#include "service/NoteTypeNames.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Read from the source tree, so the comparison uses the very text the app packages and not a copy
// kept in the test.
Json packagedModels()
{
    QFile asset(QStringLiteral(MORVANE_SOURCE_DIR "/assets/defaultModels.txt"));
    EXPECT_TRUE(asset.open(QIODevice::ReadOnly));
    return Json::parse(asset.readAll().toStdString());
}

// The note types are one JSON text in the single row of `col`, keyed by id. A failed read is
// recorded without stopping, as fatal assertions need a void function, and gives a null value that
// the callers' size checks catch.
Json storedModels(DbService& db)
{
    auto row = db.queryOne("col", "id = 1");
    EXPECT_TRUE(row.ok() && row->has_value());
    return row.ok() && row->has_value() ? Json::parse((**row).value("models").toString().toStdString()) : Json();
}

// The back of the first card of a note of `model` with a value in every field.
QString renderedBack(const Json& model)
{
    // The field named Text gets a cloze deletion, because a cloze template makes a card only from
    // such a mark. The others get a value that can be recognised in the result.
    QStringList values;
    for (const Json& field : model["flds"]) {
        const std::string name = field["name"].get<std::string>();
        values.append(name == "Text" ? u("a {{c1::cloze}} here") : QString::fromStdString("value of " + name));
    }
    // Just enough of a note and a card to render the first template; the ids are arbitrary and
    // nothing is stored.
    const Row note{{u("id"), 5}, {u("flds"), values.join(kFieldSeparator)}, {u("tags"), QString()}};
    const Row card{{u("id"), 6}, {u("nid"), 5}, {u("ord"), 0}, {u("did"), 1}};
    const Result shown = CardService::renderViewCard(card, note, model, u("Default"), {});
    EXPECT_TRUE(shown.ok()) << shown.message().toStdString();
    const QString back = shown.ok() ? shown.data()->value(u("afmt")).toString() : QString();
    // An empty back would pass the search for leftover Chinese text, so the field values must
    // really be there.
    EXPECT_TRUE(back.contains(u("value of"))) << back.toStdString();
    return back;
}

// One interface language with the texts that its new collection must contain.
struct LanguageCase
{
    const char* language;
    const char* answer;
    const char* explanation;
    const char* legend;
    // What the editor labels the packaged field "question" with.
    const char* questionField;
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.language;
}

class BuiltInNoteTypes : public TempHome, public testing::WithParamInterface<LanguageCase>
{
};

TEST_P(BuiltInNoteTypes, ANewCollectionWritesThemInItsLanguage)
{
    const LanguageCase& c = GetParam();
    const QString language = QString::fromLatin1(c.language);
    ScopedLanguage scoped(language);
    auto db = openCollection(language);
    ASSERT_TRUE(db);
    const Json packaged = packagedModels();
    const Json stored = storedModels(*db);
    const bool chinese = language == QLatin1String("zh");
    if (chinese) {
        // For Chinese, the whole JSON must equal the packaged one, so any rewriting at all is a
        // failure here.
        EXPECT_EQ(stored, packaged) << "the Chinese collection keeps them as packaged";
    }

    ASSERT_EQ(stored.size(), packaged.size());
    // Covers CJK punctuation, kana and ideographs, and the full-width forms, so a full-width comma
    // or bracket left in a translated template is found too.
    static const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    for (const auto& [id, model] : stored.items()) {
        SCOPED_TRACE(id);
        const Json& original = packaged[id];
        // Only labels and fonts may follow the language. Ids, names and fields stay as packaged,
        // since code and stored notes refer to them.
        for (const char* key : {"id", "name", "flds", "type", "mod", "sortf"})
            EXPECT_EQ(model[key], original[key]) << key;
        const QString back = renderedBack(model);
        if (!chinese) {
            EXPECT_FALSE(cjk.match(back).hasMatch()) << back.toStdString();
        }
        if (id == "1000000000001" || id == "1000000000005") {
            // The angle brackets make the label the whole text of an element, so the same word
            // inside a longer sentence does not count.
            EXPECT_TRUE(back.contains(u(">") + u(c.answer) + u("<"))) << back.toStdString();
            EXPECT_TRUE(back.contains(u(">") + u(c.explanation) + u("<"))) << back.toStdString();
        }
        if (id == "1000000000005") {
            EXPECT_TRUE(back.contains(u(c.legend))) << back.toStdString();
        }
        // Latin, Arabic and other scripts draw their punctuation from their own families before the CJK ones.
        const QString css = QString::fromStdString(model["css"].get<std::string>());
        const qsizetype cjkFamily = css.indexOf(u("'Noto Sans CJK SC'"));
        // The closing quote belongs to the search: 'Noto Sans CJK SC' does not contain it at that
        // place, so this finds the plain family and not the CJK one.
        const qsizetype ownFamily = css.indexOf(u("'Noto Sans'"));
        ASSERT_GE(cjkFamily, 0) << css.toStdString();
        if (!chinese) {
            EXPECT_TRUE(ownFamily >= 0 && ownFamily < cjkFamily) << css.toStdString();
        }
    }
    // Only the label shown in the editor is translated; the field keeps its packaged name, which
    // Chinese shows unchanged.
    EXPECT_EQ(NoteTypeNames::shownField(u("question"), language), u(c.questionField));
    EXPECT_EQ(NoteTypeNames::shownField(u("Back"), language), u("Back")) << "a field of the user's own";
}

class JapaneseCardFont : public TempHome
{
};

// Japanese and Chinese share code points for many characters but draw them differently, and the
// first family that has a glyph wins. The Japanese family must therefore stand before the Chinese
// one.
TEST_F(JapaneseCardFont, ANewJapaneseCollectionDrawsKanjiFromAJapaneseFamily)
{
    ScopedLanguage scoped(u("ja"));
    auto db = openCollection(u("ja"));
    ASSERT_TRUE(db);
    const Json stored = storedModels(*db);
    // Without any note types the loop would check nothing and the test would pass.
    ASSERT_FALSE(stored.empty());
    for (const auto& [id, model] : stored.items()) {
        SCOPED_TRACE(id);
        const QString css = QString::fromStdString(model["css"].get<std::string>());
        const qsizetype japanese = css.indexOf(u("'Noto Sans CJK JP'"));
        EXPECT_TRUE(japanese >= 0 && japanese < css.indexOf(u("'Noto Sans CJK SC'"))) << css.toStdString();
    }
}

// The language code becomes the end of the test's name, where gtest allows letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, BuiltInNoteTypes,
                         testing::Values(LanguageCase{"en", "Answer", "Explanation", "1 = true, 0 = false", "Question"},
                                         LanguageCase{"de", "Antwort", "Erklärung", "1 = wahr, 0 = falsch", "Frage"},
                                         LanguageCase{"ar", "الإجابة", "الشرح", "1 = صحيح، 0 = خطأ", "السؤال"},
                                         LanguageCase{"zh", "答案", "解析", "1 = 正确，0 = 错误", "question"}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
