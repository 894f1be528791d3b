/*
 * Builds flashcard packages for tests: a Collection in memory becomes a SQLite file, the file's
 * bytes become a named entry beside the media, and the entries become a zip archive.
 * writeSamplePackage runs the whole chain, from sampleCollection and sampleMedia through
 * packageEntries and collectionBytes to writeArchive, and the steps can also be used alone. A
 * Collection can leave out tables or columns or carry raw text in place of JSON, which gives
 * damaged packages on purpose; patchDeclaredSize alters an archive that is already written.
 * Database and archive errors travel back as Expected values, and the sample data depends on the
 * options alone.
 */
#include "PackageWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <zip.h>
#include <zstd.h>

#include <memory>

namespace PackageWriter {
namespace {

// Maps each table to its column definitions. The first word of a definition is the column's name,
// and leftOutColumns is matched against it. A column added to col, notes or cards as "not null"
// also needs a value in the INSERT of writeRows. The revlog and graves tables are created but get
// no rows here.
const QMap<QString, QStringList> kColumns{
    {"col",
     {"id integer primary key", "crt integer not null", "mod integer not null", "scm integer not null",
      "ver integer not null", "dty integer not null", "usn integer not null", "ls integer not null",
      "conf text not null", "models text not null", "decks text not null", "dconf text not null",
      "tags text not null"}},
    {"notes",
     {"id integer primary key", "guid text not null", "mid integer not null", "mod integer not null",
      "usn integer not null", "tags text not null", "flds text not null", "sfld integer not null",
      "csum integer not null", "flags integer not null", "data text not null"}},
    {"cards",
     {"id integer primary key", "nid integer not null", "did integer not null", "ord integer not null",
      "mod integer not null", "usn integer not null", "type integer not null", "queue integer not null",
      "due integer not null", "ivl integer not null", "factor integer not null", "reps integer not null",
      "lapses integer not null", "left integer not null", "odue integer not null", "odid integer not null",
      "flags integer not null", "data text not null"}},
    {"revlog",
     {"id integer primary key", "cid integer not null", "usn integer not null", "ease integer not null",
      "ivl integer not null", "lastIvl integer not null", "factor integer not null", "time integer not null",
      "type integer not null"}},
    {"graves", {"usn integer not null", "oid integer not null", "type integer not null"}},
};

// Makes an SQL identifier of any text by doubling the quotes inside it: a"b becomes "a""b". The
// copy is needed because replace() changes the string in place.
QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Closes the connection on every way out, also after a failed open, where SQLite may still have
// made a handle. Statements must be finalized earlier, or sqlite3_close refuses; those in
// writeRows are locals and so are gone by then.
struct Db
{
    sqlite3* handle = nullptr;
    ~Db() { sqlite3_close(handle); }
    // Runs one or more statements separated by semicolons. The message is allocated by SQLite, so
    // it is copied into the Error before it is freed.
    Expected<void> exec(const QString& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            Error error{1, QString::fromUtf8(message ? message : "sqlite error") + QStringLiteral(": ") + sql};
            sqlite3_free(message);
            return error;
        }
        return success();
    }
};

// Finalizing a null handle does nothing, so a statement that failed to prepare needs no special
// care.
struct Statement
{
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// SQLITE_TRANSIENT makes SQLite copy the text, since the bytes die when this function returns. A
// null QString is bound as empty text and not as NULL, which the "not null" columns need. Indexes
// start at 1.
void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    sqlite3_bind_text(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

// Raw text given for a column wins over the JSON and is stored as it is, even if it does not
// parse.
QString document(const Collection& collection, const QString& column, const Json& json)
{
    return collection.rawDocuments.contains(column) ? collection.rawDocuments.value(column)
                                                    : QString::fromStdString(json.dump());
}

// Fills the tables that collectionBytes has just created, inside its transaction. Notes and cards
// are skipped as soon as one of their columns is left out, because the INSERT names them all and
// would fail. A column missing from col is not skipped in this way: the statement then fails to
// prepare and the error is returned.
Expected<void> writeRows(Db& db, const Collection& c)
{
    if (c.withColRow && !c.leftOutTables.contains("col")) {
        Statement st;
        // The second value is bound once and used for both mod and scm. It is crt turned from
        // seconds into milliseconds: 1700000000 becomes 1700000000000.
        sqlite3_prepare_v2(db.handle,
                           "INSERT INTO col (id, crt, mod, scm, ver, dty, usn, ls, conf, models, decks, dconf, tags) "
                           "VALUES (1, ?1, ?2, ?2, 11, 0, 0, 0, '{}', ?3, ?4, ?5, '{}')",
                           -1, &st.handle, nullptr);
        if (!st.handle) return Error{1, QString::fromUtf8(sqlite3_errmsg(db.handle))};
        sqlite3_bind_int64(st.handle, 1, c.crt);
        sqlite3_bind_int64(st.handle, 2, c.crt * 1000);
        bindText(st.handle, 3, document(c, "models", c.models));
        bindText(st.handle, 4, document(c, "decks", c.decks));
        bindText(st.handle, 5, document(c, "dconf", c.dconf));
        if (sqlite3_step(st.handle) != SQLITE_DONE) return Error{1, QString::fromUtf8(sqlite3_errmsg(db.handle))};
    }
    if (!c.leftOutTables.contains("notes") && !c.leftOutColumns.contains("notes")) {
        Statement st;
        sqlite3_prepare_v2(db.handle,
                           "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                           "VALUES (?1, ?2, ?3, ?4, -1, ?5, ?6, ?7, 0, 0, '')",
                           -1, &st.handle, nullptr);
        if (!st.handle) return Error{1, QString::fromUtf8(sqlite3_errmsg(db.handle))};
        for (const NoteRow& n : c.notes) {
            // A statement that has been stepped must be reset before new values can be bound. Old
            // bindings survive a reset, but all seven are replaced here.
            sqlite3_reset(st.handle);
            sqlite3_bind_int64(st.handle, 1, n.id);
            bindText(st.handle, 2, n.guid);
            sqlite3_bind_int64(st.handle, 3, n.mid);
            sqlite3_bind_int64(st.handle, 4, n.mod);
            bindText(st.handle, 5, n.tags);
            // Fields are stored in one column with 0x1f between them, and the first is repeated as
            // the sort field. A note without fields gets empty text in both.
            bindText(st.handle, 6, n.fields.join(QChar(0x1f)));
            bindText(st.handle, 7, n.fields.value(0));
            if (sqlite3_step(st.handle) != SQLITE_DONE) return Error{1, QString::fromUtf8(sqlite3_errmsg(db.handle))};
        }
    }
    if (!c.leftOutTables.contains("cards") && !c.leftOutColumns.contains("cards")) {
        Statement st;
        sqlite3_prepare_v2(db.handle,
                           "INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
                           "lapses, left, odue, odid, flags, data) VALUES (?1, ?2, ?3, ?4, ?5, -1, ?6, ?7, ?8, ?9, "
                           "?10, ?11, ?12, ?13, ?14, ?15, 0, '')",
                           -1, &st.handle, nullptr);
        if (!st.handle) return Error{1, QString::fromUtf8(sqlite3_errmsg(db.handle))};
        for (const CardRow& r : c.cards) {
            sqlite3_reset(st.handle);
            // The order must follow ?1 to ?15 of the INSERT above. usn, flags and data are missing
            // because they are constants in the SQL.
            const qint64 values[] = {r.id,  r.nid,    r.did,  r.ord,    r.mod,  r.type, r.queue, r.due,
                                     r.ivl, r.factor, r.reps, r.lapses, r.left, r.odue, r.odid};
            for (int i = 0; i < 15; ++i)
                sqlite3_bind_int64(st.handle, i + 1, values[i]);
            if (sqlite3_step(st.handle) != SQLITE_DONE) return Error{1, QString::fromUtf8(sqlite3_errmsg(db.handle))};
        }
    }
    return success();
}

// Repeats a short text with the index in it and cuts it to the exact size. For index 1 and size 20
// the text "media file 1 " has 13 bytes, so two copies make 26 and 6 are cut off. A size of 0
// gives no bytes.
QByteArray mediaBytes(int index, qint64 size)
{
    QByteArray bytes = QStringLiteral("media file %1 ").arg(index).toUtf8();
    QByteArray out;
    out.reserve(size);
    while (out.size() < size)
        out.append(bytes);
    out.truncate(size);
    return out;
}

} // namespace

// SQLite needs a real file here, so the collection is written into a temporary folder, read back
// whole and removed with the folder.
Expected<QByteArray> collectionBytes(const Collection& collection)
{
    QTemporaryDir dir;
    if (!dir.isValid()) return Error{1, dir.errorString()};
    const QString path = dir.filePath(QStringLiteral("collection"));
    {
        // The inner scope closes the database before the file is read below, so that its content
        // is complete on disk.
        Db db;
        if (sqlite3_open(path.toUtf8().constData(), &db.handle) != SQLITE_OK)
            return Error{1, QStringLiteral("cannot create %1").arg(path)};
        // With the DELETE journal the finished database is one file, with no write-ahead log
        // beside it that the read would miss. The mode is set before BEGIN because it cannot be
        // changed inside a transaction.
        auto ok = db.exec(QStringLiteral("PRAGMA journal_mode = DELETE; BEGIN"));
        for (auto it = kColumns.cbegin(); ok && it != kColumns.cend(); ++it) {
            if (collection.leftOutTables.contains(it.key())) continue;
            QStringList columns;
            // Compares the name alone: "mid integer not null" is checked as "mid".
            for (const QString& column : it.value())
                if (!collection.leftOutColumns.value(it.key()).contains(column.section(QLatin1Char(' '), 0, 0)))
                    columns.append(column);
            // The extra column's name is free text and therefore quoted. It allows NULL, because
            // the INSERT for notes does not mention it.
            if (it.key() == QStringLiteral("notes") && !collection.extraNoteColumn.isEmpty())
                columns.append(quoted(collection.extraNoteColumn) + QStringLiteral(" text"));
            ok = db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(it.key(), columns.join(QStringLiteral(", "))));
        }
        if (ok) ok = writeRows(db, collection);
        if (ok) ok = db.exec(QStringLiteral("COMMIT"));
        // Returning without COMMIT closes the connection, which rolls everything back.
        if (!ok) return ok.error();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Error{1, file.errorString()};
    return file.readAll();
}

// Builds the archive under a ".part" name and moves it into place at the end, so a failure while
// adding or compressing leaves a file already at outPath untouched. A leftover part file from an
// earlier run is removed first. The entries must outlive the call to zip_close, as their bytes are
// not copied.
Expected<void> writeArchive(const QString& outPath, const Entries& entries)
{
    const QString partial = outPath + QStringLiteral(".part");
    QFile::remove(partial);
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return Error{1, QStringLiteral("cannot create %1").arg(partial)};
    for (const Entry& entry : entries) {
        // The last argument, 0, tells libzip not to free the buffer, which belongs to the entry.
        zip_source_t* source =
            zip_source_buffer(archive, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        const QByteArray name = entry.first.toUtf8();
        // The archive takes over the source when the add succeeds; after a failure it still has to
        // be freed here. With the overwrite flag a repeated name replaces the earlier entry, so
        // the last one wins.
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return Error{1, QStringLiteral("cannot add %1").arg(entry.first)};
        }
    }
    // The buffers above stay alive until here, where libzip reads them.
    if (zip_close(archive) != 0) {
        // The text belongs to the archive and is copied before the discard, which is needed
        // because a failed zip_close leaves the archive open.
        const QString error = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return Error{1, error};
    }
    if (!QFileInfo::exists(partial)) {
        // libzip writes no file for an archive without entries: write the bare end record.
        QFile empty(partial);
        if (!empty.open(QIODevice::WriteOnly)) return Error{1, empty.errorString()};
        // The signature and 18 zero bytes make 22, the length of an end record without a comment.
        empty.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    }
    // QFile::rename does not replace an existing file, so the old one has to go first.
    QFile::remove(outPath);
    if (!QFile::rename(partial, outPath)) return Error{1, QStringLiteral("cannot move %1 into place").arg(outPath)};
    return success();
}

// Changes the uncompressed size that the archive states for one entry and leaves its data alone,
// so the stated and the real size differ. A zip states this size twice, in the local header before
// the data and in the central directory, and both are changed.
Expected<void> patchDeclaredSize(const QString& path, const QString& name, quint32 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return Error{1, file.errorString()};
    QByteArray bytes = file.readAll();
    const QByteArray wanted = name.toUtf8();
    // Reads two bytes, low one first: 0x2C 0x01 gives 300. Going through quint8 keeps a byte above
    // 127 from turning negative.
    const auto u16 = [&](qsizetype at) { return int(quint8(bytes[at])) | int(quint8(bytes[at + 1])) << 8; };
    const auto put32 = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((size >> (8 * i)) & 0xff);
    };
    int patched = 0;
    // Tries every offset instead of following the directory. 46 is the fixed length of a central
    // header, so the bound keeps the field reads and writes below inside the array. In a local
    // header the size is at 22, the name's length at 26 and the name at 30; in a central header
    // they are at 24, 28 and 46.
    for (qsizetype at = 0; at + 46 < bytes.size(); ++at) {
        if (bytes.mid(at, 4) == QByteArray("PK\x03\x04", 4) && bytes.mid(at + 30, u16(at + 26)) == wanted) {
            put32(at + 22);
            ++patched;
        } else if (bytes.mid(at, 4) == QByteArray("PK\x01\x02", 4) && bytes.mid(at + 46, u16(at + 28)) == wanted) {
            put32(at + 24);
            ++patched;
        }
    }
    // Fewer than two matches means that one of the headers was not found; the file has not been
    // written to at this point.
    if (patched < 2) return Error{1, QStringLiteral("no entry %1").arg(name)};
    // readAll left the position at the end. The length is unchanged, so writing from the start
    // replaces the old content completely.
    file.seek(0);
    file.write(bytes);
    return success();
}

// Writes a tag byte and then the version as a varint: seven bits per byte, lowest first, with the
// high bit set while more follow. Version 3 gives 08 03, and 300 would give 08 AC 02. The loop
// tests at its end so that 0 still yields one byte.
QByteArray metaBytes(quint64 version)
{
    QByteArray bytes(1, char(0x08));
    do {
        quint8 byte = version & 0x7f;
        version >>= 7;
        if (version) byte |= 0x80;
        bytes.append(char(byte));
    } while (version);
    return bytes;
}

// Maps the entry number to the file name, as in {"0":"m0.jpg","1":"m1.mp3"}; packageEntries stores
// the files under the same numbers. Starting from an object makes an empty list come out as {} and
// not as null.
QByteArray mediaMapBytes(const QStringList& names)
{
    Json map = Json::object();
    for (int i = 0; i < names.size(); ++i)
        map[std::to_string(i)] = names[i].toStdString();
    return QByteArray::fromStdString(map.dump());
}

// The buffer starts at the largest size the result can need and is then cut to the real one. An
// empty result means failure, since even empty input compresses to a frame with a few bytes.
QByteArray zstdCompress(const QByteArray& bytes)
{
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(bytes.size()))), Qt::Uninitialized);
    const size_t size = ZSTD_compress(out.data(), size_t(out.size()), bytes.constData(), size_t(bytes.size()), 3);
    if (ZSTD_isError(size)) return {};
    out.truncate(qsizetype(size));
    return out;
}

