/*
 * Builds a css rule by editing a fixed text: each preference either fills its marker or has its
 * whole declaration cut out. The four lookups are independent of each other, and a null
 * Preferences counts as having none of them set, which leaves the empty rule ".card { \n } ".
 */
#include "CardStyleSheet.h"

#include "Preferences.h"

#include <QLocale>

namespace CardStyleSheet {
namespace {

// The cuts in defautCss repeat pieces of this text exactly, down to the two spaces after the
// text-align declaration. Changing the spacing here without changing it there leaves a raw marker
// in the css, with no error.
const QString kTemplate = QStringLiteral(".card { \n"
                                         " font-size: **font_size**px; \n"
                                         " text-align: **text_align**;  \n"
                                         " background-color: **background_color**; \n"
                                         " display:flex;\n"
                                         " align-items: **align_items**;\n"
                                         " min-height:100vh;\n"
                                         " } ");

// Does nothing when the text is absent.
void replaceFirst(QString& text, const QString& what, const QString& with)
{
    const qsizetype at = text.indexOf(what);
    if (at >= 0) text.replace(at, what.size(), with);
}

} // namespace

QString realText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Only plain digits get the suffix; a text with an exponent, "inf" or "nan" would be spoiled
    // by it.
    const bool integral = !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) &&
                          !text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan"));
    if (integral) text += QStringLiteral(".0");
    return text;
}

QString defautCss(const Preferences* prefs)
{
    QString css = kTemplate;
    const auto fontSize = prefs ? prefs->getDouble(QStringLiteral("settingFontSize")) : std::nullopt;
    if (fontSize)
        replaceFirst(css, QStringLiteral("**font_size**"), realText(*fontSize));
    else
        replaceFirst(css, QStringLiteral("\n font-size: **font_size**px; "), QString());

    const auto align = prefs ? prefs->getString(QStringLiteral("settingAlignStr")) : std::nullopt;
    if (align)
        replaceFirst(css, QStringLiteral("**text_align**"), *align);
    else
        replaceFirst(css, QStringLiteral("\n text-align: **text_align**;  "), QString());

    const auto background = prefs ? prefs->getString(QStringLiteral("settingBackColorStr")) : std::nullopt;
    // The match is on the exact spelling: "#000" is put in like an ordinary colour and inverts
    // nothing.
    if (!background)
        replaceFirst(css, QStringLiteral("\n background-color: **background_color**; "), QString());
    else if (*background == QStringLiteral("#000000"))
        // A dark page is the light card with every colour inverted.
        replaceFirst(css, QStringLiteral("background-color: **background_color**; "),
                     QStringLiteral("background-color: #000000; \n filter: invert(1);"));
    else
        replaceFirst(css, QStringLiteral("**background_color**"), *background);

    const auto layout = prefs ? prefs->getString(QStringLiteral("settingLayoutStr")) : std::nullopt;
    // The flex display and the minimum height go together with the alignment, as they are there to
    // place the content within the page height.
    if (!layout) {
        replaceFirst(css, QStringLiteral("\n display:flex;\n align-items: **align_items**;\n min-height:100vh;"),
                     QString());
    } else {
        // Any stored value besides "top" and "center" ends up at the bottom, so an unknown one
        // does too.
        const QString items = *layout == QStringLiteral("top")      ? QStringLiteral("flex-start")
                              : *layout == QStringLiteral("center") ? QStringLiteral("center")
                                                                    : QStringLiteral("flex-end");
        replaceFirst(css, QStringLiteral("**align_items**"), items);
    }
    return css;
}

} // namespace CardStyleSheet
