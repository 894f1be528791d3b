#pragma once

#include <QObject>
#include <QPointer>

class QScrollBar;
class QWidget;
struct ThemeState;

// The look of the application's own scrollbars. The platform's bar draws a long pale handle over a grey
// groove, which on these pages reads as a short grey handle at the wrong end; a plain handle in the
// theme's colours on no groove says where the list is. Only bars inside `window` take it, and never a
// bar whose page styles its bars itself, whether the page sets its style before or after the bar shows.
class ScrollBarLook : public QObject
{
    Q_OBJECT
public:
    explicit ScrollBarLook(QWidget* window);

    static QString styleSheet(const ThemeState& theme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(QScrollBar* bar) const;
    void followTheme();

    QPointer<QWidget> m_window;
    QString m_sheet;
};
