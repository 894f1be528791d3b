#pragma once

#include <QString>

// Where the photos the chooser makes (camera shots, crops) are written, and how wide they may be. Both
// the photo source and its crop step write there.
namespace PhotoScratch {

// Photos are at most this wide.
inline constexpr int kMaxPhotoWidth = 1800;
// "<temp>/Morvane/photos", created when missing ("" when it cannot be).
QString folder();

} // namespace PhotoScratch
