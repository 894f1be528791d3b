/*
 * Keeps one child widget on show that matches what the state's build() returns. The constructor
 * puts up the launch screen and leaves onCreate() to the event loop; from then on each changed()
 * signal runs rebuild(), which swaps the widget when the kind differs.
 */
#include "MorvaneStart.h"

#include "App.h"
#include "QVLuanchWidget.h"
#include "QVStartErrorWidget.h"
#include "QVTabBarView.h"
#include "common/Timers.h"
#include "page/Login/QVLoginWidget.h"

#include <QCoreApplication>
#include <QVBoxLayout>

MorvaneStart::MorvaneStart(QWidget* parent)
    : QWidget(parent), m_state(new MorvaneStartState(this)), m_quit([] { QCoreApplication::quit(); })
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Connected before initState() subscribes to events, so that no change is missed.
    connect(m_state, &MorvaneStartState::changed, this, &MorvaneStart::rebuild);
    m_state->initState();
    m_screen = new QVLuanchWidget(this);
    layout->addWidget(m_screen);
    // Started after the launch screen exists, so that it shows while the start-up runs.
    App::app().timers().singleShot(0, m_state, [this] { m_state->onCreate(); });
}

void MorvaneStart::rebuild()
{
    const auto kind = m_state->build();
    // The same screen stays (with its state); only the error screen shows a new cause each time.
    if (kind == m_kind && kind != MorvaneStartState::Screen::Error) return;
    m_kind = kind;
    QWidget* next = nullptr;
    switch (kind) {
    case MorvaneStartState::Screen::Launch:
        next = new QVLuanchWidget(this);
        break;
    case MorvaneStartState::Screen::Error:
        // build() answers Error only while collectionProblem() is set, which is what allows the
        // dereference here.
        next = new QVStartErrorWidget(
            *App::app().collectionProblem(), [this] { m_state->retry(); },
            [this] {
                // Looked up at the click, so an action set after this screen was made still
                // counts.
                if (m_quit) m_quit();
            },
            this);
        break;
    case MorvaneStartState::Screen::SignIn:
        next = new QVLoginWidget(true, this);
        break;
    case MorvaneStartState::Screen::Shell:
        next = new QVTabBarWidget(this);
        break;
    }
    if (m_screen) {
        layout()->removeWidget(m_screen);
        m_screen->hide();
        // Deleted later, not now: the error screen's own retry callback can lead here, and that
        // widget must outlive the call.
        m_screen->deleteLater();
    }
    m_screen = next;
    layout()->addWidget(m_screen);
    m_screen->show();
}
