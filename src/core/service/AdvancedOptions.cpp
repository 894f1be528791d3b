/*
 * Translates between the options group, a JSON object with the sections `new`, `rev` and `lapse`,
 * and the text of each screen row. `shown` reads a group and formats; `edit` parses a text and
 * returns a function that will change a group later; `save` picks the edit, checks the section and
 * hands the function to `DeckOptions`. The factors in `shown` and `edit` are inverses, so a change
 * to one needs the other.
 */
#include "AdvancedOptions.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace AdvancedOptions {

namespace {

// Depends on the order of the `Row` enum: 1 to 4 are `new`, 5 to 7 `rev` and the rest `lapse`, so
// a row added in the wrong place reads the wrong section.
const char* sectionOf(Row row)
{
    if (row <= StartingEase) return "new";
    if (row <= IntervalFactor) return "rev";
    return "lapse";
}

// The result points into `group` and is valid only as long as that is alive and unchanged.
const Json* groupMember(const Json& group, const char* section, const char* key)
{
    if (!group.is_object()) return nullptr;
    const auto s = group.find(section);
    if (s == group.end() || !s->is_object()) return nullptr;
    const auto k = s->find(key);
    return k == s->end() ? nullptr : &*k;
}

bool hasSection(const Json& group, const char* section)
{
    if (!group.is_object()) return false;
    const auto s = group.find(section);
    return s != group.end() && s->is_object();
}

QString asStored(const Json* value)
{
    if (!value || value->is_null()) return QString();
    if (value->is_string()) return QString::fromStdString(value->get<std::string>());
    return QString::fromStdString(value->dump());
}

// The integer part of value × factor. The product is first rounded to six decimals, so a stored 0.29
// shows 29 rather than the 28 its binary form would truncate to.
QString scaled(const Json* value, double factor)
{
    if (!value || !value->is_number()) return QString();
    const double product = std::round(value->get<double>() * factor * 1e6) / 1e6;
    if (!std::isfinite(product)) return QString();
    return QString::number(qint64(std::trunc(product)));
}

// Entry `index` of new.ints; a list shorter than two reads as padded with [1, 4].
QString intsEntry(const Json& group, size_t index)
{
    const Json* ints = groupMember(group, "new", "ints");
    if (ints && ints->is_array() && index < ints->size()) return asStored(&(*ints)[index]);
    return index == 0 ? QStringLiteral("1") : QStringLiteral("4");
}

// Empty text gives an empty list, not nullopt: callers treat the two differently. One bad piece
// refuses the whole text.
std::optional<std::vector<qint64>> pieces(const QString& text)
{
    std::vector<qint64> out;
    for (const QString& piece : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto n = DeckOptions::wholeNumber(piece);
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

bool allNonNegative(const std::vector<qint64>& values)
{
    return std::all_of(values.begin(), values.end(), [](qint64 v) { return v >= 0; });
}

// Nullopt on overflow, so that a huge typed number is refused instead of stored wrapped.
std::optional<qint64> times(qint64 value, qint64 factor)
{
    qint64 out = 0;
    if (__builtin_mul_overflow(value, factor, &out)) return std::nullopt;
    return out;
}

// The function keeps `section` and `key` as bare pointers, so pass string literals; the value is
// copied.
DeckOptions::GroupEdit set(const char* section, const char* key, Json value)
{
    return [section, key, value](Json& group) -> Expected<void> {
        // Assigning through `group[section]` would create a missing section, hence the check
        // first.
        if (!hasSection(group, section))
            return Error{DeckOptions::kMissingSection, QStringLiteral("The options group has no section")};
        group[section][key] = value;
        return success();
    };
}

DeckOptions::GroupEdit setIntsEntry(size_t index, qint64 value)
{
    return [index, value](Json& group) -> Expected<void> {
        if (!hasSection(group, "new"))
            return Error{DeckOptions::kMissingSection, QStringLiteral("The options group has no section")};
        Json& nw = group["new"];
        if (!nw.contains("ints") || !nw["ints"].is_array()) nw["ints"] = Json::array();
        Json& ints = nw["ints"];
        // A short list is padded to two entries before one is written, so the scheduler finds both.
        static const qint64 padding[] = {1, 4};
        while (ints.size() < 2)
            ints.push_back(padding[ints.size()]);
        // Writing 3 at index 0 of an empty list gives [3, 4]; entries after the second stay.
        ints[index] = value;
        return success();
    };
}

} // namespace

QString shown(Row row, const Json& group)
{
    // Tells a missing section, where the rows that test it show a fixed default, from a missing
    // key, which `scaled` turns into empty text.
    const bool present = hasSection(group, sectionOf(row));
    switch (row) {
    case LearningSteps: {
        const Json* delays = groupMember(group, "new", "delays");
        if (!delays || !delays->is_array()) return QString();
        QStringList parts;
        for (const Json& step : *delays)
            parts.append(asStored(&step));
        return parts.join(QLatin1Char(' '));
    }
    case GraduatingInterval:
        return present ? intsEntry(group, 0) : QStringLiteral("1");
    case EasyInterval:
        return present ? intsEntry(group, 1) : QStringLiteral("1");
    case StartingEase:
        // A stored 2500 shows as 250; `edit` multiplies by 10 again.
        return scaled(groupMember(group, "new", "initialFactor"), 0.1);
    case MaximumInterval:
        return present ? scaled(groupMember(group, "rev", "maxIvl"), 0.01) : QStringLiteral("365");
    case EasyBonus:
        return present ? scaled(groupMember(group, "rev", "ease4"), 100) : QStringLiteral("130");
    case IntervalFactor:
        return present ? scaled(groupMember(group, "rev", "ivlFct"), 100) : QStringLiteral("100");
    case RelearningStep: {
        const Json* delays = groupMember(group, "lapse", "delays");
        // No step at all reads as the first group's 10 minutes.
        if (!delays || !delays->is_array() || delays->empty()) return QStringLiteral("10");
        return scaled(&(*delays)[0], 1);
    }
    case NewInterval:
        return present ? scaled(groupMember(group, "lapse", "mult"), 100) : QStringLiteral("100");
    case MinimumInterval:
        return asStored(groupMember(group, "lapse", "minInt"));
    case LeechSwitch:
        return leechSwitchOn(group) ? QStringLiteral("1") : QStringLiteral("0");
    case LeechThreshold:
        return asStored(groupMember(group, "lapse", "leechFails"));
    }
    return QString();
}

bool leechSwitchOn(const Json& group)
{
    const Json* action = groupMember(group, "lapse", "leechAction");
    // Both 1 and 1.0 count as on; a missing value, a string or another number is off.
    return action && action->is_number() && action->get<double>() == 1;
}

std::optional<DeckOptions::GroupEdit> edit(Row row, const QString& text)
{
    switch (row) {
    case LearningSteps: {
        auto steps = pieces(text);
        if (!steps || steps->empty() || !allNonNegative(*steps)) return std::nullopt;
        return set("new", "delays", Json(*steps));
    }
    case GraduatingInterval:
    case EasyInterval: {
        auto steps = pieces(text);
        if (!steps || !allNonNegative(*steps)) return std::nullopt;
        // The last number typed wins: "3 5" stores 5, and empty text stores 1.
        return setIntsEntry(row == GraduatingInterval ? 0 : 1, steps->empty() ? 1 : steps->back());
    }
    case EasyBonus:
    case IntervalFactor: {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < 0) return std::nullopt;
        // Going through text rounds the fraction to two decimals: 132.6 becomes 1.326 and is
        // stored as 1.33.
        const double rounded = QString::number(value / 100, 'f', 2).toDouble();
        return set("rev", row == EasyBonus ? "ease4" : "ivlFct", Json(rounded));
    }
    case LeechSwitch:
        // The switch has no text to parse here; `save` uses `switchEdit` for it.
        return std::nullopt;
    default:
        break;
    }
    // The rows left take a single whole number.
    const auto n = DeckOptions::wholeNumber(text);
    // No option has a meaning below zero, and a maximum interval of 0 days would stop every review.
    if (!n || *n < 0 || (row == MaximumInterval && *n == 0)) return std::nullopt;
    switch (row) {
    case StartingEase:
        if (auto v = times(*n, 10)) return set("new", "initialFactor", Json(*v));
        return std::nullopt;
    case MaximumInterval:
        if (auto v = times(*n, 100)) return set("rev", "maxIvl", Json(*v));
        return std::nullopt;
    case RelearningStep:
        // Replaces the whole list, so further steps in it are dropped.
        return set("lapse", "delays", Json::array({*n}));
    case NewInterval:
        return set("lapse", "mult", Json(double(*n) / 100));
    case MinimumInterval:
        return set("lapse", "minInt", Json(*n));
    case LeechThreshold:
        return set("lapse", "leechFails", Json(*n));
    default:
        return std::nullopt;
    }
}

DeckOptions::GroupEdit switchEdit(bool on)
{
    return set("lapse", "leechAction", Json(on ? 1 : 0));
}

Expected<bool> save(DeckOptions& options, Row row, const QString& text)
{
    // For the switch only the text "1" means on; other text switches it off and is not refused.
    const auto change = row == LeechSwitch ? std::optional(switchEdit(text == QStringLiteral("1"))) : edit(row, text);
    if (!change) return false;
    // A group without the section is a refusal, not an error; the same code coming back from the
    // edit itself is treated alike below.
    if (!hasSection(options.group(), sectionOf(row))) return false;
    auto saved = options.save(*change);
    if (!saved) {
        if (saved.error().code == DeckOptions::kMissingSection) return false;
        return saved.error();
    }
    return true;
}

} // namespace AdvancedOptions
