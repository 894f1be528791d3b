/*
 * Reads a sync upload's JSON as a stream of parser events, so that a large change set is written
 * to the stage row by row and never held as one document. readUpload takes the outer body apart;
 * stage then parses the change set's text through Stager. Stager keeps a stack of frames that says
 * where the parser stands, and each event is judged by the innermost one. While m_builder is set,
 * events go to it instead, to build one small value whole. The stage is committed in finish, after
 * the last event.
 */
#include "ChangeSetReader.h"

#include "ServiceReply.h"
#include "ServiceStore.h"
#include "SyncStaging.h"
#include "SyncTables.h"
#include "common/JsonBuilder.h"

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <vector>

using SyncTables::RowTable;

namespace ChangeSetReader {
namespace {

const char* kBadData = "同步数据格式错误：data";

// Where the parser stands, innermost last.
struct Frame
{
    // For {"notes":{"replace":[[1]]}} the stack grows Top, Part, Rows, Row. Ids is the list under
    // "delete", Entries the object under a document kind's "replace", and Skip anything passed
    // over unread.
    enum Type { Top, Part, Rows, Row, Ids, Entries, Skip } type;
    const RowTable* table = nullptr; // a row part's table
    const char* kind = nullptr;      // a document part's kind, and its replace's
    std::string member;              // for refusals: "cards.replace" ...
    std::set<std::string> keys;      // the members read so far: a repeated one is refused
    std::string key;                 // the key whose value comes next
};

// The parser's events, turned into checked writes to the stage.
class Stager
{
public:
    Stager(const std::string& folder, bool staged, const char* notFit, ServiceLog& log)
        : m_folder(folder), m_staged(staged), m_notFit(notFit), m_log(log)
    {
    }

    bool null()
    {
        // Scalars in a built value count 16 bytes each towards its cap, whatever their type. The
        // other scalar events follow the same split between builder and frame.
        if (m_builder) return toBuilder(16, [](Builder& b) { return b.null(); });
        return scalar(Json());
    }
    bool boolean(bool value)
    {
        if (m_builder) return toBuilder(16, [value](Builder& b) { return b.boolean(value); });
        return scalar(Json(value));
    }
    bool number_integer(Json::number_integer_t value)
    {
        if (m_builder) return toBuilder(16, [value](Builder& b) { return b.number_integer(value); });
        return scalar(Json(value));
    }
    bool number_unsigned(Json::number_unsigned_t value)
    {
        // Stored as a signed 64-bit integer, 18446744073709551615 would become -1.
        if (value > Json::number_unsigned_t(std::numeric_limits<int64_t>::max())) outOfRange();
        if (m_builder) return toBuilder(16, [value](Builder& b) { return b.number_unsigned(value); });
        return scalar(Json(value));
    }
    bool number_float(Json::number_float_t value, const std::string& text)
    {
        // The parser reads an integer past 64 bits as a floating-point number: the integer is lost.
        if (text.find_first_of(".eE") == std::string::npos) outOfRange();
        if (m_builder) return toBuilder(16, [&](Builder& b) { return b.number_float(value, text); });
        return scalar(Json(value));
    }
    bool string(std::string& value)
    {
        // A string of 1000 bytes counts as 1048 towards the cap.
        if (m_builder) return toBuilder(48 + int64_t(value.size()), [&](Builder& b) { return b.string(value); });
        return scalar(Json(std::move(value)));
    }
    bool binary(Json::binary_t&) { refuse(400, kBadData); }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(true); }
    bool end_array() { return close(false); }
    bool key(std::string& name);
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { refuse(400, kBadData); }

