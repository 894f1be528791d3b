#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ServiceUtil {

// Bytes from the kernel's random source; throws when it fails (a guessable token is worse than none).
std::string randomBytes(size_t count);
std::string hex(const std::string& bytes);
std::string sha256Hex(const std::string& bytes);
// A decimal number of exactly `digits` digits, uniformly drawn.
std::string randomDigits(int digits);
// The characters (code points) of a UTF-8 text, as a person counts the length of a title or a search.
size_t characters(const std::string& text);
// Equal length and bytes, in time that does not depend on where they differ.
bool sameSecret(const std::string& a, const std::string& b);

// An e-mail address in the one case it is stored and compared in. The sign-in screen sends the address as
// typed, so "Ada@Example.org" and "ada@example.org" must be one account: the whole address is lower-cased.
std::string foldedEmail(const std::string& address);

// A Host header that names a host and an optional port and nothing else: a name of letters, digits,
// '-' and '.', or an address in brackets, then ":" and a port from 1 to 65535.
bool isHostAndPort(const std::string& value);
// "http://host[:port][/path]/" (or https) from an address configured as the one devices reach the
// service at; nothing when it is not such an address.
std::optional<std::string> publicBaseUrl(const std::string& address);

} // namespace ServiceUtil
