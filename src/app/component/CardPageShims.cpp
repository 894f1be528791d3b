/*
 * Produces the JavaScript that gives guarded windows their own sessionStorage, localStorage,
 * cookie and fetch. initialItems() fetches the view's saved items with a blocking request, so both
 * areas are filled before the page's first script reads them; when that fails they start empty and
 * the guard goes on. Writes pass through send(), which queues them in `pending` until the link
 * delivers a bridge and calls it directly from then on. shim() hands the same two areas to each
 * window it is given, so a frame guarded by the page's guard shares the page's items.
 */
#include "CardPageShims.h"

#include "CardSchemeHandler.h"
#include "CardStorage.h"
#include "CardUrlScheme.h"

namespace {

// Runs inside the guard, with its captured built-ins (apply, define, ownDescriptor, exec, listen), and
// takes its own before the page runs too. Every object the engine reads options from has no prototype.
// Storage items live in objects without a prototype, which no name can reach past.
constexpr const char* kShims = R"JS(
    const QUOTA_UNITS = %1;
    const cardScheme = '%2:';
    const cardPage = /^%2:\/%3\?view=([0-9a-f]+)&/;
    const storageAddress = '%2:/%3?storage=';
    const ownKeys = Object.keys;
    const sort = Array.prototype.sort;
    const slice = Array.prototype.slice;
    const freeze = Object.freeze;
    const create = Object.create;
    const toText = String;
    const Wrapper = Proxy;
    const Failure = DOMException;
    const Problem = TypeError;
    const Waiting = Promise;
    const Address = URL;
    const Answer = Response;
    const parseJson = JSON.parse;
    const Xhr = XMLHttpRequest;
    const xhrOpen = Xhr.prototype.open;
    const xhrSend = Xhr.prototype.send;
    const xhrHeader = Xhr.prototype.getResponseHeader;
    const getter = function (proto, name) { return ownDescriptor(proto, name).get; };
    const xhrStatus = getter(Xhr.prototype, 'status');
    const xhrResponse = getter(Xhr.prototype, 'response');
    const xhrText = getter(Xhr.prototype, 'responseText');
    const xhrType = ownDescriptor(Xhr.prototype, 'responseType').set;
    const requestUrl = getter(Request.prototype, 'url');
    const requestMethod = getter(Request.prototype, 'method');
    const addressHref = getter(URL.prototype, 'href');
    const addressProtocol = getter(URL.prototype, 'protocol');
    const documentUrl = getter(Document.prototype, 'URL');
    const baseUri = getter(Node.prototype, 'baseURI');
    const storageProto = typeof Storage === 'function' ? Storage.prototype : Object.prototype;

    function dictionary() { return {__proto__: null}; }

    // What this document's storage has not yet handed to the application, per area.
    const pending = {__proto__: null, session: null, local: null};
    let sender = null;

    function pairsOf(items) {
        const keys = ownKeys(items), pairs = [];
        for (let i = 0; i < keys.length; ++i) pairs[i] = [keys[i], items[keys[i]]];
        return pairs;
    }

    function send(area, clear, items) {
        if (sender) {
            try { sender({__proto__: null, area: area, clear: clear, items: pairsOf(items)}); } catch (e) {}
            return;
        }
        if (clear || !pending[area]) pending[area] = {__proto__: null, clear: clear, items: dictionary()};
        const keys = ownKeys(items), into = pending[area].items;
        for (let i = 0; i < keys.length; ++i) into[keys[i]] = items[keys[i]];
    }

    function takePending() {
        const taken = {__proto__: null};
        const areas = ['session', 'local'];
        for (let i = 0; i < areas.length; ++i) {
            const area = pending[areas[i]];
            pending[areas[i]] = null;
            if (area)
                taken[areas[i]] = {__proto__: null, area: areas[i], clear: area.clear, items: pairsOf(area.items)};
        }
        return taken;
    }

    function one(key, value) { const items = dictionary(); items[key] = value; return items; }

