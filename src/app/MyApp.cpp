#include "MyApp.h"

#include "App.h"
#include "WindowPlacement.h"
#include "common/Log.h"
#include "component/QVNoticeOverlay.h"
#include "component/RouteStack.h"
#include "component/ScrollBarLook.h"
#include "notifier/ThemeStateNotifier.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QQuickWidget>
#include <QShortcut>
#include <QWindow>

MyApp::MyApp(QWidget* parent) : QWidget(parent), m_routes(new RouteStack(this)), m_overlay(new QVNoticeOverlay(this))
{
    setWindowTitle(QStringLiteral("Morvane"));
    setMinimumSize(720, 560);
    resize(1100, 760);
    applyTheme();
    // The window's own scrollbars get a look in the theme's colours that says where the list is.
    new ScrollBarLook(this);
    connect(&ThemeStateNotifier::themeProvider(), &ThemeStateNotifier::changed, this, &MyApp::applyTheme);
    Notices::install(m_overlay);
    if (App::exists()) App::app().setNavigator(m_routes);
    // The platform's quit keys take the close button's way out; Escape only ever goes back.
    // A desktop without a theme names no quit keys; Ctrl+Q is the usual ones there.
    QKeySequence quitKeys(QKeySequence::Quit);
    if (quitKeys.isEmpty()) quitKeys = QKeySequence(Qt::CTRL | Qt::Key_Q);
    auto* quit = new QShortcut(quitKeys, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    m_overlay->raise();
}

MyApp::~MyApp()
{
    keepPlacement();
    if (App::exists() && App::app().navigator() == m_routes) App::app().setNavigator(nullptr);
    if (&Notices::current() == static_cast<Notices*>(m_overlay)) Notices::install(nullptr);
}

void MyApp::prepareWebSurface()
{
    if (findChild<QQuickWidget*>(QStringLiteral("webSurface"))) return;
    // Never shown: it only tells Qt, when the window is made, that web views will draw in it.
    auto* surface = new QQuickWidget(this);
    surface->setObjectName(QStringLiteral("webSurface"));
    surface->setAttribute(Qt::WA_DontShowOnScreen);
    surface->hide();
}

void MyApp::showPlaced()
{
    m_placed = true;
    if (WindowPlacement().restore(*this))
        showMaximized();
    else
        show();
}

void MyApp::keepPlacement() const
{
    if (m_placed) WindowPlacement().save(*this);
}

void MyApp::closeEvent(QCloseEvent* event)
{
    // Before the window is hidden, while it still knows whether it is maximised.
    keepPlacement();
    QWidget::closeEvent(event);
}

void MyApp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_painted && windowHandle()) windowHandle()->installEventFilter(this);
}

bool MyApp::eventFilter(QObject* watched, QEvent* event)
{
    // The first exposure paints the window at once: the start-up measurements read this line.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() &&
        !std::exchange(m_painted, true)) {
        qCInfo(lcApp) << "window first painted at" << QDateTime::currentMSecsSinceEpoch();
        windowHandle()->removeEventFilter(this);
    }
    return QWidget::eventFilter(watched, event);
}

void MyApp::setHome(QWidget* home)
{
    m_routes->setRoot(home);
    m_overlay->raise();
}

void MyApp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_routes->setGeometry(rect());
    m_overlay->setGeometry(rect());
}

void MyApp::keyPressEvent(QKeyEvent* event)
{
    // Escape is the desktop's back action; it reaches here when no view inside took it. At the root
    // there is nothing to go back to, and it does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_routes->back();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MyApp::applyTheme()
{
    const ThemeState& theme = ThemeStateNotifier::themeProvider().state();
    setPalette(theme.palette);
    setFont(theme.font);
}
