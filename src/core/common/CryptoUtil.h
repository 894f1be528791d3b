#pragma once

#include <QString>

namespace CryptoUtil {

// Lower-case hex MD5 of the text's UTF-8 bytes; names cache and media files.
QString generateMd5(const QString& text);

} // namespace CryptoUtil
