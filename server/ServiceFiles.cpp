#include "ServiceFiles.h"

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace ServiceFiles {
namespace {

constexpr fs::perms kFolderMode = fs::perms::owner_all;
constexpr fs::perms kFileMode = fs::perms::owner_read | fs::perms::owner_write;

// False when the mode was wrong and could not be set.
bool restrict(const fs::path& path, const fs::file_status& status)
{
    const fs::perms wanted = fs::is_directory(status) ? kFolderMode : kFileMode;
    if ((status.permissions() & fs::perms::mask) == wanted) return true;
    std::error_code ec;
    fs::permissions(path, wanted, fs::perm_options::replace, ec);
    return !ec;
}

} // namespace

void createPrivately()
{
    umask(S_IRWXG | S_IRWXO);
}

std::vector<std::string> makePrivate(const std::string& folder)
{
    std::vector<std::string> failed;
    std::error_code ec;
    // The folder itself may be a link the user made (to another disk); what lies in it is ours.
    const fs::file_status top = fs::status(folder, ec);
    if (ec || !fs::is_directory(top)) return failed;
    if (!restrict(folder, top)) failed.push_back(folder);
    // A folder's mode is set when it is reached, before the walk goes into it.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status status = it->symlink_status(ec);
        if (ec) break;
        if (!fs::is_directory(status) && !fs::is_regular_file(status)) continue;
        if (!restrict(it->path(), status)) failed.push_back(it->path().string());
    }
    if (ec) failed.push_back(folder);
    return failed;
}

} // namespace ServiceFiles
