#pragma once

#include <QString>

// How core services reach the screen: the app shell implements this with its toast and loading
// overlay, tests record it. Services never include widgets.
class Notices
{
public:
    virtual ~Notices() = default;

    virtual void toast(const QString& text) = 0;
    virtual void loadingStatus(const QString& text) = 0;
    // fraction in [0, 1]
    virtual void progress(const QString& status, double fraction) = 0;
    virtual void success(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    virtual void dismiss() = 0;
    // Ends a loading or progress status only: a success or error notice on screen stays for its time,
    // so a screen that reloads right after another's failure does not hide why it failed.
    virtual void dismissLoading() { dismiss(); }

    // The installed implementation, or one that only logs when none is installed.
    static Notices& current();
    // Installs `notices` (not owned); nullptr restores the logging one.
    static void install(Notices* notices);
};
