/*
 * Embeds the editor page in a web view and joins it to the application in both directions.
 * Outwards, runScript evaluates a script in the page and passes its value back later; inwards, the
 * page calls EditorChannel::callHandler over a web channel, which looks up the handler registered
 * under that name. The constructor sets up the page, the channel and the channel library, so they
 * are in place before load creates the first document.
 */
#include "EditorWebView.h"

#include "EditorSchemeHandler.h"
#include "common/Log.h"
#include "component/CardWebPage.h"

#include <QFile>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace {

const QString kEditorBridgeName = QStringLiteral("morvaneEditor");

QString editorChannelLibrary()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcApp) << "qwebchannel.js is missing: the editor page cannot reach the application";
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

QVariantMap EditorChannel::callHandler(const QString& name, const QVariant& arguments)
{
    // The lookup happens at call time, so a handler registered after the load is found too. A
    // refused call still gets an answer, and the log takes at most 64 characters of a name whose
    // length the page decides.
    const auto handler = m_handlers.constFind(name);
    if (handler == m_handlers.cend() || arguments.typeId() != QMetaType::QVariantList) {
        qCInfo(lcApp).noquote() << "editor page call refused:" << name.left(64);
        return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("refused")}};
    }
    const Expected<QVariant> reply = (*handler)(arguments.toList());
    if (!reply) return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), reply.error().message}};
    return {{QStringLiteral("ok"), true}, {QStringLiteral("value"), *reply}};
}

EditorWebView::EditorWebView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QWebEngineView(this);
    m_page = new CardWebPage(EditorSchemeHandler::editorProfile(), m_view);
    m_view->setPage(m_page);
    layout->addWidget(m_view);

    m_channel = new EditorChannel(this);
    auto* webChannel = new QWebChannel(m_page);
    webChannel->registerObject(kEditorBridgeName, m_channel);
    // The bridge, the library below and the scripts of runScript share the main world with the
    // bundle's own code; script worlds do not see each other's variables.
    m_page->setWebChannel(webChannel, QWebEngineScript::MainWorld);
    // The channel library only; the bundle opens the channel itself. Never in sub-frames, which the
    // page's policy forbids anyway.
    static const QString library = editorChannelLibrary();
    QWebEngineScript script;
    script.setName(QStringLiteral("morvane-editor-channel"));
    // Read from the resource once and reused by later views. It is empty when the resource is
    // missing; the view is built all the same.
    script.setSourceCode(library);
    // Runs before the document's own scripts, so the bundle finds the library when it opens the
    // channel.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    m_page->scripts().insert(script);
}

EditorWebView::~EditorWebView()
{
    // Stop sets up a page never loaded, which in a window being torn down breaks its focus chain.
    if (m_loadStarted) m_page->triggerAction(QWebEnginePage::Stop);
}

void EditorWebView::load(const QString& userFolder)
{
    // Requests are resolved against this folder, so it is set before the load. The handler is
    // shared: a load with another folder changes it for open views too.
    EditorSchemeHandler::instance().setRoot(userFolder);
    const QUrl url = EditorSchemeHandler::pageUrl();
    m_page->expect(url);
    m_loadStarted = true;
    m_page->load(url);
}

void EditorWebView::runScript(const QString& script, std::function<void(const QVariant&)> done)
{
    // The result arrives later, perhaps after the view is gone; `done` is then dropped, so a
    // caller cannot count on it being run.
    QPointer<EditorWebView> guard(this);
    m_page->runJavaScript(script, QWebEngineScript::MainWorld, [guard, done = std::move(done)](const QVariant& v) {
        if (guard && done) done(v);
    });
}

void EditorWebView::registerHandler(const QString& name, Handler handler)
{
    m_channel->setHandler(name, std::move(handler));
}
