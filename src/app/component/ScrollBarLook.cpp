#include "ScrollBarLook.h"

#include "notifier/ThemeStateNotifier.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

#include <cmath>

namespace {

// Marks a bar whose style sheet is this look's, so that it can be changed or taken back later.
constexpr const char* kOwnLook = "morvaneScrollBarLook";

QColor between(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

bool stylesBars(const QWidget* widget)
{
    return widget->styleSheet().contains(QLatin1String("QScrollBar"));
}

} // namespace

ScrollBarLook::ScrollBarLook(QWidget* window)
    : QObject(window), m_window(window), m_sheet(styleSheet(ThemeStateNotifier::themeProvider().state()))
{
    // Bars are polished when they first show; a page's later style sheet reaches them as a style change.
    qApp->installEventFilter(this);
    connect(&ThemeStateNotifier::themeProvider(), &ThemeStateNotifier::changed, this, &ScrollBarLook::followTheme);
}

QString ScrollBarLook::styleSheet(const ThemeState& theme)
{
    // The handle stands out from the panels as far as a quiet mark should; pressed, it comes nearer the text.
    const QString handle = between(theme.cardColor, theme.textColor, 0.35).name();
    const QString active = between(theme.cardColor, theme.textColor, 0.55).name();
    return QStringLiteral(
               "QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }"
               "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; }"
               "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 28px; margin: 2px; }"
               "QScrollBar::handle:horizontal { background: %1; border-radius: 3px; min-width: 28px; margin: 2px; }"
               "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: %2; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(handle, active);
}

bool ScrollBarLook::eventFilter(QObject* watched, QEvent* event)
{
    // A page is often polished before it is placed in the window, so a bar is looked at again when it shows.
    if (event->type() != QEvent::Polish && event->type() != QEvent::StyleChange && event->type() != QEvent::Show)
        return false;
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (bar && m_window && m_window->isAncestorOf(bar)) apply(bar);
    return false;
}

void ScrollBarLook::apply(QScrollBar* bar) const
{
    const bool ours = bar->property(kOwnLook).toBool();
    // A bar given a style of its own keeps it.
    if (!ours && !bar->styleSheet().isEmpty()) return;
    bool styledAbove = qApp->styleSheet().contains(QLatin1String("QScrollBar"));
    for (const QWidget* above = bar->parentWidget(); above && !styledAbove; above = above->parentWidget())
        styledAbove = stylesBars(above);
    const QString wanted = styledAbove ? QString() : m_sheet;
    if (bar->styleSheet() == wanted) return;
    // Setting the sheet sends this bar a style change of its own, which then finds nothing to do.
    bar->setProperty(kOwnLook, !wanted.isEmpty());
    bar->setStyleSheet(wanted);
}

void ScrollBarLook::followTheme()
{
    m_sheet = styleSheet(ThemeStateNotifier::themeProvider().state());
    if (!m_window) return;
    for (QScrollBar* bar : m_window->findChildren<QScrollBar*>())
        if (bar->property(kOwnLook).toBool()) apply(bar);
}
