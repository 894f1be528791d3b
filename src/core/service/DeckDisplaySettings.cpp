/*
 * Keeps the cover and colour of each deck in one JSON object, stored in the preferences under the
 * deck ids and mirrored in the app state, from which read takes it. A local write stores the
 * entry, marks its deck dirty and uploads the whole object; the mark goes once the service has
 * accepted that same entry. checkNet uploads existing local settings before the first download,
 * and getCoverSet merges the service's entries around the dirty ones. Replies arrive later and use
 * the captured preferences and state pointers, so both must outlive the requests, while the
 * DeckDisplaySettings object need not.
 */
#include "DeckDisplaySettings.h"

#include "common/AppState.h"
#include "common/Log.h"
#include "common/net/request.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>

namespace {

using Done = std::function<void()>;

// Missing text, or JSON that is not an object, reads as an empty object, so callers can index the
// result by deck id without further checks.
Json storedObject(const Preferences& prefs)
{
    const std::optional<QString> text = prefs.getString(QString::fromLatin1(DeckDisplaySettings::kSetKey));
    if (!text) return Json::object();
    Json object = parseJson(text->toStdString());
    return object.is_object() ? object : Json::object();
}

QStringList dirtyIds(const Preferences& prefs)
{
    return prefs.getStringList(QString::fromLatin1(DeckDisplaySettings::kDirtyKey)).value_or(QStringList());
}

void storeObject(Preferences& prefs, AppState& state, const Json& object)
{
    const QString key = QString::fromLatin1(DeckDisplaySettings::kSetKey);
    if (auto stored = prefs.setString(key, QString::fromStdString(object.dump())); !stored)
        qCWarning(lcPrefs) << "deck settings not stored:" << stored.error().message;
    // Read back rather than taken from `object`, so that after a failed store the state follows
    // what the preferences hold.
    state.deckSetJson = prefs.getString(key);
}

void runDone(const Done& done)
{
    if (done) done();
}

// Posts `object` whole. Only a reply with result_code 1 counts: it clears the dirty mark of every deck
// whose stored entry is still the one that was sent (a write made meanwhile stays dirty).
void upload(QObject* context, Preferences* prefs, AppState* state, const Json& object, std::function<void(bool)> onDone)
{
    const Json params{{"user_id", state->userIdString.toStdString()}, {"param", object.dump()}};
    // Both the reply and the failure handler need the one callback, so they share it.
    auto finish = std::make_shared<std::function<void(bool)>>(std::move(onDone));
    request::postRequestResponse(
        context, QString::fromLatin1(DeckDisplaySettings::kUploadPath), params,
        [prefs, object, finish](const Json& reply) {
            // The type is tested first because value() throws on anything but an object. A missing
            // code becomes null and so counts as a refusal, as does the string "1".
            const bool ok = reply.is_object() && reply.value("result_code", Json()) == Json(1);
            if (!ok) {
                qCInfo(lcNet) << "deck settings upload refused";
            } else {
                // Read again at reply time: if deck 5 was sent with colour 2 and has since been
                // set to 3, the entries differ and its mark stays.
                const Json current = storedObject(*prefs);
                QStringList dirty = dirtyIds(*prefs);
                dirty.removeIf([&](const QString& id) {
                    const std::string key = id.toStdString();
                    return object.contains(key) && current.contains(key) && current[key] == object[key];
                });
                const QString dirtyKey = QString::fromLatin1(DeckDisplaySettings::kDirtyKey);
                if (auto stored = dirty.isEmpty() ? prefs->remove(dirtyKey) : prefs->setStringList(dirtyKey, dirty);
                    !stored)
                    qCWarning(lcPrefs) << "deck settings marks not stored:" << stored.error().message;
            }
            if (*finish) (*finish)(ok);
        },
        [finish] {
            qCInfo(lcNet) << "deck settings upload failed";
            if (*finish) (*finish)(false);
        });
}

// Brings a deck id to the decimal form used as key in the stored object: 12, "12" and "012" all
// give "12". Anything else gives no key, and merge skips that entry.
std::optional<std::string> deckKey(const Json& did)
{
    if (did.is_number_integer()) return std::to_string(did.get<qint64>());
    if (did.is_string()) {
        bool ok = false;
        const qint64 id = QString::fromStdString(did.get<std::string>()).toLongLong(&ok);
        if (ok) return std::to_string(id);
    }
    return std::nullopt;
}

} // namespace

