#pragma once

#include <string>
#include <vector>

// The data folder holds every account's sign-in codes (in the log), tokens and files: it is readable by
// the service's own user only, whatever the machine's default is.
namespace ServiceFiles {

// From here on, what this process creates is its user's alone (folders 0700, files 0600).
void createPrivately();

// Puts `folder` and everything in it to 0700 (folders) and 0600 (files), as an earlier run may have left
// them open. Links are not followed: what they point at is not ours to change. Returns the paths whose
// mode could not be set.
std::vector<std::string> makePrivate(const std::string& folder);

} // namespace ServiceFiles
