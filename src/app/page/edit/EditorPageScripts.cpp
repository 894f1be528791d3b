#include "EditorPageScripts.h"

#include "App.h"
#include "common/AppState.h"
#include "common/FontFamilies.h"
#include "service/NoteTypeNames.h"

#include <QGuiApplication>

namespace {

std::string scriptUtf8(const QString& text)
{
    return text.toStdString();
}

QString scriptText(const Json& value)
{
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_null()) return {};
    return QString::fromStdString(value.dump());
}

} // namespace

namespace EditorPageScripts {

QString call(const char* function, const Json& payload)
{
    return QString::fromLatin1(function) + QLatin1Char('(') +
           QString::fromStdString(payload.dump(-1, ' ', false, Json::error_handler_t::replace)) + QLatin1Char(')');
}

QString userParams(const QObject* context, const QString& userId)
{
    Json params = Json::object();
    params["token"] = "";
    params["user_id"] = scriptUtf8(userId);
    params["device"] = "4";
    params["aiShowViewStatus"] = "1";
    params["oldStyles"] = Json::object();
    // The page reads in the direction of the rest of the screen: its toolbar, names and hints from the right
    // for a language read that way.
    params["direction"] = QGuiApplication::layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr";
    // Typed text draws its punctuation from the interface language's own families, as the rest of the screen does.
    params["fontFamily"] = scriptUtf8(FontFamilies::cssValue(AppState::instance().languageCode));
    // The page's own buttons, in the language of the rest of the screen.
    params["labels"] = {{"coverButton", scriptUtf8(App::changeLangeString(context, QStringLiteral("文字挖空")))},
                        {"imageCoverButton", scriptUtf8(App::changeLangeString(context, QStringLiteral("图片遮挡")))}};
    return call("userParamApp", params);
}

QString noteParams(const QObject* context, const Json& model, const QString& modelName, const QStringList& stored)
{
    Json params = Json::object();
    params["tplId"] = model.is_object() ? model.value("id", Json()) : Json();
    params["tplName"] = scriptUtf8(modelName);
    Json data = Json::array();
    const Json fields = model.is_object() ? model.value("flds", Json::array()) : Json::array();
    for (size_t i = 0; fields.is_array() && i < fields.size(); ++i) {
        const Json& field = fields[i];
        Json entry = Json::object();
        // The page shows the name; the values come back in the fields' order, so a shown name changes nothing stored.
        const Json name = field.is_object() ? field.value("name", Json("")) : Json("");
        entry["name"] =
            name.is_string()
                ? Json(scriptUtf8(NoteTypeNames::shownField(scriptText(name), AppState::instance().languageCode)))
                : name;
        entry["value"] = i < size_t(stored.size()) ? scriptUtf8(stored[qsizetype(i)]) : std::string();
        // The built-in note types keep Chinese hints; the table has them in the other languages.
        if (!field.is_object() || !field.contains("placeholder"))
            entry["placeholder"] = scriptUtf8(App::changeLangeString(context, QStringLiteral("请输入内容")));
        else if (field["placeholder"].is_string())
            entry["placeholder"] = scriptUtf8(App::changeLangeString(context, scriptText(field["placeholder"])));
        else
            entry["placeholder"] = field["placeholder"];
        data.push_back(std::move(entry));
    }
    params["data"] = std::move(data);
    return call("passParametersApp", params);
}

} // namespace EditorPageScripts