namespace {

// conf is the id of an entry in dconf, so that group has to be added to the same collection. A
// "::" in the name separates the levels of nested decks.
Json deck(qint64 id, const char* name, qint64 conf)
{
    return Json{{"id", id},           {"name", name},       {"conf", conf},       {"desc", ""},
                {"dyn", 0},           {"collapsed", false}, {"mod", 1600000000},  {"usn", -1},
                {"newToday", {0, 0}}, {"revToday", {0, 0}}, {"lrnToday", {0, 0}}, {"timeToday", {0, 0}},
                {"extendNew", 10},    {"extendRev", 50}};
}

// The delays come in as Json so that whole and fractional steps can be mixed in one list, as in
// {1, 0.5, 10}.
Json group(qint64 id, const char* name, Json newDelays, Json lapseDelays)
{
    return Json{
        {"id", id},
        {"name", name},
        {"mod", 1600000000},
        {"usn", -1},
        {"maxTaken", 60},
        {"autoplay", true},
        {"timer", 0},
        {"replayq", true},
        {"dyn", false},
        {"new",
         {{"delays", std::move(newDelays)},
          {"ints", {1, 4, 7}},
          {"initialFactor", 2500},
          {"order", 1},
          {"perDay", 20},
          {"bury", false}}},
        {"lapse",
         {{"delays", std::move(lapseDelays)}, {"mult", 0}, {"minInt", 1}, {"leechFails", 8}, {"leechAction", 0}}},
        {"rev", {{"perDay", 200}, {"ease4", 1.3}, {"maxIvl", 36500}, {"bury", false}}}};
}

// The template texts name the fields Front and Back, so the list passed in has to contain both.
// Templates take turns between the two faces: the first asks for Front, the second for Back, and a
// third would ask for Front again. The position of a template is the ord that its cards carry.
Json model(qint64 id, const char* name, const QStringList& fields, int templates)
{
    Json flds = Json::array();
    for (int i = 0; i < fields.size(); ++i)
        flds.push_back({{"name", fields[i].toStdString()},
                        {"ord", i},
                        {"sticky", false},
                        {"rtl", false},
                        {"font", "Arial"},
                        {"size", 20}});
    Json tmpls = Json::array();
    const char* faces[][2] = {{"{{Front}}", "{{FrontSide}}<hr id=answer>{{Back}}"},
                              {"{{Back}}", "{{FrontSide}}<hr id=answer>{{Front}}"}};
    for (int i = 0; i < templates; ++i)
        tmpls.push_back({{"name", "Card " + std::to_string(i + 1)},
                         {"ord", i},
                         {"qfmt", faces[i % 2][0]},
                         {"afmt", faces[i % 2][1]},
                         {"did", nullptr},
                         {"bqfmt", ""},
                         {"bafmt", ""}});
    return Json{{"id", id},
                {"name", name},
                {"type", 0},
                {"mod", 1600000000},
                {"usn", -1},
                {"sortf", 0},
                {"did", 1},
                {"tmpls", tmpls},
                {"flds", flds},
                {"css", ".card { font-size: 20px; }"},
                {"latexPre", ""},
                {"latexPost", ""},
                {"tags", Json::array()},
                {"vers", Json::array()}};
}

} // namespace

