#pragma once

#include <QWebEngineScript>

// What a card page loses before any script of its own runs, in every frame it has or makes: WebRTC,
// which opens connections to any address that no content policy governs, and document.write and
// document.open. The engine runs injected scripts only in documents that a navigation commits; a
// frame's first, empty document never gets them, yet a page's script can reach it at once (even
// through window[0]), so the guard of each document guards that document's frames itself, the moment
// they appear: on insertion (a mutation event), on the empty document's load and before the parser
// runs the next script (a mutation observer), and whenever a frame's window or document is read, or
// window.open hands a frame out by its name (the one way to a frame in a shadow root's window).
// Written documents are refused because the parser runs a written script before any of these. Every
// window it guards also gets the storage, cookie and fetch of CardPageShims.
namespace CardPageGuard {

QWebEngineScript script();

} // namespace CardPageGuard
