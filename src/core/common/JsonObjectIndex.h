#pragma once

#include "Json.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// An ordered object finds a member by walking its members, so that looking up, setting or removing n keys
// of an object of n members costs n². Where many keys are handled, these go through a hash index of the
// keys instead, and the members keep their order.

// The members of an object by key (the first of a repeated key, as the object's own find); valid while
// the object stays unchanged. A value that is no object has no members.
class JsonMembers
{
public:
    explicit JsonMembers(const Json& object);

    const Json* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

private:
    std::unordered_map<std::string_view, const Json*> m_byKey;
};

// An object changed member by member and rebuilt once: a key set again keeps its place and takes the new
// value, a new key goes last, a removed key leaves (and comes back last if set again), as the object's
// own operator[] and erase would leave it.
class JsonObjectEdit
{
public:
    // Starts from the members of `object` (none when it is no object).
    explicit JsonObjectEdit(Json object = Json::object());

    void set(const std::string& key, Json value);
    void erase(const std::string& key);
    bool contains(const std::string& key) const { return m_at.count(key) != 0; }
    // The object as changed; the edit is empty afterwards.
    Json take();

private:
    struct Member
    {
        std::string key;
        Json value;
        bool gone = false;
    };
    std::vector<Member> m_members;
    // The place of each member present.
    std::unordered_map<std::string, size_t> m_at;
};