// Makes two cards per note, one for each template of the model. No clock or random value is used,
// so equal options give equal collections.
Collection sampleCollection(const SampleOptions& options)
{
    Collection c;
    c.crt = options.crt;
    c.decks["1"] = deck(1, "Default", 1);
    c.decks[std::to_string(kSampleDeckLang)] = deck(kSampleDeckLang, "Lang", 1);
    // Neither a "Lang::Verbs" deck nor any parent of "Sci::Bio::Cells" is added, so a reader of
    // the package meets nested names whose parents are missing.
    c.decks[std::to_string(kSampleDeckVerbs)] = deck(kSampleDeckVerbs, "Lang::Verbs::Irregular", kSampleGroup);
    c.decks[std::to_string(kSampleDeckCells)] = deck(kSampleDeckCells, "Sci::Bio::Cells", kSampleGroup);
    c.dconf["1"] = group(1, "Default", {1, 10}, {10});
    c.dconf[std::to_string(kSampleGroup)] = group(kSampleGroup, "Fast", {1, 0.5, 10}, {0.5, 10});
    c.models[std::to_string(kSampleModelId)] =
        model(kSampleModelId, "Basic (and reversed card)", {QStringLiteral("Front"), QStringLiteral("Back")}, 2);

    const qint64 decks[] = {1, kSampleDeckLang, kSampleDeckVerbs, kSampleDeckCells};
    // Puts the card ids above the note ids. With 3 notes from 1000 on, the notes are 1000 to 1002
    // and the cards start at 1040.
    const qint64 firstCard = options.firstNoteId + 10 * qint64(options.notes + 1);
    for (int i = 0; i < options.notes; ++i) {
        NoteRow note;
        note.id = options.firstNoteId + i;
        // The number is written in base 36 and padded to nine digits, so guids are unique and of
        // equal length: note 36 gets "g000000010".
        note.guid = QStringLiteral("g%1").arg(i, 9, 36, QLatin1Char('0'));
        note.mid = kSampleModelId;
        note.mod = options.crt + 3600 + i;
        note.tags = QStringLiteral(" lang::verbs  sample%1 ").arg(i % 3);
        QString back = QStringLiteral("Back %1").arg(i);
        // Notes share files in turn, and the check also avoids a division by zero. With 4 files,
        // note 5 takes file 1 and gets [sound:m1.mp3]. Odd numbers are sounds and even ones
        // pictures, a rule that sampleMedia has to follow too.
        if (options.media > 0) {
            const int m = i % options.media;
            back += m % 2 ? QStringLiteral(" [sound:m%1.mp3]").arg(m) : QStringLiteral(" <img src=\"m%1.jpg\">").arg(m);
        }
        note.fields = {QStringLiteral("Front %1").arg(i), back};
        c.notes.push_back(note);
        // Notes 2, 5, 8 and so on get review cards, the others new ones. For note 2 the due value
        // is 42 and the interval 12; for a new card due is simply the note's number.
        const bool review = i % 3 == 2;
        for (int ord = 0; ord < 2; ++ord) {
            CardRow card;
            card.id = firstCard + 2 * qint64(i) + ord;
            card.nid = note.id;
            // The four decks are filled in turn, and both cards of a note go into the same one.
            card.did = decks[i % 4];
            card.ord = ord;
            card.mod = note.mod;
            card.type = review ? 2 : 0;
            card.queue = review ? 2 : 0;
            card.due = review ? 40 + i % 20 : i;
            card.ivl = review ? 10 + i % 30 : 0;
            card.factor = review ? 2500 : 0;
            card.reps = review ? 4 : 0;
            c.cards.push_back(card);
        }
    }
    return c;
}

