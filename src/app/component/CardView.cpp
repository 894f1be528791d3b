#include "CardView.h"

#include "App.h"
#include "CardChannels.h"
#include "CardFlipOverlay.h"
#include "CardSchemeHandler.h"
#include "CardTagRow.h"
#include "CardViewActions.h"
#include "CardViewController.h"
#include "CardWebPage.h"
#include "RoundedCorners.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "service/CardViewPage.h"

#include <QDateTime>
#include <QFrame>
#include <QResizeEvent>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

constexpr int kTopSpace = 10;
constexpr int kCardRadius = 14;
constexpr int kBottomRowInset = 12;
constexpr int kBottomRowLift = 10;
constexpr int kBottomRowHeight = 32;
// After the new side's page has loaded, one or two frames pass before it is drawn.
constexpr int kDrawnAfterLoadMs = 50;
// The turn holds edge-on at most this long for the new side; then the live view takes over.
constexpr int kEdgeWaitMs = 600;
// A page that has not handed over its storage changes by then (its renderer hangs) is left without them.
constexpr int kStorageTakeWaitMs = 1000;
// Runs in the shown card page: what its storage has not yet sent to the application.
const QString kTakeStorage = QStringLiteral("(function () { var s = window.morvaneCardStorage; return s && typeof "
                                            "s.take === 'function' ? s.take() : null; })()");
const QString kPageEndedNotice = QStringLiteral("卡片页面出错，已显示纯文本");

} // namespace

CardView::CardView(CardViewController* controller, CardViewServices services, OnOption onOption, bool delayFront,
                   QWidget* parent)
    : QWidget(parent), m_key(QUuid::createUuid().toString(QUuid::Id128))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTopSpace, 0, 0);
    m_content = new QWidget(this);
    layout->addWidget(m_content);

    m_card = new QFrame(m_content);
    m_card->setObjectName(QStringLiteral("cardViewCard"));
    m_card->setStyleSheet(QStringLiteral("#cardViewCard { background: white; border-radius: %1px; }").arg(kCardRadius));
    auto* cardLayout = new QVBoxLayout(m_card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    auto* contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(m_card);

    m_webView = new QWebEngineView(m_card);
    cardLayout->addWidget(m_webView);
    RoundedCorners::keepClipped(m_webView, kCardRadius);
    watchInput(m_webView);
    m_channels = new CardChannels(this);
    m_channels->setSessionStorage(&m_session);
    CardSchemeHandler::instance().setStorageSource(m_key, [this] { return storageJson(); });
    makePage();

    m_bottomRow = new QWidget(m_content);
    m_tagRow = new CardTagRow(m_bottomRow);
    (new QVBoxLayout(m_bottomRow))->setContentsMargins(0, 0, 0, 0);
    m_bottomRow->layout()->addWidget(m_tagRow);
    m_bottomRow->hide();

    m_overlay = new CardFlipOverlay(this);
    m_flip = new QVariantAnimation(this);
    m_flip->setStartValue(0.0);
    m_flip->setEndValue(1.0);
    m_flip->setDuration(CardViewState::kFlipDurationMs);
    connect(m_flip, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { onFlipValue(v.toDouble()); });
    connect(m_flip, &QVariantAnimation::finished, this, &CardView::endFlip);
    m_edgeWait = new QTimer(this);
    m_edgeWait->setSingleShot(true);
    m_edgeWait->setInterval(kEdgeWaitMs);
    connect(m_edgeWait, &QTimer::timeout, this, &CardView::endFlip);

    CardScreenOpeners screens = services.screens;
    m_state = new CardViewState(controller, std::move(services), this, std::move(onOption), delayFront, this);
    connect(m_state, &CardViewState::viewerReady, this, [this](const QString& folder) {
        CardSchemeHandler::instance().setRoot(folder);
        m_channels->setUserFolder(folder);
    });
    m_actions = new CardViewActions(this, m_state, m_channels, m_tagRow, std::move(screens));
    m_state->start();
}

CardView::~CardView()
{
    // The page answers scripts still in flight while it is destroyed among this widget's children, after
    // this destructor: by then the view is half gone and a guard on the widget itself would still pass.
    *m_alive = false;
    CardSchemeHandler::instance().removePage(m_key);
    // The state's callbacks reach the page; it goes first.
    delete m_state;
    // A page never given an address (the screen still waited for its first card) is not set up yet, and
    // Stop would set it up now: in a window being torn down that takes the window's focus chain with it.
    if (m_pageStarted) m_page->triggerAction(QWebEnginePage::Stop);
}

