/*
 * Builds the light theme as a plain value. The text colour is set before the palette, whose text
 * roles copy it, so a change to it must come before those lines. The font follows the language
 * that AppState holds at the moment of the call; a theme already built keeps its old font when
 * that language changes.
 */
#include "ThemeState.h"

#include "common/AppState.h"
#include "common/FontFamilies.h"

ThemeState ThemeState::lightTheme()
{
    ThemeState theme;
    theme.font = themeFont();
    theme.strongColor = Qt::black;
    theme.textColor = QColor(0x33, 0x33, 0x33);
    theme.cardColor = Qt::white;
    QPalette& p = theme.palette;
    p.setColor(QPalette::Window, QColor(0xF3, 0xF3, 0xF3));
    p.setColor(QPalette::WindowText, theme.textColor);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF3, 0xF6, 0xFB));
    p.setColor(QPalette::Text, theme.textColor);
    p.setColor(QPalette::Button, Qt::white);
    p.setColor(QPalette::ButtonText, theme.textColor);
    p.setColor(QPalette::Highlight, QColor(0x21, 0x96, 0xF3));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, theme.textColor);
    p.setColor(QPalette::PlaceholderText, QColor(0xC5, 0xC5, 0xC5));
    return theme;
}

QFont ThemeState::themeFont(const QString& languageCode)
{
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    // This list replaces the family given to the constructor, so its order decides which family is
    // tried first.
    font.setFamilies(FontFamilies::forLanguage(languageCode));
    font.setPixelSize(14);
    return font;
}

QFont ThemeState::themeFont()
{
    return themeFont(AppState::instance().languageCode);
}
