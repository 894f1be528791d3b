#pragma once

#include "common/Expected.h"
#include "common/Json.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Writes packages in the public exchange layout for tests and benchmarks: the collection file, the
// archive around it and, for tests, deliberately broken variants. Nothing here is used by the
// application itself.
namespace PackageWriter {

struct NoteRow
{
    qint64 id = 0;
    QString guid;
    qint64 mid = 0;
    qint64 mod = 0;
    QString tags; // space-separated, as packages store them
    QStringList fields;
};

struct CardRow
{
    qint64 id = 0;
    qint64 nid = 0;
    qint64 did = 1;
    int ord = 0;
    qint64 mod = 0;
    int type = 0;
    int queue = 0;
    qint64 due = 0;
    int ivl = 0;
    int factor = 0;
    int reps = 0;
    int lapses = 0;
    int left = 0;
    qint64 odue = 0;
    qint64 odid = 0;
};

// One collection file of the layout; the knobs after the rows make it broken on purpose.
struct Collection
{
    qint64 crt = 0; // seconds
    Json decks = Json::object();
    Json models = Json::object();
    Json dconf = Json::object();
    std::vector<NoteRow> notes;
    std::vector<CardRow> cards;

    bool withColRow = true;
    QStringList leftOutTables;                 // e.g. "notes"
    QMap<QString, QStringList> leftOutColumns; // table → columns not created
    QString extraNoteColumn;                   // a further `notes` column of this (any) name
    QMap<QString, QString> rawDocuments;       // `col` column → text stored instead of the JSON
};

// An archive entry: its name exactly as stored (any bytes, "../x" included) and its content.
using Entry = std::pair<QString, QByteArray>;
using Entries = std::vector<Entry>;

// The collection as the bytes of an SQLite file.
Expected<QByteArray> collectionBytes(const Collection& collection);
// Writes the archive; the file appears at `outPath` only once complete.
Expected<void> writeArchive(const QString& outPath, const Entries& entries);
// Rewrites the uncompressed size that the archive at `path` declares for `name` (both headers).
Expected<void> patchDeclaredSize(const QString& path, const QString& name, quint32 size);

// The `meta` entry: protobuf field 1 (varint) = version.
QByteArray metaBytes(quint64 version);
// A media map of numbered entries "0", "1", … to these names.
QByteArray mediaMapBytes(const QStringList& names);
QByteArray zstdCompress(const QByteArray& bytes);

// The sample content: deck 1 "Default"; "Lang" on group "1"; "Lang::Verbs::Irregular" and
// "Sci::Bio::Cells" whose middle ancestors are missing; group 1003 with fractional learning steps; a
// note type of two templates whose notes have two cards each; every third note's cards in review;
// fields that name the media files.
struct SampleOptions
{
    int notes = 4;
    int media = 2;
    qint64 crt = 1700000000; // 2023-11-14
    qint64 firstNoteId = 1600000000000;
    qint64 mediaBytes = 64; // size of each media file
};
inline constexpr qint64 kSampleModelId = 1600000000100;
inline constexpr qint64 kSampleDeckLang = 1600000000201;
inline constexpr qint64 kSampleDeckVerbs = 1600000000202;
inline constexpr qint64 kSampleDeckCells = 1600000000203;
inline constexpr qint64 kSampleGroup = 1600000000301;

Collection sampleCollection(const SampleOptions& options);
// The media files of the sample, in map order: (file name, bytes).
std::vector<std::pair<QString, QByteArray>> sampleMedia(const SampleOptions& options);
// The one-note collection that newer exporters put beside the real one for old readers.
Collection dummyCollection();

enum class Generation { Legacy1, Legacy2 };
// The entries of an importable package: the collection (with the dummy and `meta` 2 for the second
// generation), the media map and the numbered media files.
Expected<Entries> packageEntries(Generation generation, const Collection& collection,
                                 const std::vector<std::pair<QString, QByteArray>>& media);
// The newest format, made by our own encoder: `meta` 3, a zstd-compressed `collection.anki21b` and
// the dummy `collection.anki2`.
Expected<Entries> newestStandInEntries(const Collection& collection);

Expected<void> writeSamplePackage(const QString& outPath, Generation generation, const SampleOptions& options);

} // namespace PackageWriter