void CardView::makePage()
{
    m_page = new CardWebPage(CardSchemeHandler::cardProfile(), m_webView);
    m_page->setUrlRequestInterceptor(new CardRequestFilter(m_page));
    if (m_openExternal) m_page->setOpenExternal(m_openExternal);
    // Channels first: the first page already finds them.
    m_channels->attach(m_page);
    m_webView->setPage(m_page);
    CardWebPage* page = m_page;
    connect(page, &QWebEnginePage::loadingChanged, this, [this, page](const QWebEngineLoadingInfo& info) {
        if (page != m_page || info.url() != m_pendingUrl || info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            return;
        const bool loaded = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
        // The start-up measurements read this line: the first card of the run is on screen.
        static bool firstShown = false;
        if (loaded && !std::exchange(firstShown, true))
            qCInfo(lcApp) << "first card shown at" << QDateTime::currentMSecsSinceEpoch();
        if (isFlipping()) QTimer::singleShot(kDrawnAfterLoadMs, this, &CardView::pictureBack);
        if (auto done = std::exchange(m_pendingDone, {})) done(loaded);
    });
    // Queued: the page that lost its renderer is not replaced from within its own signal.
    connect(
        page, &QWebEnginePage::renderProcessTerminated, this,
        [this, page](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
            if (page != m_page || status == QWebEnginePage::NormalTerminationStatus) return;
            qCWarning(lcApp) << "card page renderer ended:" << status << code;
            recoverPage();
        },
        Qt::QueuedConnection);
}

void CardView::recoverPage()
{
    CardWebPage* old = m_page;
    m_webView->setPage(nullptr);
    makePage();
    old->deleteLater();
    Notices::current().toast(App::changeLangeString(this, kPageEndedNotice));
    // What waited for the lost page now waits for the text in its place, so the host hears of the side.
    m_pendingUrl = CardSchemeHandler::instance().publishPage(m_key, CardViewPage::textOnly(m_state->shownText()));
    m_page->expect(m_pendingUrl);
    m_pageStarted = true;
    m_page->setUrl(m_pendingUrl);
}

void CardView::setOpenExternal(std::function<void(const QUrl&)> open)
{
    m_openExternal = open;
    m_page->setOpenExternal(std::move(open));
}

void CardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutOverlays();
}

// The web view's input arrives at a child widget that it may make later; every child is watched.
void CardView::watchInput(QObject* object)
{
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        if (child->isWidgetType()) watchInput(child);
    }
}

bool CardView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) watchInput(child);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::TouchEnd:
        m_page->noteUserInput();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CardView::layOutOverlays()
{
    m_bottomRow->setGeometry(kBottomRowInset, m_content->height() - kBottomRowLift - kBottomRowHeight,
                             std::max(0, m_content->width() - 2 * kBottomRowInset), kBottomRowHeight);
    m_overlay->setGeometry(m_content->geometry());
}

void CardView::showPage(const QString& html, std::function<void(bool)> done)
{
    const quint64 show = ++m_shows;
    if (!m_pageStarted) return navigate(html, std::move(done));
    // The next side is built while this one is shown, and often at once: what this page wrote to its
    // storage and has not sent yet is taken first, so that the next page reads it.
    auto proceed = std::make_shared<std::function<void(const QVariant&)>>(
        [this, show, html, done = std::move(done)](const QVariant& pending) mutable {
            m_channels->takeStorageChanges(pending);
            if (show == m_shows) navigate(html, std::move(done));
        });
    auto once = [proceed](const QVariant& pending) {
        if (auto step = std::exchange(*proceed, {})) step(pending);
    };
    m_page->runJavaScript(kTakeStorage, QWebEngineScript::MainWorld, [alive = m_alive, once](const QVariant& pending) {
        if (*alive) once(pending);
    });
    QTimer::singleShot(kStorageTakeWaitMs, this, [once] { once(QVariant()); });
}

QByteArray CardView::storageJson()
{
    return QByteArrayLiteral("{\"session\":") + m_session.json() + QByteArrayLiteral(",\"local\":") +
           CardLocalStorage::instance().json() + '}';
}

void CardView::navigate(const QString& html, std::function<void(bool)> done)
{
    m_pendingUrl = CardSchemeHandler::instance().publishPage(m_key, html);
    m_pendingDone = std::move(done);
    m_page->expect(m_pendingUrl);
    m_pageStarted = true;
    m_page->setUrl(m_pendingUrl);
}

void CardView::runScript(const QString& script, std::function<void(const QVariant&)> done)
{
    // Apart from the page's own scripts, which cannot stand in for the document or JSON.
    if (!done) return m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                          [alive = m_alive, done = std::move(done)](const QVariant& result) {
                              if (*alive) done(result);
                          });
}

bool CardView::isFlipping() const
{
    return m_overlay->isVisible();
}

void CardView::startFlip()
{
    endFlip();
    if (!isVisible() || m_content->width() <= 0 || m_content->height() <= 0) return;
    m_overlay->setGeometry(m_content->geometry());
    m_overlay->setPicture(m_content->grab());
    m_overlay->setValue(0);
    m_overlay->show();
    m_overlay->raise();
    m_flip->start();
}

void CardView::resetFlip()
{
    endFlip();
}

void CardView::stopLoading()
{
    if (m_pageStarted) m_page->triggerAction(QWebEnginePage::Stop);
}

void CardView::onFlipValue(double value)
{
    if (value >= 0.5 && !m_backPictured) {
        if (!m_waitingForBack) {
            m_waitingForBack = true;
            m_flip->pause();
            m_overlay->setValue(0.5);
            m_edgeWait->start();
        }
        return;
    }
    m_overlay->setValue(value);
}

void CardView::pictureBack()
{
    if (!isFlipping()) return;
    m_overlay->setPicture(m_content->grab());
    m_backPictured = true;
    if (m_waitingForBack) {
        m_waitingForBack = false;
        m_edgeWait->stop();
        m_flip->resume();
    }
}

void CardView::endFlip()
{
    m_edgeWait->stop();
    m_flip->stop();
    m_overlay->hide();
    m_backPictured = false;
    m_waitingForBack = false;
}

bool CardView::textInputFocused() const
{
    QWidget* page = m_webView->focusProxy();
    return page && page->hasFocus() && page->testAttribute(Qt::WA_InputMethodEnabled) &&
           page->inputMethodQuery(Qt::ImEnabled).toBool();
}
