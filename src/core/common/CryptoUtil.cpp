/*
 * Hashes text to MD5 over its UTF-8 bytes, returned as hex.
 */
#include "CryptoUtil.h"

#include <QCryptographicHash>

namespace CryptoUtil {

QString generateMd5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace CryptoUtil
