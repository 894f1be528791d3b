/*
 * Reads and edits one deck's options group, which lives in the dconf document of the col row. load
 * and refresh fetch the row and hand it to readFrom, which fills the group and the collection conf
 * that the getters and detectPlan look at. The setters wrap their change in a lambda that goes
 * through save or saveAcrossSubtree to write, where m_owner.modify supplies the documents to
 * change. After a successful write readFrom runs again on the returned row, so the object shows
 * what was stored. setNewSpread takes the same path with the conf column alone.
 */
#include "DeckOptions.h"

#include "DeckEntries.h"
#include "TodayStudyPlan.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

const QString kDconf = QStringLiteral("dconf");
const QString kDecks = QStringLiteral("decks");
const QString kConf = QStringLiteral("conf");

// Gives nothing for a non-object, a missing key or a non-number, so callers can pass a missing
// section straight in and need no check of their own.
std::optional<double> numberIn(const Json& map, const char* key)
{
    if (!map.is_object()) return std::nullopt;
    const auto it = map.find(key);
    if (it == map.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// Steps compare by value, so 10.0 counts as 10 and the order of the steps does not matter.
bool stepsAre(const Json& delays, std::initializer_list<double> wanted)
{
    // Equal sizes plus every wanted step being present means the same set, as long as `wanted` has
    // no repeats: [10, 1] matches {1, 10}, while [1, 1] fails because 10 is not found.
    if (!delays.is_array() || delays.size() != wanted.size()) return false;
    return std::all_of(wanted.begin(), wanted.end(), [&](double step) {
        return std::any_of(delays.begin(), delays.end(),
                           [&](const Json& d) { return d.is_number() && d.get<double>() == step; });
    });
}

Error missingSection(const char* section)
{
    return Error{DeckOptions::kMissingSection,
                 QStringLiteral("The options group has no %1 section").arg(QLatin1String(section))};
}

// The group of a deck in a decoded dconf, added as a copy of the first group when it is missing.
Json& ensureGroup(Json& dconf, const Json& conf)
{
    const std::string key = DeckEntries::groupKey(conf);
    if (!dconf.contains(key) || !dconf[key].is_object()) {
        Json deck = Json::object();
        deck["conf"] = conf;
        dconf[key] = TodayStudyPlan::optionsGroupFor(deck, dconf);
    }
    return dconf[key];
}

} // namespace

// A deck entry without a conf counts as using group 1.
DeckOptions::DeckOptions(ColRowOwner& owner, const Json& deckMap)
    : m_owner(owner), m_deckId(DeckEntries::idOf(deckMap)), m_conf(deckMap.value("conf", Json(1)))
{
}

Expected<void> DeckOptions::load()
{
    if (!m_owner.colRowCache()) {
        if (auto read = m_owner.reload(); !read) return read.error();
    }
    return readFrom(*m_owner.colRowCache());
}

Expected<void> DeckOptions::refresh()
{
    auto row = m_owner.reload();
    if (!row) return row.error();
    return readFrom(*row);
}

// Both columns are decoded before a member changes, so a damaged one returns its error and leaves
// the previous state whole.
Expected<void> DeckOptions::readFrom(const Row& row)
{
    auto dconf = ColRowOwner::decode(row, kDconf);
    if (!dconf) return dconf.error();
    auto conf = ColRowOwner::decode(row, kConf);
    if (!conf) return conf.error();
    const std::string key = DeckEntries::groupKey(m_conf);
    // Must be asked before ensureGroup, which fills the gap in this decoded copy and would hide
    // that the stored group is missing.
    m_groupMissing = !dconf->contains(key) || !(*dconf)[key].is_object();
    m_group = ensureGroup(*dconf, m_conf);
    m_colConf = std::move(*conf);
    return success();
}

Json DeckOptions::section(const char* name) const
{
    const auto it = m_group.find(name);
    return it != m_group.end() && it->is_object() ? *it : Json();
}

bool DeckOptions::paused() const
{
    // An absent perDay compares unequal to 0.0, so a group lacking either section or either limit
    // does not count as paused.
    return numberIn(section("new"), "perDay") == 0.0 && numberIn(section("rev"), "perDay") == 0.0;
}

// Looks at maxIvl and the new steps alone; the easy interval and ivlFct are not compared. A group
// with maxIvl 1000 and steps 1, 5, 10 is MidTerm whatever its other values are.
DeckOptions::Plan DeckOptions::detectPlan(const Json& group)
{
    const Json nw = group.is_object() ? group.value("new", Json()) : Json();
    const Json rev = group.is_object() ? group.value("rev", Json()) : Json();
    const Json delays = nw.is_object() ? nw.value("delays", Json()) : Json();
    const std::optional<double> maxIvl = numberIn(rev, "maxIvl");
    // The fraction is dropped before comparing, so 100.0 and 100.7 both give 100. Without a maxIvl
    // the cap is -1, which matches no preset and ends in Custom.
    const qint64 cap = maxIvl ? qint64(std::trunc(*maxIvl)) : -1;
    if (cap == 36500 && stepsAre(delays, {1, 10})) return LongTerm;
    if (cap == 1000 && stepsAre(delays, {1, 5, 10})) return MidTerm;
    if (cap == 100 && stepsAre(delays, {1, 3, 5, 7, 10, 15, 20})) return Cram;
    return Custom;
}

Expected<void> DeckOptions::save(const GroupEdit& edit)
{
    return write(edit, false);
}

Expected<void> DeckOptions::saveAcrossSubtree(const GroupEdit& edit)
{
    return write(edit, true);
}

Expected<void> DeckOptions::write(const GroupEdit& edit, bool subtree)
{
    const qint64 nowSeconds = m_owner.clock().nowMilliseconds() / 1000;
    QStringList columns{kDconf};
    if (subtree) columns.append(kDecks);
    auto written = m_owner.modify(columns,
                                  [&](ColDocuments& docs) -> Expected<void> {
                                      Json& dconf = docs.doc(kDconf);
                                      Json& group = ensureGroup(dconf, m_conf);
                                      // The deck's own group is edited first, because the subtree
                                      // copies below are taken from the edited result.
                                      if (auto edited = edit(group); !edited) return edited.error();
                                      group["mod"] = nowSeconds;
                                      if (!subtree) return success();
                                      // Copies, not references: ensureGroup in the loop may add
                                      // groups to dconf and so move the one `group` refers to.
                                      const Json nw = group.value("new", Json());
                                      const Json rev = group.value("rev", Json());
                                      const std::string ownKey = DeckEntries::groupKey(m_conf);
                                      const Json& decks = docs.doc(kDecks);
                                      const auto self = decks.find(std::to_string(m_deckId));
                                      // Without an entry for this deck there is no name to find a
                                      // subtree by, so the edit of its own group is all that is
                                      // saved.
                                      if (self == decks.end() || !self->is_object()) return success();
                                      const QString name = DeckEntries::nameOf(*self);
                                      const QString prefix = name + QStringLiteral("::");
                                      for (const auto& [key, deck] : decks.items()) {
                                          if (!deck.is_object()) continue;
                                          const QString other = DeckEntries::nameOf(deck);
                                          if (other != name && !other.startsWith(prefix)) continue;
                                          const Json conf = deck.value("conf", Json(1));
                                          // Decks sharing this deck's group already have the edit.
                                          // The deck itself passes the name test too and normally
                                          // stops here.
                                          if (DeckEntries::groupKey(conf) == ownKey) continue;
                                          Json& target = ensureGroup(dconf, conf);
                                          // A section the source group lacks is left as it is in
                                          // the target instead of being replaced by null.
                                          if (!nw.is_null()) target["new"] = nw;
                                          if (!rev.is_null()) target["rev"] = rev;
                                          target["mod"] = nowSeconds;
                                      }
                                      return success();
                                  },
                                  {.touch = true});
    if (!written) return written.error();
    return readFrom(written->row);
}

Expected<void> DeckOptions::setValue(const char* section, const char* key, Json value)
{
    return save([&](Json& group) -> Expected<void> {
        // Refused rather than created: a section made here would hold nothing but this one key.
        if (!group.contains(section) || !group[section].is_object()) return missingSection(section);
        group[section][key] = value;
        return success();
    });
}

Expected<void> DeckOptions::applyPlan(int plan)
{
    // One row per Plan value, in the order of the enum. detectPlan recognises a plan by the same
    // steps and maxIvl, so change the numbers in both places or plan() reports Custom after
    // applyPlan.
    struct Preset
    {
        Json delays;
        qint64 easy;
        Json ivlFct;
        qint64 maxIvl;
    };
    // The long-term factor is stored as the whole number 1, the cram one as the real 1.0.
    static const Preset presets[] = {
        {Json::array({1, 10}), 4, Json(1), 36500},
        {Json::array({1, 5, 10}), 1, Json(0.7), 1000},
        {Json::array({1, 3, 5, 7, 10, 15, 20}), 1, Json(1.0), 100},
    };
    // Custom (3) has no row in the table and is refused like an unknown number.
    if (plan < 0 || plan > 2) return Error{1, QStringLiteral("No study plan %1").arg(plan)};
    const Preset& p = presets[plan];
    return save([&](Json& group) -> Expected<void> {
        // Both sections are checked before the first change, so a group lacking one is not left
        // half edited.
        if (!group.contains("new") || !group["new"].is_object()) return missingSection("new");
        if (!group.contains("rev") || !group["rev"].is_object()) return missingSection("rev");
        Json& nw = group["new"];
        nw["delays"] = p.delays;
        // The second element is the easy interval: [1, 4, 7] under MidTerm becomes [1, 1, 7].
        if (nw.contains("ints") && nw["ints"].is_array() && nw["ints"].size() > 1) nw["ints"][1] = p.easy;
        group["rev"]["ivlFct"] = p.ivlFct;
        group["rev"]["maxIvl"] = p.maxIvl;
        return success();
    });
}

Expected<void> DeckOptions::setDailyLimit(int type, qint64 perDay)
{
    // Any type other than 0 edits the review limit.
    const char* name = type == 0 ? "new" : "rev";
    return saveAcrossSubtree([&](Json& group) -> Expected<void> {
        if (!group.contains(name) || !group[name].is_object()) return missingSection(name);
        group[name]["perDay"] = perDay;
        return success();
    });
}

Expected<void> DeckOptions::setPaused(bool paused)
{
    return saveAcrossSubtree([&](Json& group) -> Expected<void> {
        for (const char* name : {"new", "rev"}) {
            if (!group.contains(name) || !group[name].is_object()) return missingSection(name);
        }
        // The limits from before the pause are not remembered, so resuming sets these fixed values
        // in the whole subtree.
        group["new"]["perDay"] = paused ? 0 : 20;
        group["rev"]["perDay"] = paused ? 0 : 200;
        return success();
    });
}

Expected<void> DeckOptions::setNewSpread(int spread)
{
    auto written = m_owner.modify({kConf},
                                  [&](ColDocuments& docs) -> Expected<void> {
                                      docs.doc(kConf)["newSpread"] = spread;
                                      return success();
                                  },
                                  {.touch = true});
    if (!written) return written.error();
    return readFrom(written->row);
}

// Accepts " -12 " as -12 and refuses "1.5", an empty text and a lone sign. The pattern does not
// bound the length, so the conversion can still fail: 9223372036854775808 is one past the largest
// qint64 and gives nothing.
std::optional<qint64> DeckOptions::wholeNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch()) return std::nullopt;
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}
