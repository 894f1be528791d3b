// The stream filters a content stream may pass through, decoded a chunk at a time so that no stage holds
// more than a chunk and a stage past its cap stops the whole chain at once.

#include "PdfObjects.h"

#include <zlib.h>

#include <cmath>
#include <functional>
#include <memory>

namespace PdfObjects {

namespace {

// Flate fills a buffer of this size per round, LZW and the predictor hand on once they hold this
// much, and decode feeds four times as much at a time.
constexpr qsizetype kFilterChunk = 64 * 1024;
// No writer chains more; a longer chain is refused rather than followed.
constexpr size_t kMaxFilters = 8;

using Emit = std::function<bool(QByteArrayView)>;

// One filter of a chain. A chunk may end anywhere, in the middle of a code, a digit pair or a row,
// so a stage keeps what it has begun in its members until the next feed.
class Stage
{
public:
    // decode holds its stages as pointers to this base, and Flate's destructor has to run to
    // release zlib's state.
    virtual ~Stage() = default;
    // False stops the chain: a damaged stream or a later stage that wants no more.
    virtual bool feed(QByteArrayView in, const Emit& out) = 0;
};

// Inflates one buffer at a time and hands it on before making the next, so a later stage or the
// cap can stop a stream that expands hugely after at most one buffer more.
class Flate : public Stage
{
public:
    ~Flate() override
    {
        // Only a stream that inflateInit2 has set up is ended.
        if (m_started) inflateEnd(&m_stream);
    }
    bool feed(QByteArrayView in, const Emit& out) override
    {
        // An empty chunk changes nothing, and above all must not settle the question of the header
        // below. After the end more input is refused.
        if (m_ended || in.isEmpty()) return !m_ended;
        if (!m_started) {
            // Some writers leave out zlib's header; a reader takes the raw data then.
            const auto* head = reinterpret_cast<const unsigned char*>(in.data());
            // A zlib header has 8 (deflate) in the low four bits of its first byte, and its two
            // bytes read as one big-endian number divide by 31: 0x78 0x9C is 30876, which is 31 *
            // 996.
            const bool wrapped = in.size() >= 2 && (head[0] & 0x0f) == 8 && ((head[0] << 8) | head[1]) % 31 == 0;
            // 15 is the largest window with zlib's header and check sum expected; the negative
            // value is the same window for raw deflate data.
            if (inflateInit2(&m_stream, wrapped ? 15 : -15) != Z_OK) return false;
            m_started = true;
        }
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        m_stream.avail_in = uInt(in.size());
        m_buffer.resize(kFilterChunk);
        do {
            m_stream.next_out = reinterpret_cast<Bytef*>(m_buffer.data());
            m_stream.avail_out = uInt(m_buffer.size());
            const int status = inflate(&m_stream, Z_NO_FLUSH);
            const qsizetype made = m_buffer.size() - qsizetype(m_stream.avail_out);
            if (made > 0 && !out(QByteArrayView(m_buffer.constData(), made))) return false;
            // The regular end and damaged data stop the chain alike. What was made before the
            // damage has been handed on already, so it still counts.
            if (status == Z_STREAM_END || (status != Z_OK && status != Z_BUF_ERROR)) {
                m_ended = true;
                return false;
            }
            // Nothing made and no progress possible means that inflate wants more input; the next
            // feed carries on from the same state.
            if (status == Z_BUF_ERROR && made == 0) break;
        } while (m_stream.avail_in > 0 || m_stream.avail_out == 0);
        return true;
    }

private:
    z_stream m_stream{};
    QByteArray m_buffer;
    bool m_started = false;
    bool m_ended = false;
};

// Joins two hex digits to a byte, the first as the high half: "41" gives 4 * 16 + 1 = 65. The
// first digit waits in m_half, also across chunks.
class AsciiHex : public Stage
{
public:
    bool feed(QByteArrayView in, const Emit& out) override
    {
        QByteArray made;
        for (char c : in) {
            if (c == '>') break;
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            // White space and other characters that are no digits are passed over without breaking
            // up a pair.
            if (digit < 0) continue;
            if (m_half < 0) {
                m_half = digit;
            } else {
                made.append(char(m_half * 16 + digit));
                m_half = -1;
            }
        }
        return made.isEmpty() || out(made);
    }

private:
    // -1 when no digit waits, as 0 is a digit itself.
    int m_half = -1;
};

// Reads five characters as digits of base 85, the highest first, and writes the number as four
// big-endian bytes: "9jqo^" is 24, 73, 80, 78, 61, which makes 0x4D616E20, the text "Man ".
class Ascii85 : public Stage
{
public:
    bool feed(QByteArrayView in, const Emit& out) override
    {
        QByteArray made;
        for (char c : in) {
            if (c == '~') break;
            // The short form of four zero bytes counts only between groups. Inside a group 'z'
            // lies beyond 'u' and is skipped by the next test.
            if (c == 'z' && m_count == 0) {
                made.append(4, '\0');
                continue;
            }
            if (c < '!' || c > 'u') continue;
            // Unsigned, so five digits worth more than 32 bits wrap round instead of overflowing.
            m_group = m_group * 85 + quint32(c - '!');
            if (++m_count == 5) {
                for (int shift = 24; shift >= 0; shift -= 8)
                    made.append(char((m_group >> shift) & 0xff));
                m_group = 0;
                m_count = 0;
            }
        }
        return made.isEmpty() || out(made);
    }

private:
    quint32 m_group = 0;
    int m_count = 0;
};

// A length byte says what follows: 2 copies the next three bytes, 254 repeats the next byte 257 -
// 254 = 3 times. At most one of m_literal and m_repeat is above zero; when both are zero the next
// byte is a length.
class RunLength : public Stage
{
public:
    bool feed(QByteArrayView in, const Emit& out) override
    {
        QByteArray made;
        for (char byte : in) {
            const auto c = quint8(byte);
            // Pending data comes before the length tests, since a copied or repeated byte may have
            // any value, 128 included.
            if (m_literal > 0) {
                made.append(char(c));
                --m_literal;
            } else if (m_repeat > 0) {
                made.append(m_repeat, char(c));
                m_repeat = 0;
            } else if (c < 128) {
                m_literal = c + 1;
            } else if (c > 128) {
                m_repeat = 257 - c;
            } else {
                break;
            }
        }
        return made.isEmpty() || out(made);
    }

private:
    int m_literal = 0;
    int m_repeat = 0;
};

// LZW with the early change PDF writers use: codes of 9 to 12 bits, 256 clears the table, 257 ends.
class Lzw : public Stage
{
public:
    // Gathers bits from the high end, takes codes of the current width and writes each code's
    // string. Bits, table and previous code live on between chunks, so a code may straddle two of
    // them.
    bool feed(QByteArrayView in, const Emit& out) override
    {
        if (m_ended) return false;
        // The first call sets the table up, so a stream need not begin with a clear code.
        if (m_table.empty()) clear();
        QByteArray made;
        for (char byte : in) {
            // Fewer bits than one code (at most 11) are left over from the byte before, so 19 bits
            // are the most ever needed; older ones may fall off the top.
            m_bits = (m_bits << 8) | quint8(byte);
            m_count += 8;
            while (m_count >= m_width) {
                // With the bytes 0x80 0x0B and a width of 9, the top nine of 16 bits give 256, and
                // seven bits stay for the next code.
                const int code = int((m_bits >> (m_count - m_width)) & ((1u << m_width) - 1));
                m_count -= m_width;
                if (code == 256) {
                    clear();
                    continue;
                }
                const int size = int(m_table.size());
                // Ends at the end code, at a code beyond the next free entry, or at one that needs
                // a previous string when there is none. The strings already decoded are handed on
                // first.
                if (code == 257 || code > size || (code == size && m_previous < 0)) {
                    m_ended = true;
                    if (!made.isEmpty()) out(made);
                    return false;
                }
                // The code's string, or (a code not yet in the table) the previous string and its first byte.
                const int known = code < size ? code : m_previous;
                const qsizetype start = made.size();
                made.resize(start + m_table[known].length);
                // The prefix chain runs from the last byte to the first, so the string is filled
                // in backwards; an entry's length is the place of its byte.
                for (int at = known; at >= 0; at = m_table[at].prefix)
                    made[start + m_table[at].length - 1] = char(m_table[at].byte);
                const quint8 first = quint8(made[start]);
                // After "A" (65) as the first code, code 258 is not in the table of 258 entries
                // yet: it stands for "A" and its own first byte, so "AA".
                if (code == size) made.append(char(first));
                // The new entry is the previous string with this one's first byte. The first code
                // after a clear adds none, and the table stops at 4096 entries, all that 12 bits
                // can name.
                if (m_previous >= 0 && size < 4096)
                    m_table.push_back({m_previous, first, m_table[m_previous].length + 1});
                m_previous = code;
                // The early change: at 511 entries the next code already has 10 bits, one entry
                // before 9 bits run out.
                if (int(m_table.size()) + 1 >= (1 << m_width) && m_width < 12) ++m_width;
            }
            if (made.size() >= kFilterChunk) {
                if (!out(made)) return false;
                made.clear();
            }
        }
        return made.isEmpty() || out(made);
    }

private:
    // A string as its last byte and the entry it extends, -1 for a single byte. The stored length
    // lets feed make room before it walks the chain.
    struct Entry
    {
        int prefix;
        quint8 byte;
        int length;
    };
    // Resets table, width and previous code but not the pending bits: the next code follows
    // directly, nine bits wide.
    void clear()
    {
        m_table.clear();
        for (int i = 0; i < 256; ++i)
            m_table.push_back({-1, quint8(i), 1});
        m_table.push_back({-1, 0, 1}); // 256 and 257 stand for no string
        m_table.push_back({-1, 0, 1});
        m_width = 9;
        m_previous = -1;
    }

