/*
 * Tells a media file's kind from its name, builds the page call that inserts it, and puts its
 * content into the user files folder. Bytes are first written to a scratch file and then take the
 * same path as a file on disk, so the checks on folder and name sit in placeFile alone. The name
 * placeFile returns can differ from the one asked for, so the returned one belongs in
 * insertScript.
 */
#include "EditorMedia.h"

#include "common/Json.h"
#include "service/FileService.h"
#include "service/MediaFiles.h"

#include <QDir>
#include <QTemporaryFile>

namespace EditorMedia {
namespace {

const QStringList& editorMediaEndings(Kind kind)
{
    // Static because the function returns a reference: the lists are built once and outlive the
    // call.
    static const QStringList images{"jpg",  "JPG", "jpeg", "JPEG", "svg",  "SVG", "png",  "PNG", "heic",
                                    "HEIC", "gif", "GIF",  "webp", "WEBP", "bmp", "tiff", "TIFF"};
    static const QStringList audio{"wav", "WAV", "flac", "alac", "MP3", "AAC", "mp3", "aac",
                                   "wma", "m4a", "WMA",  "PCM",  "ogg", "raw", "pcm"};
    static const QStringList video{"mp4", "MP4", "MKV",  "mkv", "avi",  "mov", "MOV", "wmv",
                                   "WMV", "flv", "webm", "3gp", "rmvb", "m4v", "AVI"};
    static const QStringList none;
    switch (kind) {
    case Kind::Image:
        return images;
    case Kind::Audio:
        return audio;
    case Kind::Video:
        return video;
    case Kind::None:
        break;
    }
    return none;
}

} // namespace

Kind kindOf(const QString& name)
{
    // The first match wins. No dot is required, so "draw" ends in "raw" and counts as audio, while
    // "clip.Mp4" matches neither "mp4" nor "MP4" and ends as None.
    for (Kind kind : {Kind::Image, Kind::Audio, Kind::Video}) {
        for (const QString& ending : editorMediaEndings(kind)) {
            if (name.endsWith(ending, Qt::CaseSensitive)) return kind;
        }
    }
    return Kind::None;
}

QString insertScript(Kind kind, const QString& name)
{
    // The image call is the starting value, so Kind::None gets it too.
    const char* function = "insertCustomImage";
    const char* key = "imageUrl";
    if (kind == Kind::Audio) {
        function = "insertCustomAudio";
        key = "audio";
    } else if (kind == Kind::Video) {
        function = "insertCustomVideo";
        key = "video";
    }
    Json payload = Json::object();
    payload[key] = name.toStdString();
    // Dumping as JSON escapes quotes and backslashes, so a name like a"b.png stays one string
    // argument; invalid UTF-8 is replaced instead of throwing.
    return QString::fromLatin1(function) + QLatin1Char('(') +
           QString::fromStdString(payload.dump(-1, ' ', false, Json::error_handler_t::replace)) + QLatin1Char(')');
}

Expected<QString> placeFile(const QString& folder, const QString& name, const QString& sourcePath)
{
    if (folder.isEmpty()) return Error{1, QStringLiteral("no user files folder")};
    if (!MediaFiles::isPlainName(name)) return Error{1, QStringLiteral("not a plain file name")};
    auto placed = MediaFiles::place(folder, name, sourcePath);
    if (!placed) return placed.error();
    // Looks under the name that was handed back, which need not be `name`.
    if (!QFileInfo(QDir(folder).filePath(placed->name)).isFile()) return Error{1, QStringLiteral("copy missing")};
    return placed->name;
}

Expected<QString> placeBytes(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const auto temp = FileService::getTempPath();
    if (!temp) return temp.error();
    const auto scratchFolder = FileService::ensureFolder(QDir(*temp).filePath(QStringLiteral("Morvane")));
    if (!scratchFolder) return scratchFolder.error();
    // Removed when it goes out of scope, whatever happened to the copy.
    QTemporaryFile scratch(QDir(*scratchFolder).filePath(QStringLiteral("media-XXXXXX")));
    // A short write counts as a failure, and the flush brings buffered bytes to disk before the
    // file is read again by its path.
    if (!scratch.open() || scratch.write(bytes) != bytes.size() || !scratch.flush())
        return Error{1, QStringLiteral("cannot write a scratch file")};
    // Closing keeps the file and its name; it is deleted with `scratch`, after placeFile has
    // returned.
    scratch.close();
    return placeFile(folder, name, scratch.fileName());
}

} // namespace EditorMedia
