#pragma once

#include "MorvaneStartState.h"

#include <QWidget>

#include <functional>

// The start screen at the root of the window: the launch screen while the start-up runs, then the
// error screen, the sign-in screen or the tab shell, as its state decides.
class MorvaneStart : public QWidget
{
    Q_OBJECT
public:
    explicit MorvaneStart(QWidget* parent = nullptr);

    MorvaneStartState* state() const { return m_state; }
    QWidget* currentScreen() const { return m_screen; }
    MorvaneStartState::Screen currentKind() const { return m_kind; }

    // What "退出" on the error screen does; the application's quit by default.
    void setQuitAction(std::function<void()> quit) { m_quit = std::move(quit); }

private:
    void rebuild();

    MorvaneStartState* m_state;
    QWidget* m_screen = nullptr;
    MorvaneStartState::Screen m_kind = MorvaneStartState::Screen::Launch;
    std::function<void()> m_quit;
};
