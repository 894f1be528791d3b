#pragma once

#include <QWidget>

class QVNoticeOverlay;
class RouteStack;

// The application's window: the route stack with the start screen at its root, and the toast and
// loading overlay over every route. It installs the overlay as the application's notices and makes
// itself the navigator of App.
class MyApp : public QWidget
{
    Q_OBJECT
public:
    explicit MyApp(QWidget* parent = nullptr);
    ~MyApp() override;

    // The screen below every route; owned.
    void setHome(QWidget* home);

    // Makes the window, before it is first shown, with the kind of surface the web views draw on. A web
    // view added to a window made for plain widgets makes Qt destroy and make the window again: a new
    // native window, a black frame and a jump from where the user put it.
    void prepareWebSurface();

    // Shows the window where the user left it at the last close (size, place, maximised), and keeps
    // where it is when it closes.
    void showPlaced();
    // Keeps where the window is now, when it was shown by showPlaced.
    void keepPlacement() const;

    RouteStack* routeStack() const { return m_routes; }
    QVNoticeOverlay* noticeOverlay() const { return m_overlay; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyTheme();

    RouteStack* m_routes;
    QVNoticeOverlay* m_overlay;
    bool m_placed = false;
    bool m_painted = false;
};
