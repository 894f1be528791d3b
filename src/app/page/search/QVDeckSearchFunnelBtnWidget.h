#pragma once

#include <QPushButton>

#include <functional>

class Route;

// The funnel icon of the search header: a tap opens the funnel panel in a pop-over (below the icon
// where there is no room above), and a condition the panel applies goes on to `onFilter`.
class QVDeckSearchFunnelBtnWidget : public QPushButton
{
    Q_OBJECT
public:
    using OnFilter = std::function<void(const QString& condition)>;
    static inline const QColor kPopOverBackground = QColor(249, 249, 249, 191);

    explicit QVDeckSearchFunnelBtnWidget(OnFilter onFilter, QWidget* parent = nullptr);

    // Opens a new panel, nothing chosen; returns its route.
    Route* open();
    // The pop-over's size in a window of `window`: 32 narrower, 100 shorter.
    static QSize popOverSize(QSize window);

private:
    OnFilter m_onFilter;
};
