#include "MediaUsage.h"

#include "DbService.h"

#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace MediaUsage {
namespace {

// One automaton's table stays below this many cells (64 MiB); more names make more automata.
constexpr qint64 kMaxTableCells = qint64(16) << 20;

constexpr unsigned char foldAscii(unsigned char b)
{
    return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + ('a' - 'A')) : b;
}

QString htmlEscaped(QString text, const char* apostrophe, const char* quote)
{
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    text.replace(QLatin1Char('"'), QLatin1String(quote));
    text.replace(QLatin1Char('\''), QLatin1String(apostrophe));
    return text;
}

} // namespace

QList<QByteArray> spellings(const QString& name)
{
    // Letters, digits and "-._~" are the same in every form: most names need none of the escaping below.
    const bool plain = std::all_of(name.begin(), name.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' ||
               u == u'.' || u == u'_' || u == u'~';
    });
    if (plain) return name.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{name.toLatin1()};
    QList<QByteArray> forms;
    auto add = [&forms](const QByteArray& form) {
        if (!form.isEmpty() && !forms.contains(form)) forms.append(form);
    };
    auto addWithEscapes = [&add](const QString& text) {
        add(text.toUtf8());
        add(htmlEscaped(text, "&#39;", "&quot;").toUtf8());
        add(htmlEscaped(text, "&#x27;", "&#34;").toUtf8());
        add(htmlEscaped(text, "&apos;", "&quot;").toUtf8());
    };
    addWithEscapes(name);
    // Editors encode either every reserved character or only those a path cannot hold.
    add(QUrl::toPercentEncoding(name));
    addWithEscapes(QString::fromLatin1(QUrl::toPercentEncoding(name, "!$&'()*+,;=:@[]~")));
    return forms;
}

// Aho-Corasick over bytes with ASCII letters folded, as a full transition table over the byte classes
// that the spellings use (every other byte leads back to the start).
struct Matcher::Automaton
{
    std::array<uint16_t, 256> classOf{};
    int classes = 1;
    std::vector<uint32_t> next;
    std::vector<int32_t> fail;
    // The nearest node on the failure chain, the node itself included, where a spelling ends.
    std::vector<int32_t> output;
    std::vector<int32_t> endsAt;
    std::vector<std::vector<int>> ends;
    // The bytes that begin a spelling: from the start node, the walk skips every other byte in a plain loop,
    // eight at a time when they are few (each repeated over a word).
    std::array<bool, 256> starts{};
    // The byte pairs that begin a spelling (or a start byte that is a whole spelling, with any byte after
    // it), a bit each: a start byte that English words share with the names mostly fails this test.
    std::array<uint64_t, 65536 / 64> pairs{};
    std::vector<uint64_t> startWords;
    // When the pairs are few (as for names sharing their first letters): each pair's two bytes repeated
    // over a word, so that a word is tested for a whole pair at each of its eight places at once.
    std::vector<std::pair<uint64_t, uint64_t>> pairWords;
    static constexpr size_t kMaxPairWords = 8;

    // 0x80 at each zero byte of `x`, and nowhere else.
    static uint64_t zeroBytes(uint64_t x)
    {
        constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
        return ~(((x & kLow7) + kLow7) | x | kLow7);
    }

    bool beginsSpelling(const unsigned char* byte) const
    {
        const size_t pair = size_t(byte[0]) << 8 | byte[1];
        return (pairs[pair / 64] >> (pair % 64)) & 1;
    }
    static constexpr size_t kMaxStartWords = 4;

