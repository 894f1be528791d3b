#pragma once

#include <QByteArray>
#include <QString>

// The URL scheme through which card pages and their media are served from the user files folder, so
// that a card page never reaches files by file URLs. Registered before the application object exists.
namespace CardUrlScheme {

inline constexpr const char* kName = "morvane-card";
// The note editor's page, an origin apart from the card pages (registered by registerScheme too).
inline constexpr const char* kEditorName = "morvane-editor";

void registerScheme();
// WebRTC opens its own connections, which no content policy governs. Card pages lose it in every frame
// (CardPageGuard), and every document of a card page has an origin of its own (CardSchemeHandler), so no
// script reaches a document the guard has not run in; beneath that, the engine sends no UDP of it outside
// a proxy. This engine has no switch that takes WebRTC away, and only a proxy for every page's requests
// would stop its TCP. Before the application object too; no page of the application uses WebRTC.
void refuseWebRtc();

// The element that sets a content security policy from within a page.
QByteArray policyElement(const QString& policy);
// Where the policy goes in `html`: past a byte order mark, white space, comments and a doctype, which the
// HTML parser takes before it makes the head, and before anything else. Text that merely looks like a
// head tag (in a comment, a script's string, an attribute) does not move it.
qsizetype policyPlace(const QByteArray& html);
// `html` with a content security policy placed where the parser takes it before anything of the page.
QByteArray withPolicy(const QByteArray& html, const QString& policy);

} // namespace CardUrlScheme
