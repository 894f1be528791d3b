#pragma once

#include <QString>

#include <optional>

// What a card page may reach of the user files folder: the media files, which lie flat in it, and the
// viewer bundle's "HTML" folder. Names come from card pages (untrusted), so a name that could leave
// the folder, or reach its other sub-folders (backups, the speech cache), is refused.
namespace CardFiles {

inline constexpr const char* kBundleFolder = "HTML";

// The absolute path of `name` (already percent-decoded) inside `root`, or nullopt when the name is
// empty, absolute, holds a "\", a ":", an empty, "." or ".." part, or a folder other than "HTML", or
// when the file is a link to something outside `root`.
std::optional<QString> resolve(const QString& root, const QString& name);

} // namespace CardFiles
