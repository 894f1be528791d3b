/*
 * Turns one scratch file into a PullReply in a single parse. read() checks the file's size and
 * nesting, gives each table's PulledRows its width, then lets the JSON parser drive ReplyEvents,
 * which tracks its place in the document with a stack of frames. Events outside the rows arrays go
 * to the builder of the root document; values inside them are checked and appended to their
 * table's PulledRows. The first failed check stops the parse and its error becomes the result. On
 * success the root's "data" member is moved into the reply.
 */
#include "PullReply.h"

#include "common/JsonBuilder.h"

#include <QFile>

#include <limits>
#include <optional>

namespace {

// One reply, at most; a larger file is not one the session fetched.
constexpr qint64 kMaxReplyFileBytes = 1LL << 30;

Error badReply(const QString& what)
{
    return Error{1, QStringLiteral("the pull's %1").arg(what)};
}

// Hands every event to a document builder, except those of the rows arrays, whose values go straight
// into their table's PulledRows. The builder is the project's own: the library's looks every key up in
// the ordered object it fills, so that a document of many entries took quadratic time. A repeated key
// keeps its last value in its first place, as the library's did.
class ReplyEvents
{
public:
    // The rows are held by reference and filled in place, so they must outlive the parse and
    // already have their widths.
    ReplyEvents(Json& root, PullReply::Shape shape, std::array<PulledRows, 4>& rows)
        : m_builder(root, std::numeric_limits<int64_t>::max(), kJsonMaxDepth, JsonBuilder::Repeats::KeepLast),
          m_shape(shape), m_tables(rows)
    {
    }

    const std::optional<Error>& error() const { return m_error; }

    bool null()
    {
        return m_rows ? add(PulledRows::Kind::Null, [&] { m_rows->addNull(); }) : m_builder.null();
    }
    bool boolean(bool value) { return m_rows ? fail(m_inRow ? notScalar() : notARow()) : m_builder.boolean(value); }
    bool number_integer(Json::number_integer_t value)
    {
        return m_rows ? add(PulledRows::Kind::Integer, [&] { m_rows->addInteger(value); })
                      : m_builder.number_integer(value);
    }
    // The parser reports integers without a minus sign here, so ordinary ids arrive this way.
    // 9223372036854775807 is stored as an integer, while 9223372036854775808 becomes a real
    // number, which add() refuses in the id column.
    bool number_unsigned(Json::number_unsigned_t value)
    {
        if (!m_rows) return m_builder.number_unsigned(value);
        // As a binding would take it: beyond the 64-bit integers, a real number.
        if (value > Json::number_unsigned_t(std::numeric_limits<qint64>::max()))
            return add(PulledRows::Kind::Real, [&] { m_rows->addReal(double(value)); });
        return add(PulledRows::Kind::Integer, [&] { m_rows->addInteger(qint64(value)); });
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text)
    {
        return m_rows ? add(PulledRows::Kind::Real, [&] { m_rows->addReal(value); })
                      : m_builder.number_float(value, text);
    }
    bool string(Json::string_t& value)
    {
        return m_rows ? add(PulledRows::Kind::Text, [&] { m_rows->addText(value); }) : m_builder.string(value);
    }
    bool binary(Json::binary_t& value) { return m_rows ? fail(notScalar()) : m_builder.binary(value); }
    bool start_object(std::size_t size)
    {
        if (m_rows) return fail(m_inRow ? notScalar() : notARow());
        m_frames.push_back({true, {}});
        return m_builder.start_object(size);
    }
    bool key(Json::string_t& value)
    {
        // The frame remembers only its latest key, the one that names the value coming next;
        // rowsTable() relies on that.
        m_frames.back().key = value;
        return m_builder.key(value);
    }
    bool end_object()
    {
        m_frames.pop_back();
        return m_builder.end_object();
    }
    bool start_array(std::size_t size)
    {
        if (m_rows) {
            if (m_inRow) return fail(notScalar());
            m_inRow = true;
            m_column = 0;
            return true;
        }
        // The rows array gets no frame, so m_frames still describes the object around it when
        // end_array() closes it. Clearing makes a repeated array for the same table replace the
        // earlier rows instead of adding to them.
        if (const auto table = rowsTable()) {
            m_table = *table;
            m_rows = &m_tables[size_t(*table)];
            m_rows->clear();
            return true;
        }
        m_frames.push_back({false, {}});
        return m_builder.start_array(size);
    }
    bool end_array()
    {
        if (m_rows && m_inRow) {
            // add() stops a row that is too long; one that is too short shows only here. For a
            // width of 3, [7, 1] ends with m_column at 2 and is refused.
            if (m_column != m_rows->width()) return fail(notARow());
            m_inRow = false;
            return true;
        }
        if (m_rows) {
            // The builder has already received the key and needs a value for it, so null goes
            // where the array was.
            m_rows = nullptr;
            return m_builder.null();
        }
        m_frames.pop_back();
        return m_builder.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&)
    {
        return fail(badReply(QStringLiteral("reply is not a JSON object")));
    }

private:
    struct Frame
    {
        bool object;
        std::string key;
    };

