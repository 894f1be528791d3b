#pragma once

#include "common/Expected.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

// What the note editor's state asks of the page that shows the editor: the web view in the
// application, a scripted stand-in in tests.
class EditorPageHost
{
public:
    // A handler answers the page's call with a value, or fails it with a message.
    using Handler = std::function<Expected<QVariant>(const QVariantList& arguments)>;

    virtual ~EditorPageHost() = default;

    // Runs `script` in the page; `done` gets its value (an invalid value when it failed or returned
    // nothing).
    virtual void runScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
    // Makes `name` callable from the page; a later registration of the same name replaces it.
    virtual void registerHandler(const QString& name, Handler handler) = 0;
};
