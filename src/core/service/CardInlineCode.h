#pragma once

#include <QString>
#include <QStringList>

// The code a card page's own HTML carries inline, read as the browser's parser reads it: the text of
// each script element and the value of each event handler attribute. The page's policy lets exactly
// these run, by their hashes, so that text a script puts together later (from a style sheet or a
// picture of the web, say) never becomes code. Reading too much only allows more of the card's own
// text; reading a script wrongly stops that script, never lets another one run.
namespace CardInlineCode {

struct Code
{
    QStringList scripts;
    QStringList handlers;
};

Code read(const QString& html);

// "'sha256-<base64>'": `code` (as UTF-8) named for a content security policy.
QString hashSource(const QString& code);

} // namespace CardInlineCode
