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

    RouteStack* routeStack() const { return m_routes; }
    QVNoticeOverlay* noticeOverlay() const { return m_overlay; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyTheme();

    RouteStack* m_routes;
    QVNoticeOverlay* m_overlay;
};
