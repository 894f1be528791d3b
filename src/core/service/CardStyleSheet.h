#pragma once

#include <QString>

class Preferences;

namespace CardStyleSheet {

// The extra style sheet of every card page, built from the four display preferences each time:
// "settingFontSize", "settingAlignStr", "settingBackColorStr" and "settingLayoutStr". A preference
// that is unset drops its declarations.
QString defautCss(const Preferences* prefs);

// A real number as the card pages have always shown it: 16 is "16.0", 18.5 is "18.5".
QString realText(double value);

} // namespace CardStyleSheet