    const unsigned char* skipToStart(const unsigned char* byte, const unsigned char* end) const
    {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        constexpr uint64_t kHighs = 0x8080808080808080ULL;
        if (!pairWords.empty()) {
#if defined(__SSE2__)
            // Sixteen places at a time where the processor compares vectors; the words below end the text.
            __m128i ones[kMaxPairWords];
            __m128i twos[kMaxPairWords];
            const size_t count = std::min(pairWords.size(), kMaxPairWords);
            for (size_t i = 0; i < count; ++i) {
                ones[i] = _mm_set1_epi8(char(pairWords[i].first));
                twos[i] = _mm_set1_epi8(char(pairWords[i].second));
            }
            while (end - byte >= 17) {
                const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(byte));
                const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(byte + 1));
                __m128i found = _mm_setzero_si128();
                for (size_t i = 0; i < count; ++i)
                    found = _mm_or_si128(
                        found, _mm_and_si128(_mm_cmpeq_epi8(first, ones[i]), _mm_cmpeq_epi8(second, twos[i])));
                if (const int places = _mm_movemask_epi8(found)) return byte + std::countr_zero(unsigned(places));
                byte += 16;
            }
#endif
            // Nine bytes read: the pair may begin at the word's last byte.
            while (end - byte >= 9) {
                uint64_t first;
                uint64_t second;
                std::memcpy(&first, byte, sizeof first);
                std::memcpy(&second, byte + 1, sizeof second);
                uint64_t found = 0;
                for (const auto& [one, two] : pairWords)
                    found |= zeroBytes(first ^ one) & zeroBytes(second ^ two);
                if (found) return byte + std::countr_zero(found) / 8;
                byte += 8;
            }
        } else if (!startWords.empty()) {
#if defined(__SSE2__)
            __m128i startBytes[kMaxStartWords];
            const size_t count = std::min(startWords.size(), kMaxStartWords);
            for (size_t i = 0; i < count; ++i)
                startBytes[i] = _mm_set1_epi8(char(startWords[i]));
            while (end - byte >= 16) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(byte));
                __m128i found = _mm_setzero_si128();
                for (size_t i = 0; i < count; ++i)
                    found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, startBytes[i]));
                if (const int places = _mm_movemask_epi8(found)) return byte + std::countr_zero(unsigned(places));
                byte += 16;
            }