    Kind finish()
    {
        // No stage means that no object or array was ever opened; a frame left over means that one
        // was not closed.
        if (!m_stage || !m_frames.empty()) refuse(400, kBadData);
        m_stage->commit();
        return m_kind;
    }

private:
    using Builder = JsonBuilder;
    template <class Event> bool toBuilder(int64_t bytes, Event event)
    {
        countBuilt(bytes);
        // The builder refuses only a repeated member (the depth was measured before the parse).
        if (!event(*m_builder)) SyncStaging::badMember(m_buildMember);
        // Depth is back at zero when the outermost object or array has closed. For {"a":1} the 1
        // arrives at depth 1, and the closing brace brings it to 0 and hands the value on.
        if (m_buildDepth == 0) built();
        return true;
    }
    [[noreturn]] void outOfRange()
    {
        if (m_builder) SyncStaging::badMember(m_buildMember);
        if (m_frames.empty()) refuse(400, kBadData);
        SyncStaging::badMember(m_frames.back().member);
    }
    bool scalar(Json value);
    bool open(bool object);
    bool close(bool object);
    void begin(bool object);
    void valueOfTop(bool opens, bool object, const Json* value);
    void valueOfPart(bool opens, bool object, const Json* value);
    void push(Frame::Type type, std::string member, const RowTable* table = nullptr, const char* kind = nullptr)
    {
        Frame frame{type};
        frame.member = std::move(member);
        frame.table = table;
        frame.kind = kind;
        // Growing the vector may move the frames, so a Frame reference taken before a push must
        // not be used after it.
        m_frames.push_back(std::move(frame));
    }
    // A value built whole (col, one entry of a kind's replace): its events go to the builder.
    void build(std::string member, const char* kind)
    {
        // Sets up an empty value but opens nothing: the caller must follow with open(object),
        // which passes the opening event that led here on to the new builder.
        m_built = Json();
        m_builder = std::make_unique<Builder>(m_built);
        m_buildDepth = 0;
        m_builtBytes = 0;
        m_buildMember = std::move(member);
        m_buildKind = kind;
    }
    void countBuilt(int64_t bytes)
    {
        // Counted before the builder sees the event, so a value over the cap is refused before it
        // grows further.
        m_builtBytes += bytes;
        if (m_builtBytes > kMaxBuiltBytes) SyncStaging::badMember(m_buildMember);
    }
    void built();
    Statement& insertOf(const RowTable& table);
    void writeRow();

    std::string m_folder;
    bool m_staged;
    const char* m_notFit;
    ServiceLog& m_log;
    Kind m_kind = Kind::ChangeSet;
    // Declared before the statements and the document writer that use its database: members are
    // destroyed in reverse order, so those go first.
    std::unique_ptr<SyncStaging::StageFile> m_stage;
    std::vector<Frame> m_frames;
    // The values of the row being read, written when its array closes.
    std::vector<Json> m_row;
    std::vector<std::pair<const RowTable*, std::unique_ptr<Statement>>> m_inserts;
    std::unique_ptr<Statement> m_deleted;
    std::unique_ptr<Statement> m_docDeleted;
    std::unique_ptr<SyncStaging::DocumentWriter> m_documents;

