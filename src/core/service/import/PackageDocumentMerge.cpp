#include "PackageDocumentMerge.h"

#include "PackageReader.h"
#include "service/ColRowOwner.h"
#include "service/FirstRows.h"
#include "service/IdAllocator.h"

#include <QSet>
#include <QStringList>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string documentKey(qint64 id)
{
    return std::to_string(id);
}

QStringList modelFieldNames(const Json& model)
{
    QStringList names;
    if (!model.contains("flds") || !model["flds"].is_array()) return names;
    for (const Json& field : model["flds"])
        names.append(field.is_object() && field.contains("name") && field["name"].is_string()
                         ? QString::fromStdString(field["name"].get<std::string>())
                         : QString());
    return names;
}

std::optional<qint64> jsonInteger(const Json& value)
{
    if (value.is_number_integer()) return value.get<qint64>();
    return std::nullopt;
}

qint64 memberInteger(const Json& entry, const char* key)
{
    if (!entry.is_object()) return 0;
    const auto it = entry.find(key);
    return it != entry.end() ? jsonInteger(*it).value_or(0) : 0;
}

// A filtered deck is a view of other decks' cards: its cards go home and the deck itself stays behind.
bool isFilteredDeck(const Json& deck)
{
    return memberInteger(deck, "dyn") != 0;
}

// A deck of the package (or an ancestor made for it) and where it lands.
struct PlannedDeck
{
    Json entry;
    qint64 packageId = 0; // 0: an ancestor the package lacks
    qint64 localId = 0;
    bool isNew = false;
};

} // namespace

Json PackageDocumentMerge::wholeSteps(const Json& steps)
{
    Json whole = Json::array();
    for (const Json& step : steps) {
        if (step.is_number_integer())
            whole.push_back(step);
        else if (step.is_number_float() && std::isfinite(step.get<double>()))
            whole.push_back(qint64(std::trunc(step.get<double>())));
        else
            whole.push_back(0);
    }
    return whole;
}

