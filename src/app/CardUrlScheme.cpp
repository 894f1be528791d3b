#include "CardUrlScheme.h"

#include <QWebEngineUrlScheme>

namespace CardUrlScheme {

void registerScheme()
{
    QWebEngineUrlScheme scheme(kName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Card pages have opaque origins (CardSchemeHandler), for which a font or a script's request of the
    // scheme is a cross-origin one: the scheme answers those.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
    QWebEngineUrlScheme editor(kEditorName);
    editor.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    editor.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(editor);
}

void refuseWebRtc()
{
    constexpr const char* kFlags = "QTWEBENGINE_CHROMIUM_FLAGS";
    const QByteArray flag = QByteArrayLiteral("--force-webrtc-ip-handling-policy=disable_non_proxied_udp");
    QByteArray flags = qgetenv(kFlags);
    if (flags.contains("--force-webrtc-ip-handling-policy")) return;
    qputenv(kFlags, flags.isEmpty() ? flag : flags + ' ' + flag);
}

QByteArray policyElement(const QString& policy)
{
    return QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"%1\">").arg(policy).toUtf8();
}

namespace {

bool isHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// The end of the comment that starts at `from` ("<!--"), by the tokenizer's rules: "<!-->" and "<!--->"
// end at once, any other at the first "-->" or "--!>", and one never closed runs to the end.
qsizetype commentEnd(const QByteArray& html, qsizetype from)
{
    const qsizetype body = from + 4;
    if (html.mid(body, 1) == ">") return body + 1;
    if (html.mid(body, 2) == "->") return body + 2;
    for (qsizetype dashes = html.indexOf("--", body); dashes >= 0; dashes = html.indexOf("--", dashes + 1)) {
        if (html.mid(dashes + 2, 1) == ">") return dashes + 3;
        if (html.mid(dashes + 2, 2) == "!>") return dashes + 4;
    }
    return html.size();
}

} // namespace

qsizetype policyPlace(const QByteArray& html)
{
    qsizetype at = html.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < html.size()) {
        if (isHtmlSpace(html.at(at))) {
            ++at;
        } else if (html.mid(at, 4) == "<!--") {
            at = commentEnd(html, at);
        } else if (html.mid(at, 9).compare("<!doctype", Qt::CaseInsensitive) == 0) {
            // Quotes do not protect a '>' inside a doctype: the first one ends it.
            const qsizetype end = html.indexOf('>', at);
            at = end < 0 ? html.size() : end + 1;
        } else {
            break;
        }
    }
    return at;
}

QByteArray withPolicy(const QByteArray& html, const QString& policy)
{
    // Before the page's own first tag or text the parser makes the head itself and puts the policy in it,
    // ahead of every script, frame or request the page holds.
    QByteArray out = html;
    out.insert(policyPlace(html), policyElement(policy));
    return out;
}

} // namespace CardUrlScheme
