#pragma once

#include "common/Expected.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The card view's page: the template with its placeholders, the typed-answer comparison, and the small
// scripts the view runs in the page with the decoding of their results. All pure text, so that the
// rules are tested without a web view.
namespace CardViewPage {

// What goes into the template's placeholders.
struct Parts
{
    QString style2;   // "::style2::", the display settings' style sheet
    QString style;    // "::style::", the note type's css
    QString cssClass; // "::class::", "card cardN"
    QString class2;   // "::class2::", "ck-front" or "ck-back"
    QString content;  // "::content::", the side's body
};

// The packaged template "assets/viewer.txt".
const Expected<QString>& pageTemplate();

// Fills every placeholder of `tmpl` in one pass: text that comes in (a field that happens to hold
// "::style::") is never read as a placeholder.
QString build(const QString& tmpl, const Parts& parts);

// "ck-front" on the front; on the back "ck-back" when the back shows its covers, else "ck-front".
QString sideClass(bool front, bool backCoverEnabled);

// The comparison of a typed answer with the correct one, per character (case ignored): right green,
// wrong red, too much or missing grey; then the correct answer in green. Characters are escaped.
QString compareTypedAnswer(const QString& typed, const QString& correct);

// A typed text as the page gives it: one that begins with a double quote loses all of them.
QString normalizeTyped(QString typed);

// The script that reads the typed texts of the inputs of `fieldNames` (in order) as a JSON array; an
// input missing from the page reads as "".
QString typedAnswersScript(const QStringList& fieldNames);
// The texts of that script's result, one per field name (missing ones empty).
QStringList typedAnswers(const QVariant& scriptResult, qsizetype count);

// The back body with every type-in input of `typeList` (input markup -> {key, value}) replaced by the
// comparison of what was typed into it (`typedByField`: field name -> text) with its correct value.
QString applyTypedAnswers(QString back, const QVariantMap& typeList, const QVariantMap& typedByField);

// The page's visible text.
inline constexpr const char* kTextScript = "document.documentElement.innerText";
// The script's result prepared for speech: nothing when the script gave no text; an empty text as it
// is; otherwise a JSON string literal decoded, then speech pauses for the blanks.
std::optional<QString> speechText(const QVariant& scriptResult);

inline constexpr const char* kScrollPositionScript = "window.scrollY.toString()";
inline constexpr int kScrollStep = 50;
// The position after a scroll step from the script's result (not a number: 0); never above the top.
double scrollTarget(const QVariant& scriptResult, bool down);
QString scrollScript(double y);

// The `src` of the page's audio elements (or of their first source), in page order, as a JSON array.
QString audioSourcesScript();
QStringList audioSources(const QVariant& scriptResult);

// A page that shows only the text of a side's body: no scripts, styles or media (what a card shows
// when its page could not be drawn).
QString textOnly(const QString& sideHtml);

} // namespace CardViewPage
