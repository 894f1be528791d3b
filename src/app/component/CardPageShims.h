#pragma once

#include <QString>

// What a card document gets back of the web that its sandbox takes away, placed by the guard
// (CardPageGuard) before any script of the page: sessionStorage and localStorage over the view's and the
// collection's areas (CardStorage), a document.cookie that holds nothing, and fetch of the card's own
// files, which this engine refuses for a custom scheme, answered through XMLHttpRequest. The card page
// reads its items from the card scheme when its document is created and hands its changes to the card
// view's channel (CardChannels); frames keep an empty storage of their own.
namespace CardPageShims {

// Script text that runs inside the guard's function, with the guard's captured built-ins in scope, and
// declares shim(w) for every window the guard reaches.
QString source();

} // namespace CardPageShims
