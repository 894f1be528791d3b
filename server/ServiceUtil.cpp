#include "ServiceUtil.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <stdexcept>
#include <sys/random.h>

namespace ServiceUtil {

std::string randomBytes(size_t count)
{
    std::string out(count, '\0');
    size_t filled = 0;
    while (filled < count) {
        const ssize_t n = getrandom(out.data() + filled, count - filled, 0);
        if (n < 0) throw std::runtime_error("no random source");
        filled += size_t(n);
    }
    return out;
}

std::string hex(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toHex().toStdString();
}

std::string sha256Hex(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

std::string randomDigits(int digits)
{
    std::string out;
    while (int(out.size()) < digits) {
        // Bytes of 250 and above are dropped so that every digit is equally likely.
        for (unsigned char c : randomBytes(size_t(digits))) {
            if (c < 250 && int(out.size()) < digits) out.push_back(char('0' + c % 10));
        }
    }
    return out;
}

bool sameSecret(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace ServiceUtil
