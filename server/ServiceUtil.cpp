/*
 * Stateless helpers for making secrets, hashing and comparing them, and checking addresses.
 * randomDigits draws through randomBytes, and publicBaseUrl leaves the host and port to
 * isHostAndPort, so a change to either carries over. Malformed addresses give false or nullopt,
 * while a failing random source throws.
 */
#include "ServiceUtil.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <cctype>
#include <stdexcept>
#include <string_view>
#include <sys/random.h>

namespace ServiceUtil {

std::string randomBytes(size_t count)
{
    std::string out(count, '\0');
    size_t filled = 0;
    while (filled < count) {
        // getrandom may deliver fewer bytes than asked for, so each round goes on where the last
        // one stopped.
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
            // 250 is 25 × 10, so each digit stands for 25 byte values: 7, 17 and so on up to 247
            // give '7'. If dropped bytes leave the text short, the outer loop draws another batch.
            if (c < 250 && int(out.size()) < digits) out.push_back(char('0' + c % 10));
        }
    }
    return out;
}

size_t characters(const std::string& text)
{
    // Continuation bytes have the form 10xxxxxx and are not counted: "é" is the bytes C3 A9 and
    // counts as 1.
    size_t count = 0;
    for (const unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

bool sameSecret(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    // Differences are gathered over the whole length instead of returning at the first one, which
    // would show its position in the time taken.
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

std::string foldedEmail(const std::string& address)
{
    return QString::fromStdString(address).toLower().toStdString();
}

bool isHostAndPort(const std::string& value)
{
    if (value.empty() || value.size() > 300) return false;
    std::string host = value;
    std::string port;
    if (value.front() == '[') {
        const auto close = value.find(']');
        // "[]" has its closing bracket at 1 and is refused as empty.
        if (close == std::string::npos || close < 2) return false;
        for (size_t i = 1; i < close; ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(value[i])) && value[i] != ':' && value[i] != '.')
                return false;
        }
        if (close + 1 < value.size()) {
            if (value[close + 1] != ':') return false;
            port = value.substr(close + 2);
            if (port.empty()) return false;
        }
    } else {
        // Split at the first colon: "a:1:2" leaves the port "1:2", which fails the digit test
        // below.
        if (const auto colon = value.find(':'); colon != std::string::npos) {
            host = value.substr(0, colon);
            port = value.substr(colon + 1);
            if (port.empty()) return false;
        }
        if (host.empty()) return false;
        for (char c : host) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
        }
    }
    if (port.empty()) return true;
    // Five digits at most keep std::stoi from overflowing; 99999 still parses and is then refused
    // by the range.
    if (port.size() > 5) return false;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    const int number = std::stoi(port);
    return number >= 1 && number <= 65535;
}

std::optional<std::string> publicBaseUrl(const std::string& address)
{
    std::string scheme;
    for (const char* known : {"http://", "https://"}) {
        if (address.rfind(known, 0) == 0) scheme = known;
    }
    if (scheme.empty()) return std::nullopt;
    const std::string rest = address.substr(scheme.size());
    const auto slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    if (!isHostAndPort(authority)) return std::nullopt;
    std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
    for (char c : path) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("-._~/%").find(c) == std::string::npos)
            return std::nullopt;
    }
    // The path holds at least its leading '/', so back() has a character to read.
    if (path.back() != '/') path += '/';
    return scheme + authority + path;
}

} // namespace ServiceUtil
