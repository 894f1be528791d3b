#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The texts a user sees on the screen: what the visible widgets paint (labels, buttons, painted cells,
// charts, heat maps), and what they show without painting it now (tooltips, window titles, placeholders of
// filled fields, the entries of closed lists).
namespace ShownTexts {

struct Seen
{
    QString where; // the widget's class and object name, or "painted" with the window
    QString text;
};

// Every text of the visible widgets of `window` and the top-level windows shown beside it.
QList<Seen> collect(QWidget* window);

// Whether `text` holds a Chinese, Japanese or Korean character (punctuation of those scripts too).
bool hasCjk(const QString& text);

// The allowed texts of a list file: "why: REASON" lines, each followed by the texts it allows, one a line;
// '#' starts a comment. A text without a reason before it is a problem of the list.
struct Allowed
{
    QStringList texts;
    QStringList problems;
};
Allowed readAllowed(const QString& path);

// The seen texts that hold CJK and are not allowed, as "where: text" lines, without repeats.
QStringList untranslated(const QList<Seen>& seen, const QStringList& allowed);

// Labels and push buttons whose text needs more room than they have, so that an edge of it is cut off, as
// "where: text (needs N px, has M px)" lines. Rich-text labels count when they hold one line without a table;
// texts a widget only paints are left out.
QStringList clipped(QWidget* window);

// The texts of a translation table file (.ts): every translation and plural form, but those marked as card
// content.
QStringList tableTexts(const QString& path);

// The seen texts that end in an ellipsis where a text of the table went on: an interface text cut short.
QStringList elided(const QList<Seen>& seen, const QStringList& tableTexts);

// The texts of the English table (at `englishPath`) that the table at `ownPath` puts otherwise: shown on a
// screen of the table's language, one of them is English left there. Texts with a placeholder or a count,
// and those the own table also gives for some text, are left out.
QStringList englishOnly(const QString& englishPath, const QString& ownPath);

// The seen texts that are one of `englishOnly` and not allowed, as "where: text" lines, without repeats.
QStringList leftInEnglish(const QList<Seen>& seen, const QStringList& englishOnly, const QStringList& allowed);

} // namespace ShownTexts
