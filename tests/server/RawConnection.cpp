/*
 * Speaks HTTP over a bare socket, so a test can choose its source address, send a body piecemeal
 * and see how much was taken before the answer came. `connectFrom` opens the socket, `exchange`
 * sends and receives on it in one poll loop, and `ended` then tells whether the peer has closed
 * it. The caller owns the socket and closes it.
 */
#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace RawConnection {
namespace {

// Whether `text` holds a whole answer: its head and as much body as it declares.
bool whole(const std::string& text, Answer& answer)
{
    const auto end = text.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    const std::string head = text.substr(0, end);
    size_t length = 0;
    const auto at = head.find("Content-Length: ");
    // 16 is the length of `Content-Length: `. Without that header the length stays 0, and the
    // answer is whole once its head is.
    if (at != std::string::npos) length = std::strtoull(head.c_str() + at + 16, nullptr, 10);
    if (text.size() < end + 4 + length) return false;
    answer.head = head;
    answer.body = text.substr(end + 4, length);
    // The status follows the first space: `HTTP/1.1 413` gives 413.
    answer.status = std::atoi(head.c_str() + head.find(' ') + 1);
    return true;
}

} // namespace

int connectFrom(const char* source, int port)
{
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source, &local.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (::bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(sock, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(sock);
        return -1;
    }
    return sock;
}

bool ended(int sock)
{
    char buffer[512];
    for (;;) {
        // Unread bytes are dropped on the way to the socket's state, so an answer still wanted
        // must be read first.
        const ssize_t n = ::recv(sock, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0) return true;
        if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
    }
}

Answer exchange(int sock, const std::string& head, size_t bodyBytes, bool chunked)
{
    Answer answer;
    static const std::string piece(64 * 1024, 'x');
    // Hexadecimal 10000 is 65536, the size of `piece`; with its framing a chunk takes 65545 bytes.
    static const std::string chunk = "10000\r\n" + piece + "\r\n";
    std::string pending = head;
    size_t pendingBody = 0; // body bytes in `pending`, framing aside
    size_t offered = 0;
    bool taking = true;
    bool answering = false;
    std::string received;
    const auto ends = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < ends) {
        if (taking && pending.empty() && offered < bodyBytes) {
            // Chunks go out in full and may exceed `bodyBytes`: 70000 offers two, 131072 bytes. A
            // plain body is cut to the exact length.
            pending = chunked ? chunk : piece.substr(0, std::min(piece.size(), bodyBytes - offered));
            pendingBody = chunked ? piece.size() : pending.size();
            offered += pendingBody;
        }
        pollfd p{sock, short(POLLIN | (pending.empty() ? 0 : POLLOUT)), 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        // Reading comes before writing, so an early answer is noticed while body is still unsent.
        if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[4096];
            const ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                answer.reset = n < 0 && errno == ECONNRESET;
                break;
            }
            if (!answering) answer.bodySentBeforeAnswer = answer.bodySent;
            answering = true;
            received.append(buffer, size_t(n));
            if (whole(received, answer)) return answer;
            continue;
        }
        if (p.revents & POLLOUT) {
            const ssize_t n = ::send(sock, pending.data(), pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n < 0) {
                // The service stopped taking the body; its answer may still be waiting to be read.
                pending.clear();
                taking = false;
                continue;
            }
            // Framing is counted as sent first. For a fresh chunk `headLeft` is 65545 - 65536 = 9,
            // so a send of 100 bytes adds 91 to `bodySent`; the head has no body part and adds
            // nothing.
            const size_t headLeft = pending.size() - std::min(pending.size(), pendingBody);
            const size_t bodyPart = size_t(n) > headLeft ? std::min(size_t(n) - headLeft, pendingBody) : 0;
            answer.bodySent += bodyPart;
            pendingBody -= bodyPart;
            pending.erase(0, size_t(n));
        }
    }
    whole(received, answer);
    return answer;
}

size_t peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The kernel gives this peak in kB for the whole process, hence the 1024. It does not fall
        // when memory is freed, so compare readings taken before and after.
        if (line.rfind("VmHWM:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
    }
    return 0;
}

} // namespace RawConnection