#endif
            while (end - byte >= 8) {
                uint64_t word;
                std::memcpy(&word, byte, sizeof word);
                uint64_t zeroes = 0;
                // A byte of the word equal to a start byte is a zero byte of their difference.
                for (const uint64_t start : startWords) {
                    const uint64_t x = word ^ start;
                    zeroes |= (x - kOnes) & ~x & kHighs;
                }
                // The lowest flagged byte is a start byte (a false flag only follows a true one).
                if constexpr (std::endian::native == std::endian::little)
                    if (zeroes) return byte + std::countr_zero(zeroes) / 8;
                if (zeroes) break;
                byte += 8;
            }
        }
        while (byte != end && !starts[*byte])
            ++byte;
        return byte;
    }

    void addClasses(const QByteArray& form)
    {
        for (const char c : form) {
            const unsigned char b = foldAscii(static_cast<unsigned char>(c));
            if (classOf[b] == 0) classOf[b] = static_cast<uint16_t>(classes++);
        }
    }

    void build(const std::vector<std::pair<QByteArray, int>>& forms)
    {
        for (int b = 'A'; b <= 'Z'; ++b)
            classOf[b] = classOf[foldAscii(static_cast<unsigned char>(b))];
        auto newNode = [this] {
            next.resize(next.size() + classes, 0);
            endsAt.push_back(-1);
            return uint32_t(endsAt.size() - 1);
        };
        newNode();
        for (const auto& [form, name] : forms) {
            uint32_t node = 0;
            for (const char c : form) {
                const uint16_t cls = classOf[static_cast<unsigned char>(c)];
                uint32_t child = next[size_t(node) * classes + cls];
                if (child == 0) {
                    child = newNode();
                    next[size_t(node) * classes + cls] = child;
                }
                node = child;
            }
            if (endsAt[node] < 0) {
                endsAt[node] = int32_t(ends.size());
                ends.emplace_back();
            }
            ends[endsAt[node]].push_back(name);
        }
        // Before the failure links fill the table, a cell is non-zero only where a spelling goes on.
        std::vector<char> pairClasses(size_t(classes) * size_t(classes), 0);
        for (int first = 1; first < classes; ++first) {
            const uint32_t child = next[size_t(first)];
            if (child == 0) continue;
            for (int second = 1; second < classes; ++second)
                pairClasses[size_t(first) * size_t(classes) + size_t(second)] =
                    endsAt[child] >= 0 || next[size_t(child) * classes + second] != 0;
            // A whole spelling of one byte: any byte may follow it, even one of no class.
            if (endsAt[child] >= 0) pairClasses[size_t(first) * size_t(classes)] = 1;
        }
        for (size_t pair = 0; pair < 65536; ++pair)
            if (pairClasses[size_t(classOf[pair >> 8]) * size_t(classes) + classOf[pair & 0xff]])
                pairs[pair / 64] |= uint64_t(1) << (pair % 64);
        for (int b = 0; b < 256; ++b) {
            starts[size_t(b)] = classOf[size_t(b)] != 0 && next[classOf[size_t(b)]] != 0;
            if (starts[size_t(b)]) startWords.push_back(0x0101010101010101ULL * uint64_t(b));
        }
        if (startWords.size() > kMaxStartWords) startWords.clear();
        if constexpr (std::endian::native == std::endian::little) {
            for (int first = 0; first < 256 && pairWords.size() <= kMaxPairWords; ++first) {
                if (!starts[size_t(first)]) continue;
                for (int second = 0; second < 256 && pairWords.size() <= kMaxPairWords; ++second) {
                    const unsigned char pair[2] = {static_cast<unsigned char>(first),
                                                   static_cast<unsigned char>(second)};
                    if (beginsSpelling(pair))
                        pairWords.emplace_back(0x0101010101010101ULL * uint64_t(first),
                                               0x0101010101010101ULL * uint64_t(second));
                }
            }
            if (pairWords.size() > kMaxPairWords) pairWords.clear();
        }
        fail.assign(endsAt.size(), 0);
        output.assign(endsAt.size(), -1);
        std::deque<uint32_t> queue;
        for (int c = 1; c < classes; ++c) {
            if (const uint32_t child = next[c]) {
                output[child] = endsAt[child] >= 0 ? int32_t(child) : -1;
                queue.push_back(child);
            }
        }
        while (!queue.empty()) {
            const uint32_t node = queue.front();
            queue.pop_front();
            for (int c = 1; c < classes; ++c) {
                uint32_t& slot = next[size_t(node) * classes + c];
                const uint32_t viaFail = next[size_t(fail[node]) * classes + c];
                if (slot == 0) {
                    slot = viaFail;
                    continue;
                }
                fail[slot] = int32_t(viaFail);
                output[slot] = endsAt[slot] >= 0 ? int32_t(slot) : output[viaFail];
                queue.push_back(slot);
            }
        }
        // The walk reads one cell per byte: each cell holds the target's row offset, its top bit set
        // when a spelling ends there.
        for (uint32_t& cell : next)
            cell = cell * uint32_t(classes) | (output[cell] >= 0 ? kEndsHere : 0u);
    }

    static constexpr uint32_t kEndsHere = 0x80000000u;
};

Matcher::Matcher(const QStringList& names) : m_names(names), m_found(size_t(names.size()), 0)
{
    m_remaining = names.size();
    std::vector<std::pair<QByteArray, int>> group;
    auto automaton = std::make_unique<Automaton>();
    qint64 bytes = 1;
    auto finish = [&] {
        if (group.empty()) return;
        automaton->build(group);
        m_automata.push_back(std::move(automaton));
        automaton = std::make_unique<Automaton>();
        group.clear();
        bytes = 1;
    };
    for (int i = 0; i < names.size(); ++i) {
        const QList<QByteArray> forms = spellings(names[i]);
        if (forms.isEmpty()) {
            // No name, nothing a text can hold: never counted as used.
            m_found[size_t(i)] = 0;
            continue;
        }
        qint64 added = 0;
        for (const QByteArray& form : forms)
            added += form.size();
        if (!group.empty() && (bytes + added) * (automaton->classes + 64) > kMaxTableCells) finish();
        for (const QByteArray& form : forms) {
            automaton->addClasses(form);
            group.emplace_back(form, i);
        }
        bytes += added;
    }
    finish();
}

