#include "CardUrlScheme.h"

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

} // namespace CardUrlScheme
