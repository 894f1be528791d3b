/*
 * Connects the scripts of a card page to the application. attach() injects a script that defines
 * the channel globals and opens a web channel to this object; the page's calls then arrive in
 * postMessage() and storageChanged(). Both check what they get before acting, and log what they
 * refuse. The user folder and the session area should be set before the page sends anything that
 * depends on them.
 */
#include "CardChannels.h"

#include "CardStorage.h"

#include "common/Log.h"
#include "common/Notices.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// Used for registerObject() and written into the script after "objects.", so it has to be a valid
// JavaScript identifier.
const QString kBridgeName = QStringLiteral("morvaneCardChannels");

// Defines the channel globals; each sends through the bridge once the web channel is open and keeps
// what comes before that in order.
QString channelGlobals()
{
    // The names become a quoted list such as 'A','B' inside the script's array, so a name must not
    // contain a quote or a backslash.
    QStringList names;
    for (const QString& name : CardChannelMessages::names())
        names.append(QLatin1Char('\'') + name + QLatin1Char('\''));
    // The globals are frozen and cannot be redefined, so a page script cannot put its own in their
    // place. The storage link is picked up when this script runs, so the storage's script has to
    // have set it by then; without it the channels still work. Both placeholders are filled by one
    // arg() call, which does not search the inserted text again.
    return QStringLiteral(R"JS(
(function () {
    'use strict';
    var bridge = null;
    var waiting = [];
    // The storage's link to the application, taken before any script of the page can see it.
    var storageLink = window.morvaneCardStorageLink;
    delete window.morvaneCardStorageLink;
    function channel(name) {
        return Object.freeze({
            postMessage: function (message) {
                if (bridge) bridge.postMessage(name, message);
                else waiting.push([name, message]);
            }
        });
    }
    [%1].forEach(function (name) {
        Object.defineProperty(window, name, { value: channel(name), writable: false, configurable: false });
    });
    new QWebChannel(qt.webChannelTransport, function (webChannel) {
        bridge = webChannel.objects.%2;
        waiting.forEach(function (message) { bridge.postMessage(message[0], message[1]); });
        waiting = [];
        if (typeof storageLink === 'function')
            storageLink(function (change) { bridge.storageChanged(change); });
    });
})();
)JS")
        .arg(names.join(QLatin1Char(',')), kBridgeName);
}

QString webChannelLibrary()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly)) {
        // With an empty library the globals are still defined but the bridge never opens, so
        // messages just wait in the page.
        qCWarning(lcApp) << "qwebchannel.js is missing: card page channels are off";
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

CardChannels::CardChannels(QObject* parent) : QObject(parent) {}

void CardChannels::attach(QWebEnginePage* page)
{
    auto* webChannel = new QWebChannel(page);
    // Registering makes the public invokable methods, slots, signals and properties of this object
    // reachable from the page, so a new Q_INVOKABLE here is open to page scripts too.
    webChannel->registerObject(kBridgeName, this);
    // The transport exists only in the world named here, so the script below has to run in the
    // same one.
    page->setWebChannel(webChannel, QWebEngineScript::MainWorld);

    // Built once and shared by later pages. The library comes first because the globals construct
    // a QWebChannel as they run.
    static const QString source = webChannelLibrary() + channelGlobals();
    QWebEngineScript script;
    script.setName(QStringLiteral("morvane-card-channels"));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    page->scripts().insert(script);
}

void CardChannels::postMessage(const QString& channel, const QVariant& payload)
{
    namespace M = CardChannelMessages;
    // A branch returns only when its payload passes the check; a bad payload and an unknown
    // channel both fall through to the log line.
    if (channel == QLatin1String(M::kAlert)) {
        if (const auto text = M::alertText(payload)) return Notices::current().toast(*text);
    } else if (channel == QLatin1String(M::kPlayWord)) {
        if (const auto word = M::playWord(payload)) return Q_EMIT playWordRequested(*word);
    } else if (channel == QLatin1String(M::kCheckWord)) {
        if (const auto word = M::checkWord(payload)) return Q_EMIT checkWordRequested(*word);
    } else if (channel == QLatin1String(M::kImage)) {
        if (const auto click = M::imageClick(payload, m_userFolder)) return Q_EMIT imageClicked(*click);
    } else if (channel == QLatin1String(M::kCard)) {
        if (const auto link = M::cardLink(payload)) return Q_EMIT cardLinkClicked(*link);
    }
    // The name comes from the page and can have any length, so the log takes 64 characters at
    // most.
    qCInfo(lcApp).noquote() << "card page message refused on" << channel.left(64);
}

void CardChannels::storageChanged(const QVariant& change)
{
    const std::optional<CardStorageChange> checked = CardStorageChange::read(change);
    if (!checked) {
        qCInfo(lcApp) << "card page storage change refused";
        return;
    }
    if (checked->local) {
        // The local area is shared through one instance, and changed() is called whether or not
        // the change could be applied.
        if (!checked->applyTo(CardLocalStorage::instance().area())) qCInfo(lcApp) << "card page storage is full";
        return CardLocalStorage::instance().changed();
    }
    // Without a session area the change is dropped without a log line.
    if (m_session && !checked->applyTo(*m_session)) qCInfo(lcApp) << "card page storage is full";
}

void CardChannels::takeStorageChanges(const QVariant& pending)
{
    // A script object arrives as a map; anything else, such as null from a page without storage,
    // is ignored.
    if (pending.typeId() != QMetaType::QVariantMap) return;
    const QVariantMap areas = pending.toMap();
    for (const char* area : {"session", "local"}) {
        const QVariant change = areas.value(QString::fromLatin1(area));
        // The key only finds the change. Which area it goes to is decided by the change's own
        // content in storageChanged().
        if (change.isValid()) storageChanged(change);
    }
}
