#pragma once

#include <cstdint>
#include <string>

namespace httplib {
class Server;
}
class ServiceDispatcher;

// The HTTP speech engine's call, answered by the local synthesizer: a JSON body naming a voice, a
// speed and a sample rate, and the recording back as Base64 MP3 in `data`. The call carries the speech
// token of the service (not an account's), so the application can read aloud before anyone signs in.
namespace SpeechHandlers {

inline constexpr const char* kPath = "/api/v1/tts";
// The file in the data folder that holds the speech token, for the launcher to hand to the application.
inline constexpr const char* kTokenFile = "speech_token";
// The longest text the application sends is 2024 bytes; this leaves room without letting one call hold
// the synthesizer for long.
inline constexpr size_t kMaxTextBytes = 4096;
inline constexpr size_t kMaxBodyBytes = 64 * 1024;
// Calls synthesizing or waiting for the synthesizer; more are answered 503, so that speech never takes
// the connections that sign-in and sync need.
inline constexpr int kMaxInFlight = 4;

// The token the service speaks for: the configured one, else the data folder's, made on first start
// (32 characters, letters and digits with one underscore). Empty when it can be neither read nor made.
std::string speechToken(const std::string& configured, const std::string& dataDir);

// Registers the route; before the dispatcher's own routes, whose catch-all for /api/ would take it.
void addRoute(httplib::Server& server, ServiceDispatcher& dispatcher);

} // namespace SpeechHandlers