    std::vector<Entry> m_table;
    quint32 m_bits = 0;
    int m_count = 0;
    int m_width = 9;
    int m_previous = -1;
    bool m_ended = false;
};

// The row predictors that may follow Flate or LZW: PNG's, a filter byte before each row, and TIFF's
// (read for 8-bit samples). Without them the rows read as other bytes than the reader's.
class Predictor : public Stage
{
public:
    // From 10 on the rows are PNG's and each row's first byte picks the filter, so the exact
    // number does not matter. rowBytes leaves out that first byte.
    Predictor(int predictor, qsizetype rowBytes, int pixelBytes)
        : m_png(predictor >= 10), m_rowBytes(rowBytes), m_pixelBytes(pixelBytes)
    {
    }
    bool feed(QByteArrayView in, const Emit& out) override
    {
        const qsizetype whole = m_rowBytes + (m_png ? 1 : 0);
        QByteArray made;
        for (qsizetype at = 0; at < in.size();) {
            // A full row is cleared at once, so the space left is above zero and each round moves
            // on.
            const qsizetype take = std::min(in.size() - at, whole - m_row.size());
            m_row.append(in.data() + at, take);
            at += take;
            if (m_row.size() < whole) break;
            made += m_png ? pngRow() : tiffRow();
            m_row.clear();
            if (made.size() >= kFilterChunk) {
                if (!out(made)) return false;
                made.clear();
            }
        }
        return made.isEmpty() || out(made);
    }

private:
    // Restores one row in place from left to right, since "left" must be a byte already restored.
    // The result is kept as the row above for the next call.
    QByteArray pngRow()
    {
        // The first row has nothing above it and reads zeros there.
        if (m_previous.size() != m_rowBytes) m_previous = QByteArray(m_rowBytes, '\0');
        const int kind = quint8(m_row[0]);
        auto* row = reinterpret_cast<quint8*>(m_row.data() + 1);
        const auto* up = reinterpret_cast<const quint8*>(m_previous.constData());
        for (qsizetype i = 0; i < m_rowBytes; ++i) {
            const int left = i >= m_pixelBytes ? row[i - m_pixelBytes] : 0;
            const int above = up[i];
            const int corner = i >= m_pixelBytes ? up[i - m_pixelBytes] : 0;
            int add = 0;
            if (kind == 1) add = left;
            if (kind == 2) add = above;
            if (kind == 3) add = (left + above) / 2;
            if (kind == 4) {
                // The Paeth filter takes the neighbour nearest to left + above - corner; ties go
                // to left, then above. With 10, 20 and 15 the estimate is 15 and the distances are
                // 5, 5 and 0, so the corner is added.
                const int p = left + above - corner;
                const int pa = std::abs(p - left), pb = std::abs(p - above), pc = std::abs(p - corner);
                add = pa <= pb && pa <= pc ? left : (pb <= pc ? above : corner);
            }
            row[i] = quint8(row[i] + add);
        }
        m_previous = m_row.mid(1);
        return m_previous;
    }
    // Each sample is stored as the difference to the same sample of the pixel before, within its
    // row alone: with three bytes a pixel, 10 20 30 1 1 1 becomes 10 20 30 11 21 31.
    QByteArray tiffRow()
    {
        auto* row = reinterpret_cast<quint8*>(m_row.data());
        for (qsizetype i = m_pixelBytes; i < m_rowBytes; ++i)
            row[i] = quint8(row[i] + row[i - m_pixelBytes]);
        return m_row;
    }

