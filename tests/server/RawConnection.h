#pragma once

#include <cstddef>
#include <string>

// Plain TCP connections to the service, for the clients an HTTP library would not make: slow ones, ones
// with bodies they never finish, ones from another loopback address.
namespace RawConnection {

// A connection to 127.0.0.1:port from `source` (a loopback address); -1 when it cannot be made.
int connectFrom(const char* source, int port);
// Whether the service has ended the connection (any bytes it answered are read and dropped).
bool ended(int sock);

struct Answer
{
    int status = 0; // 0: no whole answer
    std::string head;
    std::string body;
    bool reset = false;              // the connection was reset under the client
    size_t bodySent = 0;             // body bytes the service's side took, framing aside
    size_t bodySentBeforeAnswer = 0; // ... when the answer's first byte came
};

// Sends `head` (ending in the blank line) and then up to `bodyBytes` of body, chunk-framed when `chunked`,
// for as long as the service takes it, reading the answer meanwhile. Returns once the answer is whole,
// the connection ends, or 10 s pass.
Answer exchange(int sock, const std::string& head, size_t bodyBytes, bool chunked);

// The process's peak resident memory (VmHWM), in bytes.
size_t peakResidentBytes();

} // namespace RawConnection