    // A Storage as templates use it: its methods, and its items as properties.
    function storage(area, pairs, connected) {
        let items = dictionary(), count = 0, used = 0, order = null;
        for (let i = 0; i < pairs.length; ++i) {
            const key = toText(pairs[i][0]), value = toText(pairs[i][1]);
            if (!(key in items)) ++count;
            items[key] = value;
            used += key.length + value.length;
        }
        function changed(clear, change) { if (connected) send(area, clear, change); }
        function keys() {
            if (order === null) { order = ownKeys(items); apply(sort, order, []); }
            return order;
        }
        const methods = {__proto__: null,
            key: function (index) {
                const list = keys(), i = index >>> 0;
                return i < list.length ? list[i] : null;
            },
            getItem: function (key) {
                key = toText(key);
                return key in items ? items[key] : null;
            },
            setItem: function (key, value) {
                key = toText(key); value = toText(value);
                const had = key in items;
                const next = used - (had ? key.length + items[key].length : 0) + key.length + value.length;
                if (next > QUOTA_UNITS)
                    throw new Failure("Setting the value of '" + key + "' exceeded the quota.", 'QuotaExceededError');
                items[key] = value;
                used = next;
                if (!had) { ++count; order = null; }
                changed(false, one(key, value));
            },
            removeItem: function (key) {
                key = toText(key);
                if (!(key in items)) return;
                used -= key.length + items[key].length;
                delete items[key];
                --count;
                order = null;
                changed(false, one(key, null));
            },
            clear: function () {
                if (count === 0) return;
                items = dictionary(); count = 0; used = 0; order = null;
                changed(true, dictionary());
            }
        };
        freeze(methods);
        const own = function (name) { return typeof name === 'string' && name in items && !(name in methods); };
        return new Wrapper(create(storageProto), {__proto__: null,
            get: function (target, name) {
                if (name === 'length') return count;
                if (typeof name === 'string' && name in methods) return methods[name];
                if (own(name)) return items[name];
                return target[name];
            },
            set: function (target, name, value) {
                if (typeof name !== 'string') return false;
                methods.setItem(name, value);
                return true;
            },
            has: function (target, name) {
                return own(name) || name === 'length' || name in methods || name in target;
            },
            deleteProperty: function (target, name) {
                if (typeof name === 'string') methods.removeItem(name);
                return true;
            },
            ownKeys: function () { return apply(slice, keys(), []); },
            getOwnPropertyDescriptor: function (target, name) {
                if (!(typeof name === 'string' && name in items)) return undefined;
                return {__proto__: null, value: items[name], writable: true, enumerable: true, configurable: true};
            },
            defineProperty: function (target, name, descriptor) {
                if (typeof name !== 'string') return false;
                methods.setItem(name, descriptor.value);
                return true;
            }
        });
    }

    // The card page (the top document of a view) reads its view's items from the application at once;
    // any other document starts empty and keeps what it writes to itself.
    function initialItems(w, doc) {
        const empty = {__proto__: null, key: null, session: [], local: []};
        try {
            if (w !== w.top) return empty;
            const match = apply(exec, cardPage, [apply(documentUrl, doc, [])]);
            if (match === null) return empty;
            const xhr = new Xhr();
            apply(xhrOpen, xhr, ['GET', storageAddress + match[1], false]);
            apply(xhrSend, xhr, []);
            if (apply(xhrStatus, xhr, []) !== 200) return empty;
            const data = parseJson(apply(xhrText, xhr, []));
            return {__proto__: null, key: match[1], session: data.session || [], local: data.local || []};
        } catch (e) {
            return empty;
        }
    }

    function failed() { return new Problem('Failed to fetch'); }

