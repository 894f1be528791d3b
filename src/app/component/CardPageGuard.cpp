/*
 * Builds the script that takes WebRTC and document writing from a card page and puts the shims in
 * place. In the page, guardWindow() treats one window, then hands its child frames to
 * guardFrames(), which calls guardWindow() for each. Listeners, an observer and wrapped getters
 * lead later frames down the same path. A document is put in the `guarded` set before its frames
 * are visited, so meeting it again ends at once and the recursion stops. Properties are replaced
 * through define(), which leaves one that is already locked as it stands.
 */
#include "CardPageGuard.h"

#include "CardPageShims.h"

namespace {

// Everything the guard calls is taken before the page runs, and every descriptor it writes has no
// prototype, so that a page that replaces built-ins or adds to Object.prototype changes nothing.
constexpr const char* kGuard = R"JS(
(function () {
    'use strict';
    const apply = Reflect.apply;
    const defineProperty = Object.defineProperty;
    const ownNames = Object.getOwnPropertyNames;
    const ownDescriptor = Object.getOwnPropertyDescriptor;
    const hasOwn = Object.prototype.hasOwnProperty;
    const exec = RegExp.prototype.exec;
    const listen = EventTarget.prototype.addEventListener;
    const Observer = MutationObserver;
    const observe = MutationObserver.prototype.observe;
    const has = WeakSet.prototype.has;
    const add = WeakSet.prototype.add;
    const guarded = new WeakSet();
    const peer = /^(webkit)?RTC/;
    const frameTypes = ['HTMLIFrameElement', 'HTMLFrameElement', 'HTMLObjectElement', 'HTMLEmbedElement'];
    const writers = ['open', 'write', 'writeln'];
/*shims*/

    function refuse() {
        throw new TypeError('card pages do not write documents');
    }

    function define(target, name, descriptor) {
        try {
            const d = ownDescriptor(target, name);
            if (!d || d.configurable) defineProperty(target, name, descriptor);
        } catch (e) {}
    }

    // The getter or method guards the window it hands out (`windowOf` finds it in the result).
    function wrap(proto, name, windowOf) {
        const d = ownDescriptor(proto, name);
        if (!d || !d.configurable) return;
        const accessor = apply(hasOwn, d, ['get']);
        const original = accessor ? d.get : d.value;
        if (typeof original !== 'function') return;
        const guarding = function () {
            const value = apply(original, this, arguments);
            if (value) guardWindow(windowOf(value));
            return value;
        };
        define(proto, name, accessor
            ? {__proto__: null, configurable: false, enumerable: d.enumerable, get: guarding}
            : {__proto__: null, configurable: false, enumerable: d.enumerable, writable: false, value: guarding});
    }

    function itself(value) { return value; }
    function viewOf(document) { return document.defaultView; }

    function guardFrames(w) {
        for (let i = 0;; ++i) {
            let child;
            try { child = w[i]; } catch (e) { return; }
            if (!child) return;
            guardWindow(child);
        }
    }

    // Once per document: a navigation that keeps the window (from a frame's first, empty document)
    // brings a new document without this guard's listeners.
    function guardWindow(w) {
        let doc;
        try { doc = w.document; } catch (e) { return; }
        if (!doc || apply(has, guarded, [doc])) return;
        apply(add, guarded, [doc]);
        try { shim(w); } catch (e) {}
        try {
            const names = ownNames(w);
            for (let i = 0; i < names.length; ++i) {
                if (apply(exec, peer, [names[i]]) !== null)
                    define(w, names[i], {__proto__: null, value: undefined, writable: false, configurable: false});
            }
            for (let i = 0; i < writers.length; ++i)
                define(w.Document.prototype, writers[i],
                       {__proto__: null, value: refuse, writable: false, configurable: false});
            // A frame in a shadow root is in no frame list and under no name of the window, yet
            // window.open('', name) hands it out, untouched by any of the listeners below.
            wrap(w, 'open', itself);
            for (let i = 0; i < frameTypes.length; ++i) {
                const type = w[frameTypes[i]];
                if (!type) continue;
                wrap(type.prototype, 'contentWindow', itself);
                wrap(type.prototype, 'contentDocument', viewOf);
                wrap(type.prototype, 'getSVGDocument', viewOf);
            }
            const check = function () { guardFrames(w); };
            apply(listen, w, ['DOMNodeInserted', check, true]);
            apply(listen, doc, ['load', check, true]);
            apply(observe, new Observer(check), [doc, {__proto__: null, childList: true, subtree: true}]);
        } catch (e) {}
        guardFrames(w);
    }

    guardWindow(window);
})();
)JS";

} // namespace

namespace CardPageGuard {

// Each call returns a new script object with the same text, and it takes effect only once the
// caller adds it to a page's or profile's script collection, ahead of the load it should cover.
// Inside the text, the `peer` pattern matches from the start of a name, so RTCPeerConnection and
// webkitRTCPeerConnection both become undefined, while a name with RTC further in stays. wrap()
// replaces a getter or method by one that calls the original with the same `this` and arguments,
// guards the window found in the result, and returns that result unchanged.
QWebEngineScript script()
{
    QWebEngineScript guard;
    guard.setName(QStringLiteral("cardPageGuard"));
    // The script keeps its own references to built-ins such as Reflect.apply. At a later point the
    // page's scripts could have replaced them, and the guard would capture the replacements.
    guard.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // Another world has its own JavaScript globals, so what is removed or replaced there would
    // still be present for the page's scripts.
    guard.setWorldId(QWebEngineScript::MainWorld);
    // Off by default. guardWindow() gives up on a frame whose document it cannot read, such as one
    // of another origin, so that frame depends on its own copy of the script.
    guard.setRunsOnSubFrames(true);
    // Put together on the first call and kept. The shims land inside the guard's function, below
    // the constants they use, because their top-level code runs there at once; above those
    // constants it would fail. Functions further down, such as define(), can be called already, as
    // function declarations are hoisted. The marker must match the guard's text exactly: without
    // it there would be no shim(), and the error from calling it is swallowed, leaving pages
    // without storage and fetch.
    static const QString source =
        QString::fromUtf8(kGuard).replace(QStringLiteral("/*shims*/"), CardPageShims::source());
    guard.setSourceCode(source);
    return guard;
}

} // namespace CardPageGuard
