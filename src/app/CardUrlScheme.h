#pragma once

// The URL scheme through which card pages and their media are served from the user files folder, so
// that a card page never reaches files by file URLs. Registered before the application object exists.
namespace CardUrlScheme {

inline constexpr const char* kName = "morvane-card";
// The note editor's page, an origin apart from the card pages (registered by registerScheme too).
inline constexpr const char* kEditorName = "morvane-editor";

void registerScheme();

} // namespace CardUrlScheme
