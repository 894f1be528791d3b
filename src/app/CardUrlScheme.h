#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The URL scheme through which card pages and their media are served from the user files folder, so
// that a card page never reaches files by file URLs. Registered before the application object exists.
namespace CardUrlScheme {

inline constexpr const char* kName = "morvane-card";
// The note editor's page, an origin apart from the card pages (registered by registerScheme too).
inline constexpr const char* kEditorName = "morvane-editor";

void registerScheme();
// WebRTC opens its own connections, which no content policy governs. Card pages lose it in every frame
// (CardPageGuard); beneath that, the engine sends no UDP of it outside a proxy. Before the application
// object too; no page of the application uses WebRTC.
void refuseWebRtc();

// The element that sets a content security policy from within a page.
QByteArray policyElement(const QString& policy);
// `html` with a content security policy as the first element of its head (nullopt when it has no head).
std::optional<QByteArray> withPolicy(const QByteArray& html, const QString& policy);

} // namespace CardUrlScheme
