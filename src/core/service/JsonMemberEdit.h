#pragma once

#include <QByteArray>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Sets members of the entries of a JSON object given as text, without decoding the rest: the bytes
// outside the changed values stay as they are, key order included. For the counters an answer bumps in
// a document of hundreds of entries, where decoding and encoding the whole text would cost far more.
namespace JsonMemberEdit {

struct Change
{
    std::string entry;  // the key of the entry in the top-level object
    std::string member; // the key inside the entry
    std::string value;  // the new value, as JSON text
};

// Where each entry of the top-level object lies in one text. Finding an entry means reading every entry
// before it, so the index is built once per text and moved along by `apply`: an edit then costs the size
// of the entries it touches, not the size of the document.
class EntryIndex
{
public:
    // Nullopt when the text is not an object, ends in anything but space, or holds one key twice. Keys
    // written with escapes are not indexed, so their entries cannot be edited.
    static std::optional<EntryIndex> of(const QByteArray& text);

private:
    friend std::optional<QByteArray> apply(const QByteArray&, EntryIndex&, const std::vector<Change>&);
    struct Range
    {
        qsizetype begin = 0; // the first byte of the entry's value
        qsizetype end = 0;   // one past its last byte
    };
    std::unordered_map<std::string, Range> m_entries;
};

// The text with every change made: an existing member's value replaced, a missing member appended at the
// end of its entry. Nullopt when an entry is missing or not an object, or a member appears twice in its
// entry or in `changes`; the caller then takes the decoding route. On success `index` describes the
// returned text; on failure it is unchanged.
std::optional<QByteArray> apply(const QByteArray& text, EntryIndex& index, const std::vector<Change>& changes);

} // namespace JsonMemberEdit
