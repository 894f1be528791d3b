#pragma once

#include <cstdint>
#include <string>

namespace ServiceUtil {

// Bytes from the kernel's random source; throws when it fails (a guessable token is worse than none).
std::string randomBytes(size_t count);
std::string hex(const std::string& bytes);
std::string sha256Hex(const std::string& bytes);
// A decimal number of exactly `digits` digits, uniformly drawn.
std::string randomDigits(int digits);
// Equal length and bytes, in time that does not depend on where they differ.
bool sameSecret(const std::string& a, const std::string& b);

} // namespace ServiceUtil
