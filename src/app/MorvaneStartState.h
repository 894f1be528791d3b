#pragma once

#include <QObject>
#include <QVariant>

// The start screen's state: runs the start-up sequence, then decides which screen the window shows,
// and for the rest of the run answers the launch screen's end, sign-in, sign-out and the native host.
class MorvaneStartState : public QObject
{
    Q_OBJECT
public:
    enum class Screen { Launch, Error, SignIn, Shell };

    explicit MorvaneStartState(QObject* parent = nullptr);

    // Subscribes to the event bus. The start-up itself waits for onCreate().
    void initState();
    // The start-up sequence: the application object, the web environment, the user files folder, the
    // mirrored settings and the session, then the native host's channel.
    void onCreate();
    // The screen for the state as it stands.
    Screen build() const;

    bool launchDone() const { return m_launchDone; }
    bool needLogin() const { return m_needLogin; }
    bool started() const { return m_started; }

    // The error screen's two ways on.
    void retry();

    // A call of the native host on "plugin_apple".
    void onMethodCall(const QString& method, const QVariant& argument);

Q_SIGNALS:
    // The screen may have changed: the view redraws.
    void changed();

private:
    void onEvent(const class EventFn& event);
    void onLauncherBack();
    void loginOut();
    // Reads the stored session again (after the launch screen, which may come before the preferences).
    void readSession();

    bool m_launchDone = false;
    bool m_needLogin = false;
    bool m_started = false;
    // "luancherBack" came before the start-up had the preferences to record it in.
    bool m_launcherBackPending = false;
};
