#pragma once

#include "common/Expected.h"

#include <QString>

#include <functional>
#include <optional>

// The application's folders. They come from the platform, unless the environment variable
// MORVANE_HOME is set: then every folder and the preferences file live under it, which keeps tests
// and trials away from the user's own files. Each getter creates its folder when missing.
namespace FileService {

inline constexpr const char* kHomeVariable = "MORVANE_HOME";
inline constexpr const char* kCollectionFileName = "collection.anki2";

// The documents folder: the collection file lives here.
Expected<QString> getDocumentsPath();
// The user files folder (application support): media files lie flat in it beside the viewer bundle.
Expected<QString> getUserBasePath();
Expected<QString> getUserFilePath();
Expected<QString> getCachePath();
Expected<QString> getTempPath();
// Sub-folders of the user files folder.
Expected<QString> getBackupPath();
Expected<QString> getSpeechCachePath();
// The preferences file (its folder is created; the file itself is not).
Expected<QString> getPreferencesFilePath();

// `folder` joined with `name` by the platform's rules.
QString join(const QString& folder, const QString& name);
// Creates `path` (and its parents) when missing; an error names the folder.
Expected<QString> ensureFolder(const QString& path);

// Deletes every entry of `folder`: each file, and each sub-folder with everything in it (a link is
// removed, never followed); the folder itself stays. An entry that cannot go is logged
// ("删除失败: <path>, 错误: <error>") and skipped. Returns how many entries could not be deleted.
int removeEntries(const QString& folder);

// The documents folder a start looks for, whether or not it exists or can be made.
QString documentsFolderTried();
// Where writing `filePath` would fail: the file when it exists and cannot be written, else its folder
// (or the nearest existing parent of a missing folder) when that cannot be written; nullopt when both can.
std::optional<QString> firstUnwritable(const QString& filePath);

// Whether the running user may write `path`. A test replaces it for as long as the guard lives (a test
// that runs as root, whom permissions do not stop, answers from the permission bits).
bool isWritable(const QString& path);
class ScopedWritableCheck
{
public:
    explicit ScopedWritableCheck(std::function<bool(const QString&)> check);
    ~ScopedWritableCheck();
    ScopedWritableCheck(const ScopedWritableCheck&) = delete;
    ScopedWritableCheck& operator=(const ScopedWritableCheck&) = delete;

private:
    std::function<bool(const QString&)> m_previous;
};

} // namespace FileService