Expected<void> PackageDocumentMerge::merge(ColDocuments& docs, IdAllocator& ids)
{
    Json& decks = docs.doc(QStringLiteral("decks"));
    Json& models = docs.doc(QStringLiteral("models"));
    Json& dconf = docs.doc(QStringLiteral("dconf"));

    // The deck list: the package's decks in order, then every ancestor level the package lacks.
    std::vector<PlannedDeck> list;
    QSet<QString> names;
    const Json* templateDeck = nullptr;
    for (const auto& [k, deck] : m_package.decks().items()) {
        if (isFilteredDeck(deck)) continue;
        if (!templateDeck) templateDeck = &deck;
        list.push_back({deck, deck["id"].get<qint64>(), 0, false});
        names.insert(QString::fromStdString(deck["name"].get<std::string>()));
    }
    const size_t packageDecks = list.size();
    for (size_t i = 0; i < packageDecks; ++i) {
        const QStringList parts = QString::fromStdString(list[i].entry["name"].get<std::string>()).split("::");
        for (int level = 1; level < parts.size(); ++level) {
            const QString ancestor = parts.mid(0, level).join(QStringLiteral("::"));
            if (names.contains(ancestor)) continue;
            Json entry = *templateDeck;
            entry["name"] = ancestor.toStdString();
            list.push_back({entry, 0, 0, false});
            names.insert(ancestor);
        }
    }

    QHash<QString, qint64> localByName;
    for (const auto& [k, deck] : decks.items())
        if (deck.is_object() && deck.contains("name") && deck["name"].is_string())
            localByName.insert(QString::fromStdString(deck["name"].get<std::string>()),
                               QString::fromStdString(k).toLongLong());

    for (PlannedDeck& d : list) {
        const QString name = QString::fromStdString(d.entry["name"].get<std::string>());
        if (d.packageId == 1) {
            d.localId = 1;
        } else if (localByName.contains(name)) {
            d.localId = localByName.value(name);
        } else {
            d.isNew = true;
            d.localId =
                d.packageId != 0 && !decks.contains(documentKey(d.packageId)) ? d.packageId : ids.nextDeckId(decks);
            d.entry["id"] = d.localId;
            decks[documentKey(d.localId)] = d.entry; // reserves the id; the group is set below
            localByName.insert(name, d.localId);
            ++m_decksAdded;
        }
        if (d.packageId != 0) m_deckMap.insert(d.packageId, d.localId);
    }

    // Options groups: a local group is never replaced; the package's group "1" goes under a new id
    // when new decks use it, and is dropped when only its deck 1 did.
    bool groupOneUsed = false;
    for (const PlannedDeck& d : list)
        if (d.isNew && d.entry.contains("conf") && jsonInteger(d.entry["conf"]) == 1) groupOneUsed = true;
    std::optional<qint64> groupOne;
    for (const auto& [k, group] : m_package.dconf().items()) {
        if (k == "1") {
            if (!groupOneUsed) continue;
            groupOne = ids.nextDconfId(dconf);
            Json copy = group;
            copy["id"] = *groupOne;
            dconf[documentKey(*groupOne)] = copy;
        } else if (!dconf.contains(k)) {
            dconf[k] = group;
        }
    }
    for (PlannedDeck& d : list) {
        if (!d.isNew) continue;
        Json& entry = decks[documentKey(d.localId)];
        if (groupOne && entry.contains("conf") && jsonInteger(entry["conf"]) == 1) entry["conf"] = *groupOne;
    }
    for (auto& [k, group] : dconf.items()) {
        if (!group.is_object()) continue;
        for (const char* section : {"new", "lapse"})
            if (group.contains(section) && group[section].is_object() && group[section].contains("delays") &&
                group[section]["delays"].is_array())
                group[section]["delays"] = wholeSteps(group[section]["delays"]);
    }

    // Note types: a local one is replaced only by a newer version with the same fields, and never when it
    // is a built-in; otherwise the package's notes use the local one when the fields agree, or a copy
    // under a fresh id when they differ.
    qint64 largest = 0;
    for (const auto& [k, model] : models.items())
        largest = std::max(largest, QString::fromStdString(k).toLongLong());
    for (const auto& [k, model] : m_package.models().items())
        largest = std::max(largest, QString::fromStdString(k).toLongLong());
    for (const auto& [k, model] : m_package.models().items()) {
        const qint64 id = QString::fromStdString(k).toLongLong();
        Json entry = model;
        if (entry.contains("did") && entry["did"].is_number_integer())
            entry["did"] = m_deckMap.value(entry["did"].get<qint64>(), 1);
        qint64 target = id;
        if (models.contains(k)) {
            const Json& local = models[k];
            const bool sameFields = modelFieldNames(local) == modelFieldNames(model);
            const bool newer = memberInteger(model, "mod") > memberInteger(local, "mod");
            if (sameFields && (!newer || FirstRows::isBuiltInModelId(id))) {
                m_modelMap.insert(id, id); // the local type stays as it is
                continue;
            }
            if (!sameFields) {
                target = ++largest;
                entry["id"] = target;
            }
        }
        models[documentKey(target)] = entry;
        m_modelMap.insert(id, target);
    }
    for (const auto& [k, model] : models.items()) {
        if (!model.is_object()) continue;
        const auto templates = model.find("tmpls");
        m_shapes.insert(QString::fromStdString(k).toLongLong(),
                        {memberInteger(model, "type") == 1,
                         templates != model.end() && templates->is_array() ? qint64(templates->size()) : 0});
    }

    if (m_findCoverDeck) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const QString name = QString::fromStdString(it->entry["name"].get<std::string>());
            if (it->packageId != 1 && !name.contains(QStringLiteral("::"))) {
                m_coverDeckId = it->localId;
                break;
            }
        }
    }
    return success();
}
