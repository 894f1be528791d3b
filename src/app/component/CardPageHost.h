#pragma once

#include <QString>
#include <QVariant>

#include <functional>

// What the card view's state asks of the page that shows it: the web view in the application, a
// scripted stand-in in tests.
class CardPageHost
{
public:
    virtual ~CardPageHost() = default;

    // Shows `html` as the whole page; `done` follows once it has loaded (false when it failed or a
    // later page replaced it).
    virtual void showPage(const QString& html, std::function<void(bool loaded)> done) = 0;
    // Runs `script` in the shown page, apart from the page's own scripts; `done` gets its result (an
    // invalid value when it failed).
    virtual void runScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
    // Turns the card over towards its new side; the new page is written meanwhile.
    virtual void startFlip() = 0;
    // Sets the card flat at once.
    virtual void resetFlip() = 0;
    virtual void stopLoading() = 0;
};
