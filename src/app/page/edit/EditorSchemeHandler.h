#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

#include <optional>

class QWebEngineProfile;

// Serves the note editor's page through its own URL scheme: "/index.html" is the bundle's entry page,
// "/editor/<name>" a file of the installed bundle's folder, any other bare name a media file of the
// user files folder (the rules of CardFiles). The page is served with a content security policy that admits the
// bundle's own scripts only, so field HTML from imports is shown but never runs; a media name never serves a script.
class EditorSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    static constexpr const char* kBundlePrefix = "editor/";

    static EditorSchemeHandler& instance();
    // The shared web profile with this handler installed.
    static QWebEngineProfile* editorProfile();

    // The user files folder; the bundle lives in its "editor" sub-folder.
    void setRoot(const QString& userFolder) { m_root = userFolder; }
    const QString& root() const { return m_root; }

    // The address of the bundle's entry page.
    static QUrl pageUrl();
    // The policy placed in front of the entry page.
    static QString contentSecurityPolicy();
    // `html` with the policy placed where the parser takes it before anything of the page.
    static QByteArray withPolicy(const QByteArray& html);
    // The file a request path (already decoded, without its leading "/") maps to, or nullopt.
    std::optional<QString> resolve(const QString& name) const;

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    explicit EditorSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

    QString m_root;
};
