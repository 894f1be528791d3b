/*
 * Fills an empty database with a new collection's first content. `create` drives it: it runs the
 * packaged schema script, writes the one col row with its JSON documents, then adds a note and a
 * card for each guide pair. That order matters, since the inserts need the tables the script makes
 * and the cards point at the notes and at deck 1. The first error ends the run and goes to the
 * caller, whose transaction has to undo the earlier steps. The language code decides the wording:
 * Chinese texts are used as written, others go through the translation table.
 */
#include "FirstRows.h"

#include "DbService.h"
#include "common/FontFamilies.h"
#include "common/Log.h"
#include "common/Separators.h"
#include "common/TimeUtil.h"
#include "common/Translate.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <functional>
#include <iterator>

namespace FirstRows {
namespace {

// 32 MiB, or 33,554,432 bytes. `loadAsset` compares the file size with it before reading, so a
// larger file is never pulled into memory.
constexpr qint64 kMaxAssetBytes = 32 * 1024 * 1024;

// Without an indent argument `dump` writes the document on one line with no padding, which is the
// form the col row stores.
QString compact(const Json& doc)
{
    return QString::fromStdString(doc.dump());
}

} // namespace

// `curDeck` and `activeDecks` name deck 1, the only deck `defaultDecks` makes, so the ids must
// change together. The value types matter too: `curModel` is a string of digits while the deck ids
// are numbers.
Json defaultConf()
{
    Json conf = Json::object();
    conf["newSpread"] = 0;
    conf["activeDecks"] = Json::array({1});
    conf["collapseTime"] = 1200;
    conf["estTimes"] = true;
    conf["sortType"] = "noteFld";
    conf["sortBackwards"] = false;
    conf["curModel"] = "1615283942071";
    conf["addToCur"] = true;
    conf["dayLearnFirst"] = false;
    conf["newBury"] = true;
    conf["timeLim"] = 0;
    conf["nextPos"] = 1;
    conf["curDeck"] = 1;
    conf["dueCounts"] = true;
    return conf;
}

// The key "1" and the `id` inside must agree. `conf` 1 points at the group that `defaultDconf`
// stores under the same key, and the guide cards carry this deck's id in `did`.
Json defaultDecks()
{
    // The day counters and the millisecond mod are repaired by the first reading of the deck tree.
    Json deck = Json::object();
    deck["id"] = 1;
    deck["timeToday"] = Json::array({0, 0});
    deck["newToday"] = Json::array({422, -40});
    deck["desc"] = "";
    deck["collapsed"] = false;
    deck["lrnToday"] = Json::array({0, 0});
    deck["mod"] = 1639127379710LL;
    deck["extendNew"] = 10;
    deck["dyn"] = 0;
    deck["usn"] = 0;
    deck["extendRev"] = 50;
    deck["conf"] = 1;
    deck["name"] = "Default";
    deck["revToday"] = Json::array({422, -40});
    Json decks = Json::object();
    decks["1"] = std::move(deck);
    return decks;
}

// One options group under the key "1", which repeats its own `id` and is what the default deck's
// `conf` refers to. The three nested objects are built first and moved in, so they must not be
// read after that.
Json defaultDconf()
{
    Json lapse = Json::object();
    lapse["minInt"] = 1;
    lapse["delays"] = Json::array({10});
    lapse["mult"] = 0;
    lapse["leechAction"] = 0;
    lapse["leechFails"] = 8;

    Json rev = Json::object();
    rev["perDay"] = 200;
    rev["ivlFct"] = 1;
    rev["fuzz"] = 0.05;
    rev["minSpace"] = 1;
    rev["maxIvl"] = 36500;
    rev["hardFactor"] = 1.2;
    rev["bury"] = false;
    rev["ease4"] = 1.3;

    // Stored as "new" further down; that word is a C++ keyword and cannot name the variable.
    Json fresh = Json::object();
    fresh["delays"] = Json::array({1, 10});
    fresh["initialFactor"] = 2500;
    fresh["perDay"] = 20;
    fresh["ints"] = Json::array({1, 4, 7});
    fresh["order"] = 1;
    fresh["separate"] = true;
    fresh["bury"] = false;

    Json group = Json::object();
    group["name"] = "Default";
    group["lapse"] = std::move(lapse);
    group["rev"] = std::move(rev);
    group["usn"] = 0;
    group["id"] = 1;
    group["autoplay"] = true;
    group["maxTaken"] = 60;
    group["replayq"] = true;
    group["mod"] = 0;
    group["timer"] = 0;
    group["new"] = std::move(fresh);

    Json dconf = Json::object();
    dconf["1"] = std::move(group);
    return dconf;
}

// The order of the pairs is part of the data: `create` gives pair i the id and the guid at
// position i. Swapping two pairs would put another text under a guid that other devices already
// hold, and a fourth pair makes `create` return an error.
QList<GuidePair> guidePairs(const QString& languageCode)
{
    // The tables mark these texts as card content: once written they are the user's notes.
    const auto text = [&languageCode](const char* chineseText) {
        // For "zh" the literal itself is the card text. For other codes the same literal is handed
        // to `translated`, so rewording it here also concerns the translation tables.
        return languageCode == QLatin1String("zh") ? QString::fromUtf8(chineseText)
                                                   : translated(chineseText, "card content: first-run guide");
    };
    // Lines A and B become "<p>A<br>B</p>". An empty first line gives "<p><br>B</p>", a blank line
    // above the text. Nothing is escaped, which is what lets the "&nbsp;" line below work as
    // markup.
    const auto paragraph = [](const QStringList& lines) {
        return QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    };
    return {
        {paragraph({text("Morvane使用指南"), text("1.Morvane可以做什么？")}),
         paragraph({text("Morvane按照遗忘曲线，用间隔重复的方法安排每张卡片的复习时间，让你学过的知识一步步进入长期记忆"
                         "。（看完可以删除本卡）")})},
        {paragraph(
             {QString(), text("2.Morvane如何设置记忆参数？比如每天新卡的数量，复习卡数量，怎么让复习安排的更密？")}),
         paragraph({text(
             "在记忆库页面点击右上角的“更多”按钮，打开记忆库设置。其中的学习计划可以一步设定记忆算法："
             "从长期记忆到密集复习，复习密度依次提高；高级设置可以逐项设置新卡和复习卡的间隔。（看完可以删除本卡）")})},
        {paragraph({QString(), text("3.Morvane常用功能："), text("同步功能如何使用？"), text("朗读功能如何设置？"),
                    QStringLiteral("&nbsp;")}),
         paragraph(
             {text("同步：点击首页顶部的圆圈手动开始同步，两台设备都需要同步，先同步有卡片或最近使用过的设备。"),
              text("朗读：在学习页面点击“更多”→“学习设置”→“朗读设置”，正面和背面可以各选一种朗读语言；"
                   "学习设置中还有一个开关，打开后显示完整的音频播放控件，锁屏后也能继续朗读。（看完可以删除本卡）")})},
    };
}

// Works on a copy, so `packaged` stays untouched. Labels are replaced in the question and answer
// templates of each note type, the font in its css; members that are absent or of another type are
// passed over.
Json builtInModels(const Json& packaged, const QString& languageCode)
{
    if (languageCode == QLatin1String("zh") || !packaged.is_object()) return packaged;
    // The whole text of an element in the packaged templates: the labels of the back and the true/false
    // legend. Once written they are the user's card content.
    static const char* const kElementTexts[] = {"答案", "解析", "笔记", "相关知识点", "1 = 正确，0 = 错误"};
    // The search text includes the bracket before and the "</" after, so only an element whose
    // whole text is the label matches: "<div>答案</div>" is changed, "<div>答案：</div>" is not.
    QList<std::pair<QString, QString>> replacements;
    for (const char* text : kElementTexts) {
        // The translation lands inside template HTML, so a text such as "A & B" has to go in as "A
        // &amp; B".
        const QString shown = translated(text, "card content: built-in note type").toHtmlEscaped();
        replacements.append({QLatin1Char('>') + QString::fromUtf8(text) + QStringLiteral("</"),
                             QLatin1Char('>') + shown + QStringLiteral("</")});
    }
    // Runs up to the first semicolon, across line breaks if need be. A declaration that ends at
    // the closing brace without a semicolon does not match and keeps its font.
    static const QRegularExpression fontFamily(QStringLiteral("font-family:[^;]*;"));
    const QString cardFont = QStringLiteral("font-family: %1;").arg(FontFamilies::cssValue(languageCode));

    const auto rewrite = [](Json& holder, const char* key, const std::function<void(QString&)>& change) {
        // The `contains` test comes before the subscript because `holder[key]` on a mutable object
        // would add a null member for a missing key.
        if (!holder.is_object() || !holder.contains(key) || !holder[key].is_string()) return;
        QString text = QString::fromStdString(holder[key].get<std::string>());
        change(text);
        holder[key] = text.toStdString();
    };
    const auto replaceTexts = [&replacements](QString& text) {
        for (const auto& [from, to] : replacements)
            text.replace(from, to);
    };
    // Only the first font-family declaration is replaced; later ones keep their fonts. Without a
    // match the captured start is -1, hence the test before `replace`.
    const auto replaceFont = [&cardFont](QString& css) {
        const QRegularExpressionMatch first = fontFamily.match(css);
        if (first.hasMatch()) css.replace(first.capturedStart(), first.capturedLength(), cardFont);
    };
    Json models = packaged;
    // Iterating a JSON object visits its values, so the keys, which are the note type ids, cannot
    // change here.
    for (Json& model : models) {
        if (!model.is_object()) continue;
        if (auto tmpls = model.find("tmpls"); tmpls != model.end() && tmpls->is_array()) {
            for (Json& tmpl : *tmpls) {
                rewrite(tmpl, "qfmt", replaceTexts);
                rewrite(tmpl, "afmt", replaceTexts);
            }
        }
        rewrite(model, "css", replaceFont);
    }
    return models;
}

// The split knows nothing of SQL quoting, so a statement in the script must not contain ";" inside
// a string literal or a trigger body. Statements that ran before a failure are not undone here;
// that is left to the caller's transaction.
Expected<void> runSchemaScript(DbService& db, const QString& script)
{
    // The match is lazy and ends at the first "!!". The dot does not match a line break, so a
    // comment has to open and close on one line.
    static const QRegularExpression comment(QStringLiteral("--.*?!!"));
    QString text = script;
    // Comments go before the split; otherwise a ";" inside one would cut a statement in two.
    text.remove(comment);
    const QStringList pieces = text.split(QLatin1Char(';'));
    for (const QString& piece : pieces) {
        // The text after the last ";" is usually just a line break, and it must not be run as a
        // statement.
        if (piece.trimmed().isEmpty()) continue;
        auto ran = db.execute(piece);
        if (!ran) {
            qCCritical(lcDb).noquote() << "schema statement failed:" << ran.error().message;
            return Error{ran.error().code, QStringLiteral("The schema statement \"%1\" failed: %2")
                                               .arg(piece.trimmed().left(80), ran.error().message)};
        }
    }
    return success();
}

// Bytes that are not valid UTF-8 do not cause an error: `fromUtf8` puts replacement characters in
// their place.
Expected<QString> loadAsset(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return Error{1, QStringLiteral("The packaged file %1 is missing").arg(resourcePath)};
    if (file.size() > kMaxAssetBytes)
        return Error{1, QStringLiteral("The packaged file %1 is too large").arg(resourcePath)};
    return QString::fromUtf8(file.readAll());
}

// Writes the random number in base 91, most significant digit first. The value 92 is 1 * 91 + 1
// and gives "aaaaaaaabb". Ten digits are enough because 91^10 is about 3.9e19 and 2^64 about
// 1.8e19.
QString newGuid()
{
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                    "!#$%&()*+,-./:;<=>?@[]^_`{|}~";
    constexpr quint64 base = sizeof(kAlphabet) - 1; // 91: ten digits hold 64 bits
    quint64 value = QRandomGenerator::system()->generate64();
    QString guid;
    // The loop does not stop when `value` reaches zero, so small numbers are padded with "a" and
    // the length is ten for each guid.
    for (int i = 0; i < 10; ++i) {
        guid.prepend(QLatin1Char(kAlphabet[value % base]));
        value /= base;
    }
    return guid;
}

// Expects a database without these tables and rows: the guide ids are fixed, and the col row has
// id 1.
Expected<void> create(DbService& db, const CollectionEnvironment& env)
{
    qCInfo(lcDb) << "创建数据库";
    const Clock& clock = env.clock ? *env.clock : TimeUtil::clock();

    auto script = loadAsset(QStringLiteral(":/assets/sql/main.sql"));
    if (!script) return script.error();
    if (auto ran = runSchemaScript(db, *script); !ran) return ran;

    auto modelsText = loadAsset(QStringLiteral(":/assets/defaultModels.txt"));
    if (!modelsText) return modelsText.error();
    const std::string modelsUtf8 = modelsText->toStdString();
    const Json models = parseJson(modelsUtf8);
    // Text that does not parse arrives as a discarded value, and valid JSON may still be an array
    // or a number. Both stop here, before any row is written.
    if (models.is_discarded() || !models.is_object())
        return Error{1, QStringLiteral("The packaged note types are not a JSON object")};

    Row col;
    col.insert(QStringLiteral("id"), 1);
    // Seconds, unlike `mod`, `scm` and `ls`, which are milliseconds: 1639127379710 would be stored
    // as 1639127379.
    col.insert(QStringLiteral("crt"), clock.nowMilliseconds() / 1000);
    col.insert(QStringLiteral("mod"), clock.nowMilliseconds());
    col.insert(QStringLiteral("scm"), clock.nowMilliseconds());
    col.insert(QStringLiteral("ver"), 11);
    col.insert(QStringLiteral("dty"), 1);
    col.insert(QStringLiteral("usn"), 0);
    col.insert(QStringLiteral("ls"), clock.nowMilliseconds());
    col.insert(QStringLiteral("conf"), compact(defaultConf()));
    col.insert(QStringLiteral("models"), compact(builtInModels(models, env.languageCode)));
    col.insert(QStringLiteral("decks"), compact(defaultDecks()));
    col.insert(QStringLiteral("dconf"), compact(defaultDconf()));
    if (auto inserted = db.insert(QStringLiteral("col"), col); !inserted) return inserted.error();

    const QList<GuidePair> pairs = guidePairs(env.languageCode);
    // Changing the number of guids stops the build here, so that the guide is looked at as well.
    // The run-time check below keeps the index into the guid array in range; fewer pairs than
    // guids are accepted.
    static_assert(std::size(kGuideNoteGuids) == 3);
    if (pairs.size() > qsizetype(std::size(kGuideNoteGuids)))
        return Error{1, QStringLiteral("More guide notes than fixed guids")};
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        // The third pair, i = 2, gets note id 3, card id 3 and the guid "mvGuide003". Notes and
        // cards are separate tables, so equal ids do not clash.
        const qint64 noteId = kFirstGuideNoteId + i;
        Row note;
        note.insert(QStringLiteral("id"), noteId);
        note.insert(QStringLiteral("guid"), QString::fromLatin1(kGuideNoteGuids[i]));
        note.insert(QStringLiteral("mid"), kGuideNoteTypeId);
        note.insert(QStringLiteral("mod"), kGuideRowsMod);
        note.insert(QStringLiteral("usn"), 0);
        note.insert(QStringLiteral("tags"), QString());
        // The separator marks where the question ends, so neither text may contain it. `sfld`
        // repeats the question alone.
        note.insert(QStringLiteral("flds"), pairs[i].question + kFieldSeparator + pairs[i].answer);
        note.insert(QStringLiteral("sfld"), pairs[i].question);
        note.insert(QStringLiteral("csum"), 0);
        note.insert(QStringLiteral("flags"), 0);
        note.insert(QStringLiteral("data"), QStringLiteral("670'00"));
        if (auto inserted = db.insert(QStringLiteral("notes"), note); !inserted) return inserted.error();

        Row card;
        card.insert(QStringLiteral("id"), kFirstGuideCardId + i);
        card.insert(QStringLiteral("nid"), noteId);
        card.insert(QStringLiteral("did"), 1);
        card.insert(QStringLiteral("ord"), 0);
        card.insert(QStringLiteral("mod"), kGuideRowsMod);
        card.insert(QStringLiteral("usn"), 0);
        // These columns share the value 0, which spares a line for each. A column added to the
        // schema without a default needs an entry here or above.
        for (const char* column :
             {"type", "queue", "due", "ivl", "factor", "reps", "lapses", "left", "odue", "odid", "flags"})
            card.insert(QString::fromLatin1(column), 0);
        card.insert(QStringLiteral("data"), QString());
        if (auto inserted = db.insert(QStringLiteral("cards"), card); !inserted) return inserted.error();
    }
    qCInfo(lcDb) << "数据库初始化完成";
    return success();
}

} // namespace FirstRows
