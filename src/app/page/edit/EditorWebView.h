#pragma once

#include "EditorPageHost.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QWidget>

class CardWebPage;
class QWebEngineView;

// The page's side of the web channel: one call in, answered by the registered handler.
class EditorChannel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void setHandler(const QString& name, EditorPageHost::Handler handler) { m_handlers.insert(name, handler); }

    // Called by the page's script: {"ok": true, "value": ...} or {"ok": false, "error": text}.
    Q_INVOKABLE QVariantMap callHandler(const QString& name, const QVariant& arguments);

private:
    QHash<QString, EditorPageHost::Handler> m_handlers;
};

// The embedded web view that shows the note editor's page, fenced like a card page and more: it goes
// only to the editor's own address, opens no window, and the bridge exists in its main frame only.
class EditorWebView : public QWidget, public EditorPageHost
{
    Q_OBJECT
public:
    explicit EditorWebView(QWidget* parent = nullptr);
    ~EditorWebView() override;

    // Loads the editor page from the installed bundle under the user files folder `userFolder`.
    void load(const QString& userFolder);

    void runScript(const QString& script, std::function<void(const QVariant&)> done) override;
    void registerHandler(const QString& name, Handler handler) override;

    QWebEngineView* view() const { return m_view; }
    CardWebPage* page() const { return m_page; }

private:
    QWebEngineView* m_view;
    CardWebPage* m_page;
    bool m_loadStarted = false;
    EditorChannel* m_channel;
};