Matcher::~Matcher() = default;

void Matcher::mark(int name)
{
    if (m_found[size_t(name)]) return;
    m_found[size_t(name)] = 1;
    --m_remaining;
}

void Matcher::scan(QByteArrayView utf8)
{
    for (const auto& automaton : m_automata) {
        if (m_remaining == 0) return;
        const Automaton& a = *automaton;
        const uint32_t* next = a.next.data();
        const uint16_t* classOf = a.classOf.data();
        const auto* byte = reinterpret_cast<const unsigned char*>(utf8.data());
        const unsigned char* const end = byte + utf8.size();
        uint32_t row = 0;
        while (byte != end) {
            if (row == 0) {
                byte = a.skipToStart(byte, end);
                if (byte == end) break;
                // From the start, a byte that cannot go on from this one leads back there: go on after it.
                if (end - byte >= 2 && !a.beginsSpelling(byte)) {
                    ++byte;
                    continue;
                }
            }
            const uint32_t cell = next[row + classOf[*byte++]];
            row = cell & ~Automaton::kEndsHere;
            if (!(cell & Automaton::kEndsHere)) continue;
            for (int32_t hit = a.output[row / uint32_t(a.classes)]; hit >= 0; hit = a.output[size_t(a.fail[hit])]) {
                for (const int name : a.ends[size_t(a.endsAt[hit])])
                    mark(name);
            }
        }
    }
}

QSet<QString> Matcher::found() const
{
    QSet<QString> names;
    for (qsizetype i = 0; i < m_names.size(); ++i)
        if (m_found[size_t(i)]) names.insert(m_names[i]);
    return names;
}

namespace {

// Steps `sql` and hands each row's text columns, as stored (UTF-8), to `onRow`: the texts are read
// where SQLite keeps them, without a copy per row.
Expected<void> eachRowTexts(DbService& db, const char* sql, const std::function<void(QByteArrayView)>& onText,
                            const std::function<void()>& onRowEnd)
{
    sqlite3* handle = db.database();
    if (!handle) return Error{1, QStringLiteral("the collection is not open")};
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK)
        return Error{1, QString::fromUtf8(sqlite3_errmsg(handle))};
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int column = 0, columns = sqlite3_column_count(statement); column < columns; ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            if (text) onText(QByteArrayView(text, sqlite3_column_bytes(statement, column)));
        }
        onRowEnd();
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return Error{1, QString::fromUtf8(sqlite3_errmsg(handle))};
    return success();
}

} // namespace

Expected<QSet<QString>> usedNames(DbService& db, const QStringList& names, const Progress& progress)
{
    Matcher matcher(names);
    // Counting the rows walks every page of the notes: only a caller that shows the progress pays for it.
    qint64 total = 1;
    if (progress) {
        for (const QString& table : {QStringLiteral("notes"), QStringLiteral("remarks")}) {
            auto rows = db.count(table);
            if (!rows) return rows.error();
            total += *rows;
        }
    }
    qint64 read = 0;
    int reported = -1;
    const auto onText = [&matcher](QByteArrayView text) {
        if (!matcher.allFound()) matcher.scan(text);
    };
    const auto onRowEnd = [&] {
        if (!progress) return;
        ++read;
        const int percent = int(read * 100 / total);
        if (percent != reported) {
            reported = percent;
            progress(double(qMin(read, total)) / double(total));
        }
    };
    for (const char* sql :
         {"SELECT models FROM col", "SELECT flds FROM notes", "SELECT marks, voices, data FROM remarks"})
        if (auto stepped = eachRowTexts(db, sql, onText, onRowEnd); !stepped) return stepped.error();
    return matcher.found();
}

} // namespace MediaUsage