// Gives the files in the order of their numbers, with the names that the notes of sampleCollection
// refer to when called with the same options.
std::vector<std::pair<QString, QByteArray>> sampleMedia(const SampleOptions& options)
{
    std::vector<std::pair<QString, QByteArray>> media;
    for (int m = 0; m < options.media; ++m)
        media.emplace_back(m % 2 ? QStringLiteral("m%1.mp3").arg(m) : QStringLiteral("m%1.jpg").arg(m),
                           mediaBytes(m, options.mediaBytes));
    return media;
}

// A collection with a single note that asks the user to update. It is stored under the old entry
// name in newer packages, so a program that knows no other name shows this note instead of the
// real cards.
Collection dummyCollection()
{
    Collection c;
    c.crt = 1700000000;
    c.decks["1"] = deck(1, "Default", 1);
    c.dconf["1"] = group(1, "Default", {1, 10}, {10});
    c.models["1700000000001"] = model(1700000000001, "Basic", {QStringLiteral("Front"), QStringLiteral("Back")}, 1);
    c.notes.push_back({1700000000100,
                       QStringLiteral("update0001"),
                       1700000000001,
                       1700000000,
                       QString(),
                       {QStringLiteral("Please update to the latest version to import this file."), QString()}});
    CardRow card;
    card.id = 1700000000200;
    card.nid = 1700000000100;
    card.did = 1;
    c.cards.push_back(card);
    return c;
}