DeckDisplaySettings::DeckDisplaySettings(Preferences& preferences, AppState& state)
    : m_prefs(&preferences), m_state(&state)
{
}

// Accepts a colour index as number or text. Fractions are cut off, so 2.9 gives 2, and " 3 " gives
// 3, but the text "2.5" is no integer and gives 0, for which colorLabel has no label.
int DeckDisplaySettings::colorValue(const Json& value)
{
    if (value.is_number_integer()) return int(value.get<qint64>());
    if (value.is_number()) return int(value.get<double>());
    if (value.is_string()) {
        bool ok = false;
        const int parsed = QString::fromStdString(value.get<std::string>()).trimmed().toInt(&ok);
        return ok ? parsed : 0;
    }
    return 0;
}

DeckDisplaySettings::Look DeckDisplaySettings::readFrom(const std::optional<QString>& deckSetText, qint64 deckId)
{
    Look look;
    if (!deckSetText) return look;
    const Json object = parseJson(deckSetText->toStdString());
    const std::string key = std::to_string(deckId);
    // Indexing a const object with an absent key is undefined, so contains must come before the
    // lookup. Every failed test returns the default look.
    if (!object.is_object() || !object.contains(key) || !object[key].is_object()) return look;
    const Json& entry = object[key];
    if (entry.contains("cover") && entry["cover"].is_string())
        look.cover = QString::fromStdString(entry["cover"].get<std::string>());
    look.colorIndex = colorValue(entry.value("colorIndex", Json()));
    return look;
}

DeckDisplaySettings::CoverKind DeckDisplaySettings::coverKind(const QString& cover)
{
    // The length test comes before the prefix test, so a cover of exactly five characters is
    // Default even when it begins with "http".
    if (cover.isEmpty() || cover.size() == 5) return CoverKind::Default;
    if (cover.startsWith(QLatin1String("http"))) return CoverKind::Network;
    return builtInCover(cover) ? CoverKind::BuiltIn : CoverKind::Default;
}

// Returns 1 to 6 for a cover that is exactly that one digit and 0 otherwise, so callers can use
// the result as a condition; "7" and "03" both give 0.
int DeckDisplaySettings::builtInCover(const QString& cover)
{
    if (cover.size() != 1 || cover[0] < QLatin1Char('1') || cover[0] > QLatin1Char('6')) return 0;
    return cover[0].digitValue();
}

QString DeckDisplaySettings::coverAsset(const QString& cover)
{
    // "3" gives cover_img_03.png; every other cover, network ones included, gets the general
    // image.
    if (const int n = builtInCover(cover)) return QStringLiteral("assets/images/cover_img_0%1.png").arg(n);
    return QStringLiteral("assets/images/home_coverImage.png");
}

std::optional<DeckDisplaySettings::ColorLabel> DeckDisplaySettings::colorLabel(int colorIndex)
{
    // Pairs of fill and border. QColor ignores the alpha byte of a QRgb, so these values without
    // one come out opaque.
    static const std::array<std::pair<QRgb, QRgb>, 7> labels{{
        {0xFF514E, 0xFD1C1E},
        {0xFF9D3B, 0xFF8100},
        {0xFFCC23, 0xFEBC00},
        {0x00D255, 0x00C421},
        {0x2D8FFC, 0x0075F1},
        {0xBE6DD8, 0xA849CA},
        {0x9D9CA1, 0x828284},
    }};
    if (colorIndex < 1 || colorIndex > 7) return std::nullopt;
    // Colour indexes start at 1 and the array at 0, so index 1 takes the first pair and 7 the
    // last.
    const auto& [fill, border] = labels[size_t(colorIndex - 1)];
    return ColorLabel{QColor(fill), QColor(border)};
}

DeckDisplaySettings::Look DeckDisplaySettings::read(qint64 deckId) const
{
    return readFrom(m_state->deckSetJson, deckId);
}

// Replaces the deck's whole entry, so the caller must pass both values even when only one changed.
// Storing and marking come before the upload, so the change survives a failed or skipped request.
void DeckDisplaySettings::writeEntry(QObject* context, qint64 deckId, const Json& cover, const Json& colorIndex)
{
    Json object = storedObject(*m_prefs);
    const std::string key = std::to_string(deckId);
    object[key] = Json{{"cover", cover}, {"colorIndex", colorIndex}};
    storeObject(*m_prefs, *m_state, object);
    QStringList dirty = dirtyIds(*m_prefs);
    if (!dirty.contains(QString::number(deckId))) {
        dirty.append(QString::number(deckId));
        if (auto stored = m_prefs->setStringList(QString::fromLatin1(kDirtyKey), dirty); !stored)
            qCWarning(lcPrefs) << "deck settings marks not stored:" << stored.error().message;
    }
    // The service would file the settings under an empty user; they stay dirty for a later exchange.
    if (m_state->userIdString.isEmpty()) return;
    upload(context, m_prefs, m_state, object, {});
}

