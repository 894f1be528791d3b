#include "HomeDeckSettings.h"

#include "App.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "service/Preferences.h"

#include <array>

namespace HomeDeckSettings {
namespace {

Json storedObject()
{
    Preferences* prefs = App::exists() ? App::app().sp() : nullptr;
    const std::optional<QString> text = prefs ? prefs->getString(QStringLiteral("deckSet")) : std::nullopt;
    if (!text) return Json::object();
    Json object = Json::parse(text->toStdString(), nullptr, false);
    return object.is_object() ? object : Json::object();
}

Look localRead(qint64 deckId)
{
    Look look;
    const std::optional<QString>& mirror = AppState::instance().deckSetJson;
    if (!mirror) return look;
    const Json object = Json::parse(mirror->toStdString(), nullptr, false);
    const std::string key = std::to_string(deckId);
    if (!object.is_object() || !object.contains(key) || !object[key].is_object()) return look;
    const Json& entry = object[key];
    if (entry.contains("cover") && entry["cover"].is_string())
        look.cover = QString::fromStdString(entry["cover"].get<std::string>());
    look.colorIndex = colorValue(entry.value("colorIndex", Json()));
    return look;
}

void localWrite(QObject*, qint64 deckId, const QString& cover, const QString& colorIndex)
{
    Preferences* prefs = App::exists() ? App::app().sp() : nullptr;
    if (!prefs) return;
    Json object = storedObject();
    object[std::to_string(deckId)] = Json{{"cover", cover.toStdString()}, {"colorIndex", colorIndex.toStdString()}};
    const QString text = QString::fromStdString(object.dump());
    if (auto stored = prefs->setString(QStringLiteral("deckSet"), text); !stored)
        qCWarning(lcApp) << "deck settings not stored:" << stored.error().message;
    AppState::instance().deckSetJson = prefs->getString(QStringLiteral("deckSet"));
}

Hooks& current()
{
    static Hooks hooks{localRead, localWrite, [](QObject*) {},
                       [](QObject*, std::function<void()> onDone) {
                           if (onDone) onDone();
                       }};
    return hooks;
}

} // namespace

void install(Hooks hooks)
{
    Hooks& target = current();
    if (hooks.read) target.read = std::move(hooks.read);
    if (hooks.writeEntry) target.writeEntry = std::move(hooks.writeEntry);
    if (hooks.checkNet) target.checkNet = std::move(hooks.checkNet);
    if (hooks.getCoverSet) target.getCoverSet = std::move(hooks.getCoverSet);
}

const Hooks& hooks()
{
    return current();
}

int colorValue(const Json& value)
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

std::optional<int> storedColor(const Json& deckSet, qint64 deckId)
{
    const std::string key = std::to_string(deckId);
    if (!deckSet.is_object() || !deckSet.contains(key)) return std::nullopt;
    const Json& entry = deckSet[key];
    if (!entry.is_object() || !entry.contains("colorIndex") || entry["colorIndex"].is_null()) return std::nullopt;
    return colorValue(entry["colorIndex"]);
}

std::optional<std::pair<QColor, QColor>> colorLabel(int colorIndex)
{
    static const std::array<std::pair<QColor, QColor>, 7> labels{{
        {QColor(0xFF514E), QColor(0xFD1C1E)},
        {QColor(0xFF9D3B), QColor(0xFF8100)},
        {QColor(0xFFCC23), QColor(0xFEBC00)},
        {QColor(0x00D255), QColor(0x00C421)},
        {QColor(0x2D8FFC), QColor(0x0075F1)},
        {QColor(0xBE6DD8), QColor(0xA849CA)},
        {QColor(0x9D9CA1), QColor(0x828284)},
    }};
    if (colorIndex < 1 || colorIndex > 7) return std::nullopt;
    return labels[size_t(colorIndex - 1)];
}

CoverKind coverKind(const QString& cover)
{
    if (cover.isEmpty() || cover.size() == 5) return CoverKind::Default;
    if (cover.startsWith(QLatin1String("http"))) return CoverKind::Network;
    return CoverKind::BuiltIn;
}

QString coverAsset(const QString& cover)
{
    if (coverKind(cover) == CoverKind::BuiltIn) return QStringLiteral("assets/images/cover_img_0%1.png").arg(cover);
    return QStringLiteral("assets/images/home_coverImage.png");
}

} // namespace HomeDeckSettings