// Legacy1 keeps the real collection in collection.anki2. Otherwise that name holds the dummy, the
// real one is in collection.anki21, and a meta entry with version 2 is added. The results hold
// their own bytes, so they can be passed on to writeArchive.
Expected<Entries> packageEntries(Generation generation, const Collection& collection,
                                 const std::vector<std::pair<QString, QByteArray>>& media)
{
    auto bytes = collectionBytes(collection);
    if (!bytes) return bytes.error();
    Entries entries;
    if (generation == Generation::Legacy1) {
        entries.emplace_back(QStringLiteral("collection.anki2"), *bytes);
    } else {
        auto dummy = collectionBytes(dummyCollection());
        if (!dummy) return dummy.error();
        entries.emplace_back(QStringLiteral("collection.anki2"), *dummy);
        entries.emplace_back(QStringLiteral("collection.anki21"), *bytes);
        entries.emplace_back(QStringLiteral("meta"), metaBytes(2));
    }
    QStringList names;
    for (const auto& file : media)
        names.append(file.first);
    // Written even when there are no media files; the map is then an empty object.
    entries.emplace_back(QStringLiteral("media"), mediaMapBytes(names));
    for (size_t i = 0; i < media.size(); ++i)
        entries.emplace_back(QString::number(i), media[i].second);
    return entries;
}

// Puts the real collection, compressed with zstd, into collection.anki21b beside the dummy and
// gives meta version 3. It takes no media and writes no media entry.
Expected<Entries> newestStandInEntries(const Collection& collection)
{
    auto bytes = collectionBytes(collection);
    auto dummy = collectionBytes(dummyCollection());
    if (!bytes) return bytes.error();
    if (!dummy) return dummy.error();
    return Entries{{QStringLiteral("collection.anki2"), *dummy},
                   {QStringLiteral("collection.anki21b"), zstdCompress(*bytes)},
                   {QStringLiteral("meta"), metaBytes(3)}};
}

Expected<void> writeSamplePackage(const QString& outPath, Generation generation, const SampleOptions& options)
{
    // The same options go to both calls, so the file names in the notes match the files packed. If
    // building the entries fails, nothing is written at outPath.
    auto entries = packageEntries(generation, sampleCollection(options), sampleMedia(options));
    if (!entries) return entries.error();
    return writeArchive(outPath, *entries);
}

} // namespace PackageWriter