void DeckDisplaySettings::checkNet(QObject* context, std::function<void()> onDone)
{
    if (m_state->userIdString.isEmpty()) return runDone(onDone);
    const std::optional<QString> local = m_prefs->getString(QString::fromLatin1(kSetKey));
    // Without local settings, or once they have been uploaded, there is nothing to send first.
    // Otherwise the upload must precede the download, since merge overwrites entries that carry no
    // dirty mark.
    if (m_prefs->contains(QString::fromLatin1(kUploadedKey)) || !local) return getCoverSet(context, onDone);
    Preferences* prefs = m_prefs;
    AppState* state = m_state;
    QPointer<QObject> guard(context);
    upload(context, prefs, state, storedObject(*prefs), [prefs, state, guard, onDone](bool ok) {
        // A failed upload skips the download and leaves the uploaded mark unset, so the next call
        // tries again.
        if (!ok) return runDone(onDone);
        if (auto stored = prefs->setBool(QString::fromLatin1(kUploadedKey), true); !stored)
            qCWarning(lcPrefs) << "upload mark not stored:" << stored.error().message;
        // A temporary object is enough here, because getCoverSet captures the two pointers and
        // never `this`.
        DeckDisplaySettings(*prefs, *state).getCoverSet(guard.data(), onDone);
    });
}

// Overlays the service's entries on the local ones, keeping dirty decks as they are locally. With
// 5 dirty, local colours 5: 2 and 6: 1 and service colours 5: 4, 6: 3 and 7: 1 merge to 5: 2, 6:
// 3, 7: 1. Local decks the service does not mention stay.
std::optional<Json> DeckDisplaySettings::merge(const Json& local, const QStringList& dirty, const Json& data)
{
    if (!data.is_object()) return std::nullopt;
    Json fromService = Json::object();
    for (const auto& [ignored, value] : data.items()) {
        if (!value.is_object() || !value.contains("did")) continue;
        const std::optional<std::string> key = deckKey(value["did"]);
        if (!key) continue;
        // Only the two known fields are taken over, with null for a missing one; if two items name
        // the same deck, the later one wins.
        fromService[*key] =
            Json{{"cover", value.value("cover", Json())}, {"colorIndex", value.value("colorIndex", Json())}};
    }
    Json merged = local.is_object() ? local : Json::object();
    for (const auto& [key, entry] : fromService.items()) {
        // A dirty mark without a local entry protects nothing, so the service's entry is taken
        // then.
        if (dirty.contains(QString::fromStdString(key)) && merged.contains(key)) continue;
        merged[key] = entry;
    }
    return merged;
}

void DeckDisplaySettings::getCoverSet(QObject* context, std::function<void()> onDone)
{
    if (m_state->userIdString.isEmpty()) return runDone(onDone);
    const QString userId = m_state->userIdString;
    Preferences* prefs = m_prefs;
    AppState* state = m_state;
    QPointer<QObject> guard(context);
    request::getRequestResponse(
        context, QString::fromLatin1(kDownloadPath) + QStringLiteral("?user_id=") + userId,
        Json{{"user_id", userId.toStdString()}},
        [prefs, state, guard, onDone](const Json& reply) {
            if (!reply.is_object() || reply.value("result_code", Json()) != Json(1)) return runDone(onDone);
            // Read when the reply arrives, so a deck changed during the request is already marked
            // and keeps its local entry.
            const QStringList dirty = dirtyIds(*prefs);
            const std::optional<Json> merged = merge(storedObject(*prefs), dirty, reply.value("data", Json()));
            if (!merged) return runDone(onDone);
            storeObject(*prefs, *state, *merged);
            // The merged object goes back only when local changes are pending and the context
            // still exists.
            if (dirty.isEmpty() || !guard) return runDone(onDone);
            // The outcome is ignored because a failed upload leaves the dirty marks for a later
            // exchange; onDone runs either way.
            upload(guard.data(), prefs, state, *merged, [onDone](bool) { runDone(onDone); });
        },
        [onDone] { runDone(onDone); });
}
