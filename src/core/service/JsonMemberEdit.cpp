/*
 * Changes values inside JSON text by byte offset. `EntryIndex::of` walks the top level once and
 * records where each entry's value lies; `apply` jumps to the entries it needs, lets `editEntry`
 * collect replacements as offsets into the old text, splices them in one pass and then shifts the
 * index. The index must describe exactly the text passed with it. The scanner only finds where
 * values end and does not validate them, so the text is expected to be JSON already.
 */
#include "JsonMemberEdit.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

namespace JsonMemberEdit {

namespace {

// A cursor over the bytes of a `QByteArray` it does not own; the array must outlive it and stay
// unmodified. After a false result `pos` may have moved, so callers give up instead of trying
// something else from there.
class Scanner
{
public:
    explicit Scanner(const QByteArray& text) : m_data(text.constData()), m_size(text.size()) {}

    qsizetype pos = 0;

    void skipSpace()
    {
        while (pos < m_size &&
               (m_data[pos] == ' ' || m_data[pos] == '\n' || m_data[pos] == '\r' || m_data[pos] == '\t'))
            ++pos;
    }
    bool take(char c)
    {
        skipSpace();
        if (pos >= m_size || m_data[pos] != c) return false;
        ++pos;
        return true;
    }
    // Leaves the character in place but does move `pos` over white space, so after a true result
    // `pos` is the offset of that character. `editEntry` relies on this to find the closing brace.
    bool peek(char c)
    {
        skipSpace();
        return pos < m_size && m_data[pos] == c;
    }
    // A string at pos; `raw` gets the bytes between the quotes and `escaped` whether any escape was there.
    // Strings hold most of the text, so the closing quote is found with memchr.
    bool string(std::string_view& raw, bool& escaped)
    {
        skipSpace();
        if (pos >= m_size || m_data[pos] != '"') return false;
        const char* start = m_data + pos + 1;
        const char* end = m_data + m_size;
        for (const char* from = start;;) {
            const auto* quote = static_cast<const char*>(std::memchr(from, '"', size_t(end - from)));
            if (!quote) return false;
            // An odd run of backslashes means the quote itself is escaped; after an even run, as
            // in a string ending in \\", it closes the string. The count stops at `start`, so it
            // never reaches back over the opening quote.
            qsizetype backslashes = 0;
            while (quote - backslashes - 1 >= start && quote[-backslashes - 1] == '\\')
                ++backslashes;
            if (backslashes % 2 == 0) {
                raw = std::string_view(start, size_t(quote - start));
                escaped = std::memchr(start, '\\', size_t(quote - start)) != nullptr;
                pos = quote + 1 - m_data;
                return true;
            }
            from = quote + 1;
        }
    }
    // Skips one value of any kind.
    bool value()
    {
        skipSpace();
        if (pos >= m_size) return false;
        const char c = m_data[pos];
        if (c == '"') {
            std::string_view raw;
            bool escaped = false;
            return string(raw, escaped);
        }
        if (c == '{' || c == '[') {
            // Both bracket kinds share one counter and are not matched against each other. Strings
            // are skipped whole, so a bracket inside one does not count.
            int depth = 0;
            while (pos < m_size) {
                const char d = m_data[pos];
                if (d == '"') {
                    std::string_view raw;
                    bool escaped = false;
                    if (!string(raw, escaped)) return false;
                    // `string` has already moved past the closing quote; the increment below would
                    // skip a byte.
                    continue;
                }
                if (d == '{' || d == '[') ++depth;
                if (d == '}' || d == ']') {
                    if (--depth == 0) {
                        ++pos;
                        return true;
                    }
                }
                ++pos;
            }
            return false;
        }
        // A number, true, false or null runs up to the next delimiter. `strchr` also matches the
        // terminating zero, so a zero byte ends it too. An empty run, as in "a":, is a failure.
        const qsizetype start = pos;
        while (pos < m_size && !std::strchr(",}] \n\r\t", m_data[pos]))
            ++pos;
        return pos > start;
    }

private:
    const char* m_data;
    qsizetype m_size;
};

// `at` and `length` refer to the text before any edit. A length of 0 inserts without removing
// anything.
struct Edit
{
    qsizetype at;
    qsizetype length;
    std::string text;
};

// The members of one entry: the edits for `changes` (those of this entry, in order).
bool editEntry(Scanner& in, const std::vector<const Change*>& changes, std::vector<Edit>& edits)
{
    if (!in.take('{')) return false;
    std::map<std::string_view, std::pair<qsizetype, qsizetype>> found; // member -> value range
    bool empty = true;
    if (!in.peek('}')) {
        do {
            std::string_view key;
            bool escaped = false;
            if (!in.string(key, escaped) || !in.take(':')) return false;
            in.skipSpace();
            const qsizetype start = in.pos;
            if (!in.value()) return false;
            empty = false;
            for (const Change* change : changes) {
                if (escaped || key != change->member) continue;
                // `apply` has ruled out repeated members in `changes`, so a failed `emplace` means
                // the text holds the member twice, and it would be unclear which one counts.
                if (!found.emplace(key, std::make_pair(start, in.pos - start)).second) return false;
            }
        } while (in.take(','));
    }
    if (!in.peek('}')) return false;
    const qsizetype close = in.pos;
    ++in.pos;
    std::string appended;
    for (const Change* change : changes) {
        const auto it = found.find(change->member);
        if (it != found.end()) {
            edits.push_back({it->second.first, it->second.second, change->value});
            continue;
        }
        // The comma is left out only for the first member of an empty entry: {} with a and b
        // becomes {"a":1,"b":2}, while {"x":0} with a becomes {"x":0,"a":1}. Name and value go in
        // verbatim, so the name must need no escaping and the value must be valid JSON.
        if (!empty || !appended.empty()) appended += ',';
        appended += '"' + change->member + "\":" + change->value;
        found.emplace(change->member, std::make_pair(qsizetype(-1), qsizetype(0))); // a second change to it
    }
    // All new members of an entry form one edit. Separate ones would share an offset, and
    // `std::sort` does not keep the order of equal elements.
    if (!appended.empty()) edits.push_back({close, 0, std::move(appended)});
    return true;
}

} // namespace

std::optional<EntryIndex> EntryIndex::of(const QByteArray& text)
{
    EntryIndex index;
    Scanner in(text);
    if (!in.take('{')) return std::nullopt;
    if (!in.peek('}')) {
        do {
            std::string_view key;
            bool escaped = false;
            if (!in.string(key, escaped) || !in.take(':')) return std::nullopt;
            in.skipSpace();
            const qsizetype begin = in.pos;
            if (!in.value()) return std::nullopt;
            if (escaped) continue;
            // `value` stops right after the value without taking trailing space, so the end
            // recorded here is the position `editEntry` must reach again later.
            if (!index.m_entries.emplace(std::string(key), Range{begin, in.pos}).second) return std::nullopt;
        } while (in.take(','));
    }
    if (!in.take('}')) return std::nullopt;
    in.skipSpace();
    if (in.pos != text.size()) return std::nullopt;
    return index;
}

std::optional<QByteArray> apply(const QByteArray& text, EntryIndex& index, const std::vector<Change>& changes)
{
    std::map<std::string_view, std::vector<const Change*>> byEntry;
    for (const Change& change : changes)
        byEntry[change.entry].push_back(&change);
    // A repeated change of one member would edit the same bytes twice.
    for (const auto& [entry, list] : byEntry) {
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size(); ++j)
                if (list[i]->member == list[j]->member) return std::nullopt;
    }