    bool m_png;
    qsizetype m_rowBytes;
    int m_pixelBytes;
    QByteArray m_row;
    QByteArray m_previous;
};

// Takes the full names and the short ones of inline pictures. Null means a filter that is not
// decoded here, at which decode ends its chain.
std::unique_ptr<Stage> stageFor(const QByteArray& name)
{
    if (name == "FlateDecode" || name == "Fl") return std::make_unique<Flate>();
    if (name == "ASCIIHexDecode" || name == "AHx") return std::make_unique<AsciiHex>();
    if (name == "ASCII85Decode" || name == "A85") return std::make_unique<Ascii85>();
    if (name == "RunLengthDecode" || name == "RL") return std::make_unique<RunLength>();
    if (name == "LZWDecode" || name == "LZW") return std::make_unique<Lzw>();
    return nullptr;
}

} // namespace

// Builds the chain from the stream's dictionary, then pushes the data through it piece by piece.
// When a filter is not known, the sink gets the bytes as they stand before that filter, and
// `whole` is false.
Decoded File::decode(const Object& stream, qint64 cap, const Sink& sink) const
{
    Decoded decoded;
    std::vector<std::unique_ptr<Stage>> stages;
    const Value* filter = resolve(stream.value.get("Filter"));
    // Inline pictures use the short keys, here and for the parameters below.
    if (!filter) filter = resolve(stream.value.get("F"));
    std::vector<const Value*> names;
    if (filter && filter->kind == Value::Kind::Name) names.push_back(filter);
    if (filter && filter->kind == Value::Kind::Array)
        for (const Value& item : filter->items)
            names.push_back(resolve(&item));
    if (names.size() > kMaxFilters) {
        decoded.pastCap = true;
        return decoded;
    }
    const Value* parameters = resolve(stream.value.get("DecodeParms"));
    if (!parameters) parameters = resolve(stream.value.get("DP"));
    for (size_t i = 0; i < names.size(); ++i) {
        const Value* name = names[i];
        std::unique_ptr<Stage> stage = name && name->kind == Value::Kind::Name ? stageFor(name->text) : nullptr;
        if (!stage) {
            // An image codec, or a filter not read here: the stages before it are still checked.
            decoded.whole = false;
            break;
        }
        stages.push_back(std::move(stage));
        // An array holds the parameters filter by filter, in the same order; a single dictionary
        // serves each filter.
        const Value* own = parameters && parameters->kind == Value::Kind::Array
                               ? (i < parameters->items.size() ? resolve(&parameters->items[i]) : nullptr)
                               : parameters;
        const auto number = [&](const char* key, double fallback) {
            const Value* value = own && own->kind == Value::Kind::Dict ? resolve(own->get(key)) : nullptr;
            return value && value->kind == Value::Kind::Number ? value->number : fallback;
        };
        const double predictor = number("Predictor", 1);
        if (predictor >= 2 && (name->text.startsWith("Fl") || name->text.startsWith("LZW"))) {
            const double colors = number("Colors", 1), bits = number("BitsPerComponent", 8);
            const double columns = number("Columns", 1);
            // Three colours of 8 bits in 100 columns make 300 bytes; one colour of 1 bit in 10
            // columns rounds up to 2. Worked out as doubles, so huge values cannot overflow before
            // they are compared with the cap.
            const double rowBytes = std::ceil(colors * bits * columns / 8);
            if (colors < 1 || bits < 1 || columns < 1 || rowBytes > double(cap)) {
                // A row longer than anything the page may hold.
                decoded.pastCap = rowBytes > double(cap);
                decoded.whole = false;
                return decoded;
            }
            // The limit of 100 keeps the conversion to int in range. Pixels smaller than a byte
            // count as one byte, as "left" is then the byte before.
            stages.push_back(std::make_unique<Predictor>(int(std::min(predictor, 100.0)), qsizetype(rowBytes),
                                                         std::max(1, int(std::ceil(colors * bits / 8)))));
        }
    }
    // made[0] counts the encoded input and made[i] the output of the i-th stage, so each stage is
    // held to the cap by itself.
    std::vector<qint64> made(stages.size() + 1, 0);
    // Stage i hands its output to stage i + 1; the last one's goes to the sink.
    std::function<bool(size_t, QByteArrayView)> pass = [&](size_t index, QByteArrayView chunk) -> bool {
        made[index] += chunk.size();
        // The encoded bytes are the file's own; only what a filter makes counts.
        if (index > 0 && made[index] > cap) {
            decoded.pastCap = true;
            return false;
        }
        if (index == stages.size()) {
            decoded.bytes += chunk.size();
            return sink(chunk);
        }
        return stages[index]->feed(chunk, [&, index](QByteArrayView out) { return pass(index + 1, out); });
    };
    // The loop ends early at the end of the filter's data, at damage, at the cap or when the sink
    // refuses; only the cap sets pastCap.
    for (qsizetype at = 0; at < stream.stream.size(); at += kFilterChunk * 4) {
        const QByteArrayView chunk = stream.stream.sliced(at, std::min(kFilterChunk * 4, stream.stream.size() - at));
        if (!pass(0, chunk)) break;
    }
    return decoded;
}

} // namespace PdfObjects