    std::unique_ptr<Builder> m_builder;
    Json m_built;
    int m_buildDepth = 0;
    int64_t m_builtBytes = 0;
    std::string m_buildMember;
    // Tells built() where the value goes: null for col, otherwise the kind of the document entry.
    const char* m_buildKind = nullptr;
};

const char* documentKind(const std::string& name)
{
    for (const char* kind : SyncTables::kDocuments) {
        // Returns the list's own pointer and not the name's text, since frames keep it after the
        // name is gone.
        if (name == kind) return kind;
    }
    return nullptr;
}

const RowTable* rowTableNamed(const std::string& name)
{
    for (const RowTable& table : SyncTables::rowTables()) {
        // The address serves as the table's identity: insertOf finds its statement by comparing
        // pointers.
        if (name == table.name) return &table;
    }
    return nullptr;
}

// Whether a member's value is read (the others are skipped).
bool readMember(const Frame& frame, const std::string& name)
{
    if (frame.type == Frame::Top) return name == "col" || documentKind(name) || rowTableNamed(name);
    if (frame.type == Frame::Part) return name == "replace" || name == "delete";
    return false;
}

bool isInteger(const Json& value)
{
    // True for signed and unsigned integers, false for 1.0. Unsigned values above the signed
    // 64-bit range were refused on arrival, so reading one as int64_t loses nothing.
    return value.is_number_integer();
}

void Stager::begin(bool object)
{
    // An object starts a new stage and an array adds notes to an existing one. An object is
    // therefore refused when a stage is there, and an array when none is.
    if (object == m_staged) refuse(400, m_notFit);
    // The stage must be created before it is opened below; a note page opens the one made earlier.
    if (object) SyncStaging::createStage(m_folder);
    m_stage = std::make_unique<SyncStaging::StageFile>(m_folder);
    m_kind = object ? Kind::ChangeSet : Kind::NotePage;
    if (object) {
        push(Frame::Top, "data");
    } else {
        // A page is a bare list of rows, so it starts where "replace" inside "notes" would stand
        // and shares the rest of the path.
        push(Frame::Rows, "notes", &SyncTables::rowTable("notes"));
    }
}

bool Stager::key(std::string& name)
{
    if (m_builder) {
        // Names count too, at 64 bytes plus their length, so an object of many tiny members still
        // reaches the cap.
        countBuilt(64 + int64_t(name.size()));
        if (!m_builder->key(name)) SyncStaging::badMember(m_buildMember);
        return true;
    }
    Frame& frame = m_frames.back();
    if (frame.type == Frame::Skip) return true;
    // An entry's key is checked here; a repeated one is found as it is written, so that no list of keys grows
    // with the document.
    if (frame.type == Frame::Entries && !SyncStaging::documentKey(name)) SyncStaging::badMember(frame.member);
    // A repeated member would count twice here where a document keeps only its last value. Members of no
    // table are skipped unread and not kept, so that a body of many of them costs no memory.
    if (readMember(frame, name) && !frame.keys.insert(name).second) SyncStaging::badMember(frame.member);
    frame.key = std::move(name);
    return true;
}

bool Stager::scalar(Json value)
{
    // A text that is a single value, such as 5, arrives with no frame open.
    if (m_frames.empty()) refuse(400, kBadData);
    Frame& frame = m_frames.back();
    switch (frame.type) {
    case Frame::Top:
        valueOfTop(false, false, &value);
        break;
    case Frame::Part:
        valueOfPart(false, false, &value);
        break;
    case Frame::Rows:
    case Frame::Entries:
        // badMember does not return, so this case cannot run into the next.
        SyncStaging::badMember(frame.member);
    case Frame::Row:
        // Checked as the values arrive: a row of millions of values is refused at its first surplus one.
        if (!SyncStaging::scalar(value) || m_row.size() >= frame.table->columns.size())
            SyncStaging::badMember(frame.member);
        m_row.push_back(std::move(value));
        break;
    case Frame::Ids:
        if (!isInteger(value)) SyncStaging::badMember(frame.member);
        if (frame.kind) {
            // Document ids are kept as text and row ids as integers: a 12 in the list becomes '12'
            // in docdel but 12 in deleted.
            m_docDeleted->bind(1, frame.kind).bind(2, std::to_string(value.get<int64_t>())).run();
        } else {
            m_deleted->bind(1, frame.table->name).bind(2, value.get<int64_t>()).run();
        }
        break;
    case Frame::Skip:
        break;
    }
    return true;
}

bool Stager::open(bool object)
{
    if (m_builder) {
        countBuilt(64);
        ++m_buildDepth;
        // The size -1 is the JSON library's mark for a length not known in advance, as is usual
        // when parsing text.
        return object ? m_builder->start_object(std::size_t(-1)) : m_builder->start_array(std::size_t(-1));
    }
    // The first opening event picks the kind of upload and pushes the first frame itself.
    if (!m_stage) {
        begin(object);
        return true;
    }
    if (m_frames.empty()) refuse(400, kBadData);
    Frame& frame = m_frames.back();
    switch (frame.type) {
    case Frame::Top:
        valueOfTop(true, object, nullptr);
        break;
    case Frame::Part:
        valueOfPart(true, object, nullptr);
        break;
    case Frame::Rows:
        if (object) SyncStaging::badMember(frame.member);
        m_row.clear();
        push(Frame::Row, frame.member, frame.table);
        break;
    case Frame::Entries:
        // Each entry is built on its own, within the cap, and written once whole.
        if (!object) SyncStaging::badMember(frame.member);
        build(frame.member, frame.kind);
        // Replays the brace just read; with the builder now set, this call takes the branch at the
        // top.
        open(object);
        break;
    // Rows and id lists hold plain values, so anything nested in them is refused.
    case Frame::Row:
    case Frame::Ids:
        SyncStaging::badMember(frame.member);
    case Frame::Skip:
        // Each level skipped gets a frame of its own, so that its closing event pops that one and
        // not the frame around it.
        push(Frame::Skip, {});
        break;
    }
    return true;
}

bool Stager::close(bool object)
{
    if (m_builder) {
        // Lowered before the event is passed on, because toBuilder takes depth zero as the sign
        // that the value is complete. Closing adds no bytes; they were counted at the opening.
        --m_buildDepth;
        return toBuilder(0, [object](Builder& b) { return object ? b.end_object() : b.end_array(); });
    }
    if (m_frames.empty()) refuse(400, kBadData);
    // The row is written before its frame is popped, as writeRow takes the table and the member's
    // name from it.
    if (m_frames.back().type == Frame::Row) writeRow();
    if (m_frames.back().type == Frame::Entries) m_documents.reset();
    m_frames.pop_back();
    return true;
}

void Stager::valueOfTop(bool opens, bool object, const Json* value)
{
    // Handles one member of the change set's object. When opens is true the value is just starting
    // and the pointer is null; otherwise it points to a scalar. The name is copied because the
    // pushes below may move the frame.
    const std::string name = m_frames.back().key;
    if (name == "col") {
        if (!opens) {
            // A null col counts as absent, and so does a null part further down; other scalars in
            // their place are refused.
            if (!value->is_null()) SyncStaging::badMember("col");
            return;
        }
        build("col", nullptr);
        open(object);
        return;
    }
    const char* kind = documentKind(name);
    const RowTable* table = kind ? nullptr : rowTableNamed(name);
    if (!kind && !table) {
        // A member of no table is ignored, whatever it holds.
        if (opens) push(Frame::Skip, {});
        return;
    }
    if (!opens && value->is_null()) return;
    // A part must be an object: "notes":[] is refused, while "notes":{} passes and changes
    // nothing.
    if (!opens || !object) SyncStaging::badMember(name);
    push(Frame::Part, name, table, kind);
}

void Stager::valueOfPart(bool opens, bool object, const Json* value)
{
    const Frame& part = m_frames.back();
    const std::string member = part.member + "." + part.key;
    // The two sorts of part differ in "replace": a document kind takes an object of entries by
    // key, a row table an array of rows. "delete" is an array of ids for both.
    if (part.key == "replace" && part.kind) {
        if (!opens) {
            if (!value->is_null()) SyncStaging::badMember(member);
            return;
        }
        if (!object) SyncStaging::badMember(member);
        m_documents = std::make_unique<SyncStaging::DocumentWriter>(m_stage->db(), part.kind);
        push(Frame::Entries, member, nullptr, part.kind);
        return;
    }
    if (part.key != "replace" && part.key != "delete") {
        if (opens) push(Frame::Skip, {});
        return;
    }
    if (!opens && value->is_null()) return;
    if (!opens || object) SyncStaging::badMember(member);
    if (part.key == "replace") {
        push(Frame::Rows, member, part.table);
        return;
    }
    // Prepared at the first delete list and kept for later ones, since the kind is a bound
    // parameter. The row tables' statement below works the same way.
    if (part.kind && !m_docDeleted) {
        m_docDeleted =
            std::make_unique<Statement>(m_stage->db(), "INSERT OR IGNORE INTO docdel(kind, id) VALUES(?, ?)");
    }
    if (part.table && !m_deleted) {
        m_deleted = std::make_unique<Statement>(m_stage->db(), "INSERT OR IGNORE INTO deleted(tbl, id) VALUES(?, ?)");
    }
    push(Frame::Ids, member, part.table, part.kind);
}

void Stager::built()
{
    // The builder goes first: it writes into m_built, and while it is set the following events
    // would still be sent to it.
    m_builder.reset();
    Json value = std::move(m_built);
    m_built = Json();
    if (m_buildKind) {
        const Frame& entries = m_frames.back();
        // The entry's key is still in the frame, because names inside the entry went to the
        // builder. A false result refuses the upload, as with a key that comes twice.
        if (!m_documents->add(entries.key, value)) SyncStaging::badMember(entries.member);
    } else {
        SyncStaging::stageCol(m_stage->db(), value, m_log);
    }
}

Statement& Stager::insertOf(const RowTable& table)
{
    // One insert is prepared for each table met and reused for its rows. The statements sit behind
    // pointers, so a returned reference survives the vector's growth.
    for (auto& [known, statement] : m_inserts) {
        if (known == &table) return *statement;
    }
    m_inserts.emplace_back(&table,
                           std::make_unique<Statement>(m_stage->db(), SyncStaging::rowInsertSql(table).c_str()));
    return *m_inserts.back().second;
}

void Stager::writeRow()
{
    const Frame& frame = m_frames.back();
    const RowTable& table = *frame.table;
    // Surplus values were refused as they came, so the length test catches short rows. It also
    // comes before the look at m_row[0], which an empty row does not have.
    if (m_row.size() != table.columns.size() || !isInteger(m_row[0])) SyncStaging::badMember(frame.member);
    Statement& insert = insertOf(table);
    for (size_t i = 0; i < m_row.size(); ++i)
        SyncStaging::bindScalar(insert, int(i) + 1, m_row[i]);
    insert.run();
    m_row.clear();
}

// The flat object of an upload's body: members of one value each. Only the members the route reads are
// kept (a repeated one refuses the body); the others are skipped, so that neither their number nor their
// size costs more than reading past them.
class UploadReader
{
public:
    // A false from any event stops the parser, and readUpload then returns nothing.
    explicit UploadReader(Upload& upload) : m_upload(upload) {}

