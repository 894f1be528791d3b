#pragma once

#include <QPushButton>

class QHBoxLayout;

// The app bar's back control: the back arrow at the left of a page's bar. Clicking it goes back, as
// Escape does: it closes the route that shows the button.
class NavBackButton : public QPushButton
{
    Q_OBJECT
public:
    explicit NavBackButton(QWidget* parent = nullptr);

    // Closes the route showing `widget`, or the top one when it is shown in none.
    static void goBack(QWidget* widget);

    // A page's bar: this control at the left and `title` centred over the whole width.
    static QHBoxLayout* titledBar(QWidget* page, const QString& title);
};
