#include "JsonObjectIndex.h"

JsonMembers::JsonMembers(const Json& object)
{
    if (!object.is_object()) return;
    m_byKey.reserve(object.size());
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>())
        m_byKey.emplace(std::string_view(key), &value);
}

const Json* JsonMembers::find(std::string_view key) const
{
    const auto it = m_byKey.find(key);
    return it == m_byKey.end() ? nullptr : it->second;
}

JsonObjectEdit::JsonObjectEdit(Json object)
{
    if (!object.is_object()) return;
    auto& members = object.get_ref<Json::object_t&>();
    m_members.reserve(members.size());
    m_at.reserve(members.size());
    for (auto& [key, value] : members) {
        // A repeated key (which only a document built member by member holds) is one member, as the
        // object's own lookups see it: its first place.
        if (m_at.emplace(key, m_members.size()).second) m_members.push_back({key, std::move(value)});
    }
}

void JsonObjectEdit::set(const std::string& key, Json value)
{
    const auto [it, added] = m_at.emplace(key, m_members.size());
    if (added)
        m_members.push_back({key, std::move(value)});
    else
        m_members[it->second].value = std::move(value);
}

void JsonObjectEdit::erase(const std::string& key)
{
    const auto it = m_at.find(key);
    if (it == m_at.end()) return;
    m_members[it->second].gone = true;
    m_at.erase(it);
}

Json JsonObjectEdit::take()
{
    Json out = Json::object();
    auto& object = out.get_ref<Json::object_t&>();
    object.reserve(m_at.size());
    // Straight into the ordered storage: its own insertion would look each key up again.
    for (Member& member : m_members) {
        if (!member.gone) object.Container::emplace_back(std::move(member.key), std::move(member.value));
    }
    m_members.clear();
    m_at.clear();
    return out;
}