    Scanner in(text);
    std::vector<Edit> edits;
    for (const auto& [entry, list] : byEntry) {
        const auto found = index.m_entries.find(std::string(entry));
        if (found == index.m_entries.end()) return std::nullopt;
        in.pos = found->second.begin;
        // Ending anywhere but at the recorded end means the index and the text disagree. The index
        // has not been touched yet, so returning here leaves it as it was.
        if (!editEntry(in, list, edits) || in.pos != found->second.end) return std::nullopt;
    }

    // `byEntry` is ordered by key, not by place in the text, while the splice below copies forward
    // only and needs rising offsets.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });
    QByteArray out;
    // The 64 bytes per edit are only a reserve against regrowth; longer values still fit, as
    // `append` enlarges the array.
    out.reserve(text.size() + 64 * qsizetype(edits.size()));
    qsizetype copied = 0;
    for (const Edit& edit : edits) {
        out.append(text.constData() + copied, edit.at - copied);
        out.append(edit.text.data(), qsizetype(edit.text.size()));
        copied = edit.at + edit.length;
    }
    out.append(text.constData() + copied, text.size() - copied);

    // Every offset moves by the growth of the edits before it; an edit inside an entry moves only its end.
    // A counter keeps its width on most answers, and then no offset moves.
    if (std::all_of(edits.begin(), edits.end(),
                    [](const Edit& edit) { return qsizetype(edit.text.size()) == edit.length; }))
        return out;
    // In {"1":{"n":9}} the entry spans 5 to 12. Setting n to 10 is an edit at 10 that grows the
    // text by one, so the start stays 5 and the end becomes 13. Members inserted at the closing
    // brace lie before the end as well, so they move it too.
    auto moved = [&edits](qsizetype offset) {
        qsizetype shift = 0;
        for (const Edit& edit : edits) {
            if (edit.at >= offset) break;
            shift += qsizetype(edit.text.size()) - edit.length;
        }
        return offset + shift;
    };
    for (auto& [key, range] : index.m_entries)
        range = {moved(range.begin), moved(range.end)};
    return out;
}

} // namespace JsonMemberEdit