    // fetch of a card-scheme address goes through XMLHttpRequest, which the engine lets reach the scheme.
    function cardFetch(w, doc) {
        const engine = w.fetch;
        return function fetch(input, init) {
            let address, method = 'GET';
            try {
                try {
                    address = apply(requestUrl, input, []);
                    method = apply(requestMethod, input, []);
                } catch (e) {
                    address = toText(input);
                }
                if (init && init.method !== undefined) method = toText(init.method);
                address = new Address(address, apply(baseUri, doc, []));
            } catch (e) {
                return apply(engine, w, arguments);
            }
            if (apply(addressProtocol, address, []) !== cardScheme) return apply(engine, w, arguments);
            const target = apply(addressHref, address, []);
            return new Waiting(function (resolve, reject) {
                if (method !== 'GET' && method !== 'get') return reject(failed());
                const xhr = new Xhr();
                apply(xhrOpen, xhr, ['GET', target]);
                apply(xhrType, xhr, ['arraybuffer']);
                apply(listen, xhr, ['load', function () {
                    const status = apply(xhrStatus, xhr, []);
                    if (status < 200 || status > 599) return reject(failed());
                    const type = apply(xhrHeader, xhr, ['Content-Type']);
                    const headers = {__proto__: null};
                    if (type) headers['Content-Type'] = type;
                    const empty = status === 204 || status === 205 || status === 304;
                    const body = empty ? null : apply(xhrResponse, xhr, []);
                    const answer = new Answer(body, {__proto__: null, status: status, headers: headers});
                    define(answer, 'url', {__proto__: null, value: target, enumerable: true});
                    resolve(answer);
                }]);
                apply(listen, xhr, ['error', function () { reject(failed()); }]);
                apply(listen, xhr, ['abort', function () { reject(failed()); }]);
                apply(xhrSend, xhr, []);
            });
        };
    }

    const initial = initialItems(window, document);
    const connected = initial.key !== null;
    const sessionArea = storage('session', initial.session, connected);
    const localArea = storage('local', initial.local, connected);

    if (connected) {
        // The channel script takes the link before any script of the page runs and hands it the bridge;
        // the card view takes what is still pending before it shows another page.
        const link = function (bridge) {
            if (sender) return;
            sender = bridge;
            const taken = takePending();
            if (taken.session) send('session', taken.session.clear, dictionaryOf(taken.session.items));
            if (taken.local) send('local', taken.local.clear, dictionaryOf(taken.local.items));
        };
        defineProperty(window, 'morvaneCardStorageLink', {__proto__: null, configurable: true, value: link});
        defineProperty(window, 'morvaneCardStorage',
                       {__proto__: null, value: freeze({__proto__: null, take: takePending})});
    }

    function dictionaryOf(pairs) {
        const items = dictionary();
        for (let i = 0; i < pairs.length; ++i) items[pairs[i][0]] = pairs[i][1];
        return items;
    }

    // Storage, cookies and fetch for `w`, whose document's sandbox took the engine's own storage away.
    function shim(w) {
        const cookie = {__proto__: null, configurable: false, enumerable: true,
                        get: function () { return ''; }, set: function () {}};
        if (w.Document) define(w.Document.prototype, 'cookie', cookie);
        define(w, 'sessionStorage', {__proto__: null, configurable: false, enumerable: true,
                                     get: function () { return sessionArea; }});
        define(w, 'localStorage', {__proto__: null, configurable: false, enumerable: true,
                                   get: function () { return localArea; }});
        if (typeof w.fetch === 'function')
            define(w, 'fetch', {__proto__: null, configurable: false, enumerable: true, writable: true,
                                value: cardFetch(w, w.document)});
    }
)JS";

} // namespace

namespace CardPageShims {

// The text is not a script by itself: it uses names of the guard's function and must be pasted
// into it. Before the bridge arrives, a later write to a key replaces the queued one, a removal is
// queued as null, and a clear starts the queue afresh. Setting a to 1, clearing, then setting b to
// 2 leaves `clear` true and b alone. The link sends that queue on before later writes. take()
// empties the queue as it reads, so the same change is not handed over twice.
QString source()
{
    // The quota is halved because a JavaScript length counts UTF-16 units of two bytes. Key "ab"
    // with value "xyz" uses 5 units; changing the value to "x" gives 5 − 5 + 3 = 3. The first
    // arg() fills %1, the second fills %2 and %3 in one pass, so a percent sign followed by a
    // digit elsewhere in the text would be taken for a marker. The dot of the page name is escaped
    // for the `cardPage` pattern, where it would match any character; in the `storageAddress`
    // string the same backslash disappears, leaving a plain dot.
    return QString::fromUtf8(kShims)
        .arg(CardStorageArea::kQuotaBytes / 2)
        .arg(QString::fromLatin1(CardUrlScheme::kName),
             QString::fromLatin1(CardSchemeHandler::kPageName).replace(QLatin1Char('.'), QStringLiteral("\\.")));
}

} // namespace CardPageShims
