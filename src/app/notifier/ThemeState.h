#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

// The look of the run: the theme's palette and font, and the three colours screens take their text,
// icons and panels from.
struct ThemeState
{
    QPalette palette;
    QFont font;
    // Foreground marks (black; white on a dark theme).
    QColor strongColor;
    // Ordinary text and icons (#333333; #D2D2D2 on a dark theme).
    QColor textColor;
    // Cards and panels (white; black on a dark theme).
    QColor cardColor;

    // The light theme: page background #F3F3F3, blue as the primary colour, white surfaces.
    static ThemeState lightTheme();
    // The family every screen uses, with the families that stand in where it is not installed, in the order
    // that draws the interface language's script, punctuation included, from its own families.
    static QFont themeFont(const QString& languageCode);
    // The same for the interface language in use.
    static QFont themeFont();
};
