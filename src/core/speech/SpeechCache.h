#pragma once

#include "common/Expected.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The speech cache: one MP3 file per text and voice in "content_play_cache" of the user files
// folder, shared by every speech player and read-aloud control. Files land whole or not at all:
// they are written into ".partial" inside the folder and renamed into place.
namespace SpeechCache {

inline constexpr const char* kFolderName = "content_play_cache";
inline constexpr const char* kPartialFolderName = ".partial";
// A cached reading is a few hundred kilobytes; anything far larger is not ours to load.
inline constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

// The cache folder, created when missing. The first call of a run for a folder deletes what
// unfinished writes left in ".partial".
Expected<QString> folder();
// MD5 of the text, "_", the voice, ".mp3"; nullopt when the voice would lead the name out of the
// folder.
std::optional<QString> fileName(const QString& text, const QString& voice);
// Writes `mp3` under `name` in `folderPath`; bytes that are empty or not MP3 are refused.
Expected<void> store(const QString& folderPath, const QString& name, const QByteArray& mp3);
Expected<QByteArray> read(const QString& path);

// Begins with an ID3 tag or an MPEG audio frame sync.
bool looksLikeMp3(const QByteArray& bytes);

} // namespace SpeechCache