    bool null() { return put(Json()); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return put(Json(value)); }
    bool string(std::string& value)
    {
        // Depth 1 is the inside of the single outer object; a bare string as the whole body stops
        // here.
        if (m_depth != 1) return false;
        // The change set's text is the lexer's own buffer, taken over whole.
        if (m_key == Member::Data) {
            m_upload.data = std::move(value);
            return true;
        }
        return put(Json(std::move(value)));
    }
    bool binary(Json::binary_t&) { return false; }
    // A second object would make the depth 2 and ends the parse; arrays are refused outright. The
    // body therefore stays flat.
    bool start_object(std::size_t) { return ++m_depth == 1; }
    bool end_object() { return --m_depth == 0; }
    bool start_array(std::size_t) { return false; }
    bool end_array() { return false; }
    bool key(std::string& name)
    {
        m_key = name == "data"          ? Member::Data
                : name == "user_id"     ? Member::UserId
                : name == "session_key" ? Member::SessionKey
                                        : Member::Other;
        if (m_key == Member::Other) return true;
        // One bit for each member kept: data 1, user_id 2, session_key 4. A second "data" finds
        // bit 1 already set and stops the parse.
        const auto bit = 1u << unsigned(m_key);
        if (m_seen & bit) return false;
        m_seen |= bit;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    enum class Member { Data, UserId, SessionKey, Other };

    bool put(Json value)
    {
        if (m_depth != 1) return false;
        if (m_key == Member::UserId) m_upload.fields["user_id"] = std::move(value);
        if (m_key == Member::SessionKey) m_upload.fields["session_key"] = std::move(value);
        // Members of other names end here and are dropped, and so is a "data" that is not a
        // string, which leaves m_upload.data untouched.
        return true;
    }

    Upload& m_upload;
    int m_depth = 0;
    Member m_key = Member::Other;
    unsigned m_seen = 0;
};

} // namespace

// Returns nothing for a malformed body instead of refusing, so the answer is the caller's choice.
// An empty object succeeds with no member set, so the caller must check for those it needs.
std::optional<Upload> readUpload(std::string_view text)
{
    Upload upload;
    UploadReader reader(upload);
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) return std::nullopt;
    return upload;
}

Kind stage(std::string_view text, const std::string& folder, bool staged, const char* notFit, ServiceLog& log)
{
    // Measured before the parse because the builder does not check depth itself, and skipped
    // levels each add a frame.
    if (!jsonTextWithinDepth(text)) refuse(400, kBadData);
    Stager stager(folder, staged, notFit, log);
    if (!Json::sax_parse(text.begin(), text.end(), &stager)) refuse(400, kBadData);
    return stager.finish();
}

} // namespace ChangeSetReader
