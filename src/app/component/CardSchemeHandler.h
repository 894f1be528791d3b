#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

#include <functional>

class QWebEngineProfile;

// Serves card pages and the files they name through the card URL scheme. Each card view's page lives
// in memory under the view's key (never in the media folder, so several views never share a page
// file); every other path is a file of the user files folder that a card page may reach (see
// CardFiles), and anything else is refused. A view's card page also reads its storage items here when its
// document is created (CardPageShims).
class CardSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    // The page's own name: the bundle list reserves it, so no media file carries it.
    static constexpr const char* kPageName = "viewer.html";

    static CardSchemeHandler& instance();
    // The shared web profile with this handler installed.
    static QWebEngineProfile* cardProfile();

    // The folder that files are served from (the viewer folder, which holds the media files).
    void setRoot(const QString& folder) { m_root = folder; }
    const QString& root() const { return m_root; }

    // Keeps `html`, under the card pages' content security policy, as the page of `viewKey` and returns
    // an address of it that differs from the last one, so that navigating there loads the new page.
    QUrl publishPage(const QString& viewKey, const QString& html);
    // Drops the view's page and its storage source.
    void removePage(const QString& viewKey);
    // What the view's card page reads of its storage when its document is created (JSON).
    void setStorageSource(const QString& viewKey, std::function<QByteArray()> source);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    explicit CardSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

    QString m_root;
    QHash<QString, QByteArray> m_pages;
    QHash<QString, std::function<QByteArray()>> m_storage;
    quint64 m_published = 0;
};

// Keeps a card page's requests that the card scheme cannot answer away from the network layer: a
// card-scheme address with a host (what "//x" becomes) and every scheme but the card scheme, inline
// data and web addresses are blocked.
class CardRequestFilter : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    static bool allows(const QUrl& url);
    // `allows`, and no code (scripts, modules, workers) from the web.
    static bool allows(const QUrl& url, QWebEngineUrlRequestInfo::ResourceType type);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};
