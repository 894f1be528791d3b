#pragma once

#include <QString>
#include <QStringList>

class QRandomGenerator;

// Text helpers for the random cloze cover, plain-text views of field HTML and speech. Lengths and
// positions count UTF-16 code units, as the card page's scripts do.
namespace StringUtil {

// Wraps random short stretches of `text` in random cover spans. Punctuation, line feeds, ASCII digits
// and a stretch ending in a circled number ①–⑩ are never covered, every cover is followed by at least
// one plain character, and a surrogate pair is never split.
QString generateCloze(const QString& text, QRandomGenerator& random);
// The same with a freshly seeded generator.
QString generateCloze(const QString& text);

// The non-empty plain-text lines of an HTML field value, trimmed; block-level opening tags break lines.
QStringList extractTextSegments(const QString& html);

// Removes comments (within one line), script elements and every tag, and turns "&nbsp;" into a blank.
// Nothing else is decoded and nothing is trimmed.
QString removeHtmlTags(const QString& html);

// A field's HTML as a card's preview shows it: each block and line break stands apart by a blank where
// removeHtmlTags would run the words together; then every tag goes, "&nbsp;" is a blank, and each run of
// white space becomes one blank, none at the ends.
QString previewText(const QString& html);

// Turns runs of blanks into speech pauses: two or more become ".", one between two ASCII letters
// stays, any other inner one becomes ",". Only U+0020 is touched.
QString processStringForTTS(const QString& text);

} // namespace StringUtil
