#pragma once

#include <QString>

namespace FileUtil {

// The text after the last "." of the name, case unchanged; empty when there is none or the name
// ends with it.
QString getFileExtension(const QString& name);

} // namespace FileUtil
