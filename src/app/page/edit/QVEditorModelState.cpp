/*
 * Reads four strings out of a note type's JSON and writes them back into the collection's "models"
 * document. initState() runs once from the constructor and tolerates missing or oddly typed parts
 * by leaving strings empty. The strings are then changed from outside, and save() merges them into
 * the stored entry inside the owner's modify() call. The JSON given at construction supplies the
 * key and serves as the fallback entry.
 */
#include "QVEditorModelState.h"

#include "service/ColRowOwner.h"

namespace {

// value() throws on anything that is not an object, so that is tested first. A missing key or a
// value that is not a string gives an empty string.
QString editorModelText(const Json& object, const char* key)
{
    const Json value = object.is_object() ? object.value(key, Json()) : Json();
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The key under which "models" holds the note type. An id of 1700000000000 and one of
// "1700000000000" give the same key; any other type gives "", which save() refuses.
std::string editorModelKey(const Json& model)
{
    const Json id = model.is_object() ? model.value("id", Json()) : Json();
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return std::to_string(id.get<qint64>());
    return {};
}

} // namespace

QVEditorModelState::QVEditorModelState(Json modelMap, ColRowOwner* owner, const Clock* clock, QObject* parent)
    : QObject(parent), m_model(std::move(modelMap)), m_owner(owner), m_clock(clock)
{
    initState();
}

void QVEditorModelState::initState()
{
    name = editorModelText(m_model, "name");
    css = editorModelText(m_model, "css");
    // A missing, non-array or empty "tmpls" leaves first null, and both template texts then come
    // out empty.
    const Json tmpls = m_model.is_object() ? m_model.value("tmpls", Json()) : Json();
    const Json first = tmpls.is_array() && !tmpls.empty() ? tmpls[0] : Json();
    qfmt = editorModelText(first, "qfmt");
    afmt = editorModelText(first, "afmt");
}

Expected<void> QVEditorModelState::save()
{
    if (!m_owner) return Error{1, QStringLiteral("no collection")};
    const std::string key = editorModelKey(m_model);
    if (key.empty()) return Error{1, QStringLiteral("the note type has no id")};
    // The owner's clock is the fallback, so this must follow the null check on m_owner. The clock
    // gives milliseconds and "mod" is stored in whole seconds: 1700000000999 becomes 1700000000.
    const Clock& clock = m_clock ? *m_clock : m_owner->clock();
    auto written = m_owner->modify({QStringLiteral("models")},
                                   [&](ColDocuments& docs) -> Expected<void> {
                                       Json& models = docs.doc(QStringLiteral("models"));
                                       // The stored entry, so that an edit made elsewhere meanwhile stays; the opened
                                       // one when the collection no longer holds it.
                                       Json entry =
                                           models.contains(key) && models[key].is_object() ? models[key] : m_model;
                                       if (!entry.is_object()) return Error{1, QStringLiteral("not a note type")};
                                       entry["name"] = name.toStdString();
                                       entry["css"] = css.toStdString();
                                       // operator[] adds a null member when "tmpls" is missing,
                                       // and the next test turns that into an array. After these
                                       // steps the first element is an object in every case: a
                                       // missing or empty list becomes [{}], and [5, x] becomes
                                       // [{}, x].
                                       Json& tmpls = entry["tmpls"];
                                       if (!tmpls.is_array()) tmpls = Json::array();
                                       if (tmpls.empty() || !tmpls[0].is_object()) {
                                           if (tmpls.empty())
                                               tmpls.push_back(Json::object());
                                           else
                                               tmpls[0] = Json::object();
                                       }
                                       tmpls[0]["qfmt"] = qfmt.toStdString();
                                       tmpls[0]["afmt"] = afmt.toStdString();
                                       // Sync sends a note type whose own mod moved.
                                       entry["mod"] = clock.nowMilliseconds() / 1000;
                                       // tmpls refers into entry, so the move has to come after
                                       // the last write through it. Until here entry was a copy
                                       // and the stored note type was unchanged.
                                       models[key] = std::move(entry);
                                       return {};
                                   },
                                   {.touch = true});
    if (!written) return written.error();
    return {};
}
