#pragma once

#include <QByteArray>

#include <optional>
#include <string>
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

// The text with every change made: an existing member's value replaced, a missing member appended at the
// end of its entry. Nullopt when the text is not an object of objects as expected, an entry is missing,
// a key is written with escapes or a member appears twice; the caller then takes the decoding route.
std::optional<QByteArray> apply(const QByteArray& text, const std::vector<Change>& changes);

} // namespace JsonMemberEdit
