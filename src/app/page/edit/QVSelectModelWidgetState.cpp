/*
 * Reads and edits the "models" document of the collection's col row for the note type picker.
 * Packaged types come from a bundled asset and the user's own from the row, told apart by id
 * alone. Choosing and deleting call ColRowOwner::modify directly; clearing and calibrating share
 * replaceModels, which puts the edit and the ls stamp in one transaction. Once a delete or a bulk
 * edit has tried to write, both lists are read again and changed goes out. Without an owner the
 * grid still fills from the asset, but deleting, clearing and calibrating return an error.
 */
#include "QVSelectModelWidgetState.h"
#include "service/NoteTypeNames.h"

#include "App.h"
#include "ShownText.h"
#include "common/CardGrid.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Translate.h"
#include "service/CardService.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/FirstRows.h"
#include "service/Preferences.h"

namespace {

// Names the document for modify() and is also the key under which it is read back from the owner's
// cache.
const QString kModels = QStringLiteral("models");

std::optional<qint64> idOf(const Json& model)
{
    if (!model.is_object()) return std::nullopt;
    const auto it = model.find("id");
    if (it == model.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<qint64>();
}

} // namespace

QVSelectModelWidgetState::QVSelectModelWidgetState(ColRowOwner* owner, Preferences* sp, QString languageCode,
                                                   qint64 selectedModelId, QObject* parent)
    : QObject(parent), m_owner(owner), m_sp(sp), m_languageCode(std::move(languageCode)),
      m_selectedModelId(selectedModelId)
{
}

// An entry without a usable id counts as not built in, so loadDefaultModel puts it among the other
// types.
bool QVSelectModelWidgetState::isBuiltIn(const Json& model)
{
    const auto id = idOf(model);
    return id && FirstRows::isBuiltInModelId(*id);
}

int QVSelectModelWidgetState::columnCount(double width)
{
    return CardGrid::forWidth(width).columns;
}

QStringList QVSelectModelWidgetState::descriptions()
{
    // One per packaged note type, in the order of assets/defaultModels.txt.
    static const char* const kDescriptions[] = {
        QT_TRANSLATE_NOOP("Morvane", "经典问答题模板，有问题和答案两个字段。正面问题，反面答案。"),
        QT_TRANSLATE_NOOP("Morvane",
                          "支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用换行隔开"),
        QT_TRANSLATE_NOOP("Morvane", "填空题，按{{c1::挖空内容}}格式来挖空，点击可以显示内容"),
        QT_TRANSLATE_NOOP("Morvane", "支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用||隔开"),
        QT_TRANSLATE_NOOP("Morvane", "知识点笔记模板，有问题、答案、笔记、相关知识点字段"),
        QT_TRANSLATE_NOOP("Morvane", "答案处1表示正确，0标识错误"),
        QT_TRANSLATE_NOOP("Morvane", "填单词之后自动出词义和发音、翻译,句子也可以翻译"),
    };
    QStringList out;
    for (const char* description : kDescriptions)
        out.append(translated(description));
    return out;
}

// A missing or non-string name is looked up as an empty string.
QString QVSelectModelWidgetState::shownName(const Json& model)
{
    const auto it = model.is_object() ? model.find("name") : model.end();
    const QString name =
        it != model.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
    return NoteTypeNames::shown(name);
}

Expected<Json> QVSelectModelWidgetState::asset() const
{
    auto text = FirstRows::loadAsset(QStringLiteral(":/assets/defaultModels.txt"));
    if (!text) return text.error();
    Json parsed = parseJson(text->toStdString());
    // The language step below expects an object, so any other content ends here as an error for
    // the caller to report.
    if (!parsed.is_object()) return Error{1, QStringLiteral("defaultModels.txt is not a JSON object")};
    // A built-in that the collection lacks, or a calibration, writes it as a new collection in the picker's
    // language would.
    return FirstRows::builtInModels(parsed, m_languageCode);
}

// Both lists are rebuilt from nothing. An asset that cannot be read leaves the grid empty without
// a message, while the collection's types are still listed; changed is emitted in either case.
void QVSelectModelWidgetState::loadDefaultModel()
{
    m_officialModels.clear();
    m_otherModels.clear();
    if (auto models = asset()) {
        for (const auto& [key, model] : models->items())
            m_officialModels.append(model);
    }
    if (m_owner) {
        // Fresh, so that a refresh shows what another screen or a sync stored meanwhile.
        if (auto row = m_owner->reload(); !row) qCWarning(lcApp) << "note types:" << row.error().message;
        // A failed reload is only logged, and the lookup goes on with whatever document the owner
        // can still give. Without one the other list stays empty.
        if (auto stored = m_owner->cachedDocument(kModels); stored && (*stored)->is_object()) {
            for (const auto& [key, model] : (*stored)->items()) {
                if (!isBuiltIn(model)) m_otherModels.append(model);
            }
        }
    }
    Q_EMIT changed();
}

bool QVSelectModelWidgetState::isChecked(const Json& otherModel) const
{
    const auto id = idOf(otherModel);
    // The built-in test matters when the current choice is a packaged type: its id may match, yet
    // it gets no check mark.
    return id && *id == m_selectedModelId && !isBuiltIn(otherModel);
}

// The selection moves only after a needed write has succeeded, so a failure leaves the previous
// choice in place. One of the user's own types is taken as it is, with no write.
bool QVSelectModelWidgetState::choose(const Json& model)
{
    const auto id = idOf(model);
    if (!id) return false;
    if (isBuiltIn(model) && m_owner) {
        // The caller's notes will name this type, so the collection must hold it.
        auto written = m_owner->modify({kModels},
                                       [&](ColDocuments& docs) -> Expected<void> {
                                           Json& stored = docs.doc(kModels);
                                           for (const auto& [key, entry] : stored.items()) {
                                               // The match is by the id inside the entry, not by
                                               // its key. A stored form is left untouched, so
                                               // choosing a packaged type never overwrites the
                                               // user's changes to it.
                                               if (idOf(entry) == id) return {};
                                           }
                                           stored[std::to_string(*id)] = model;
                                           return {};
                                       },
                                       {});
        if (!written) {
            App::app().toast(written.error().message);
            return false;
        }
    }
    m_selectedModelId = *id;
    Q_EMIT changed();
    return true;
}

// The refusals for a missing id, an unreadable count and a type in use come before the write and
// leave the lists as they are. After the write attempt the lists are reloaded whatever its
// outcome.
Result QVSelectModelWidgetState::deleteModel(const Json& model)
{
    const auto id = idOf(model);
    if (!id || !m_owner) return Result::error(QString());
    // A type that notes still use would leave their cards with nothing to show.
    auto counts = CardService::noteCountsByType(m_owner->db());
    if (!counts) {
        App::app().toast(counts.error().message);
        return Result::error(counts.error().message);
    }
    // An id that the counts lack reads as 0, which means that no note uses the type.
    if (const qint64 used = counts->value(*id); used > 0) {
        const QString refusal = tn(this, "该模板下还有%n条笔记，无法删除", int(used));
        App::app().toast(refusal);
        return Result::error(refusal);
    }
    auto written = m_owner->modify({kModels},
                                   [&](ColDocuments& docs) -> Expected<void> {
                                       Json& stored = docs.doc(kModels);
                                       for (auto it = stored.begin(); it != stored.end(); ++it) {
                                           if (idOf(it.value()) == id) {
                                               // Erasing invalidates the iterator, so the search
                                               // has to end here.
                                               stored.erase(it);
                                               return {};
                                           }
                                       }
                                       return Error{1, QString()}; // gone already: nothing to write
                                   },
                                   {.structural = true});
    // Reloading before the result is examined also drops the row of a type that was already gone.
    // That case carries an empty message, so it returns an error without a toast.
    loadDefaultModel();
    if (!written) {
        if (!written.error().message.isEmpty()) App::app().toast(written.error().message);
        return Result::error(written.error().message);
    }
    return Result::success();
}

// Runs the edit on the stored models with the packaged ones as its second argument. Both callbacks
// run before this method returns, edit first, so they may capture the caller's locals by
// reference.
Result QVSelectModelWidgetState::replaceModels(const std::function<void(Json&, const Json&)>& edit,
                                               const std::function<QString()>& notice)
{
    const auto packaged = asset();
    if (!packaged) return Result::error(packaged.error().message);
    if (!m_owner) return Result::error(QString());
    auto written = m_owner->db().transaction([&](Transaction& tx) -> Expected<qint64> {
        auto modified = m_owner->modify({kModels},
                                        [&](ColDocuments& docs) -> Expected<void> {
                                            edit(docs.doc(kModels), *packaged);
                                            return {};
                                        },
                                        {.touch = true});
        if (!modified) return modified.error();
        // ls takes the mod value from the row that modify just returned, so the two columns agree.
        // This has to follow modify, since the value is not known earlier.
        auto stamped = tx->update(QStringLiteral("col"), Row{{QStringLiteral("ls"), modified->row.value("mod")}},
                                  QStringLiteral("id = 1"));
        if (!stamped) return stamped.error();
        // The count of changed rows leaves the transaction as its result and decides below whether
        // a notice appears.
        return modified->changedRows;
    });
    if (written) {
        // The cache still holds the row without its new ls.
        if (auto row = m_owner->reload(); !row) qCWarning(lcApp) << "note types:" << row.error().message;
    }
    if (!written) {
        // A failure shows its message; a success that changed no row stays silent.
        App::app().toast(written.error().message);
    } else if (*written > 0) {
        Notices::current().success(notice());
    }
    loadDefaultModel();
    return written ? Result::success() : Result::error(written.error().message);
}

// A failure here is only logged and does not stop the clearing or calibrating that called it.
void QVSelectModelWidgetState::writeModelVersion()
{
    if (!m_sp) return;
    if (auto saved = m_sp->setString(QStringLiteral("defaultModelVersion"), QString::fromLatin1(kModelVersion)); !saved)
        qCWarning(lcApp) << "defaultModelVersion:" << saved.error().message;
}

// Note counts are read before anything is written, because without them a type in use could not be
// told from an unused one.
Result QVSelectModelWidgetState::clearOtherModels()
{
    if (!m_owner) return Result::error(QString());
    auto counts = CardService::noteCountsByType(m_owner->db());
    if (!counts) {
        App::app().toast(counts.error().message);
        return Result::error(counts.error().message);
    }
    writeModelVersion();
    // Counted while the edit runs, on the document it edits.
    int kept = 0;
    const auto edit = [&](Json& stored, const Json& packaged) {
        // Starting from the packaged set restores every built-in to its packaged form. With one
        // stored built-in, a user type with 3 notes and another with none, the result is the
        // packaged set plus the first user type, and kept is 1.
        Json result = packaged;
        for (const auto& [key, model] : stored.items()) {
            const auto id = idOf(model);
            // Built-ins are skipped because result already holds them; entries without an integer
            // id are dropped, as no note count can be found for them.
            if (isBuiltIn(model) || !id || counts->value(*id) == 0) continue;
            result[key] = model;
            ++kept;
        }
        stored = std::move(result);
    };
    // The notice is chosen after the edit, so it is handed over as a function of the count.
    return replaceModels(edit, [this, &kept] {
        return kept == 0 ? App::changeLangeString(this, QStringLiteral("清除成功"))
                         : tn(this, "清除成功，%n个仍有笔记在用的模板已保留", int(kept));
    });
}

Result QVSelectModelWidgetState::calibrateModels()
{
    writeModelVersion();
    return replaceModels(
        [](Json& stored, const Json& packaged) {
            // Only keys found in the packaged set are assigned, so entries under other keys
            // survive. A built-in edited by the user loses those edits.
            for (const auto& [key, model] : packaged.items())
                stored[key] = model;
        },
        [this] { return App::changeLangeString(this, QStringLiteral("校准成功")); });
}