    // The table whose rows an array opened now holds, if it is one of the rows arrays.
    std::optional<SyncRows::Table> rowsTable() const
    {
        // The open frames are the root, data and, in a first reply, the table's object, so their
        // keys read "data", the table's name, "replace"; a note page has no middle frame.
        const size_t depth = m_shape == PullReply::Shape::First ? 3 : 2;
        if (m_frames.size() != depth || m_frames.front().key != "data" || m_frames.back().key != "replace")
            return std::nullopt;
        for (const Frame& frame : m_frames)
            if (!frame.object) return std::nullopt;
        if (m_shape == PullReply::Shape::NotePage) return SyncRows::Table::Notes;
        for (SyncRows::Table table : SyncRows::kTables)
            if (m_frames[1].key == SyncRows::name(table)) return table;
        return std::nullopt;
    }

    template <class Add> bool add(PulledRows::Kind kind, Add&& addValue)
    {
        if (!m_inRow || m_column == m_rows->width()) return fail(notARow());
        if (m_column == 0 && kind != PulledRows::Kind::Integer)
            return fail(badReply(member() + QStringLiteral(" holds a row whose id is not an integer")));
        addValue();
        ++m_column;
        return true;
    }

    QString member() const
    {
        return m_shape == PullReply::Shape::NotePage
                   ? QStringLiteral("note page")
                   : QString::fromLatin1(SyncRows::name(m_table)) + QStringLiteral(".replace");
    }
    Error notARow() const
    {
        return badReply(member() +
                        QStringLiteral(" holds a row that is not an array of %1 values").arg(m_rows->width()));
    }
    Error notScalar() const
    {
        return badReply(member() + QStringLiteral(" holds a value that is not a number, text or null"));
    }
    bool fail(Error error)
    {
        // Returning false makes the parser stop; the first error is the one kept.
        if (!m_error) m_error = std::move(error);
        return false;
    }

    JsonBuilder m_builder;
    PullReply::Shape m_shape;
    std::array<PulledRows, 4>& m_tables;
    std::vector<Frame> m_frames;
    SyncRows::Table m_table = SyncRows::Table::Cards;
    PulledRows* m_rows = nullptr; // inside a rows array
    // While m_rows is set, false means between two rows, where only a row may open or the rows
    // array may close.
    bool m_inRow = false;
    size_t m_column = 0;
    std::optional<Error> m_error;
};

} // namespace

Expected<PullReply> PullReply::read(const QString& path, Shape shape)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return badReply(QStringLiteral("file %1 cannot be read").arg(path));
    if (file.size() > kMaxReplyFileBytes) return badReply(QStringLiteral("reply is over its size cap"));
    const QByteArray bytes = file.readAll();
    file.close();
    const std::string_view text(bytes.constData(), size_t(bytes.size()));
    if (!jsonTextWithinDepth(text)) return badReply(QStringLiteral("reply is not a JSON object"));

    PullReply reply;
    for (SyncRows::Table table : SyncRows::kTables)
        reply.m_rows[size_t(table)] = PulledRows(SyncRows::columns(table).size());
    Json root;
    ReplyEvents events(root, shape, reply.m_rows);
    if (!Json::sax_parse(text.begin(), text.end(), &events)) {
        // No error is recorded when the builder itself refused an event, so the general message
        // covers that case.
        if (events.error()) return *events.error();
        return badReply(QStringLiteral("reply is not a JSON object"));
    }
    if (!root.is_object()) return badReply(QStringLiteral("reply is not a JSON object"));
    auto it = root.find("data");
    // Only the presence of "data" is required; its type is not checked here, so data() may also be
    // null or a scalar.
    if (it == root.end()) return badReply(QStringLiteral("reply has no data"));
    reply.m_data = std::move(*it);
    return reply;
}
