#include "CardUrlScheme.h"

#include <QRegularExpression>
#include <QWebEngineUrlScheme>

namespace CardUrlScheme {

void registerScheme()
{
    QWebEngineUrlScheme scheme(kName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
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

std::optional<QByteArray> withPolicy(const QByteArray& html, const QString& policy)
{
    static const QRegularExpression head(QStringLiteral("<head(\\s[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(html);
    const QRegularExpressionMatch match = head.match(text);
    if (!match.hasMatch()) return std::nullopt;
    QString out = text;
    out.insert(match.capturedEnd(), QString::fromUtf8(policyElement(policy)));
    return out.toUtf8();
}

} // namespace CardUrlScheme
