#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QVariantAnimation;
class Route;
class RouteStack;

// What a route tells the stack that holds it (RouteStack), so that a route needs nothing of the stack.
class RouteHolder
{
public:
    // The route has closed: it leaves the stack.
    virtual void routeRemoved(Route* route) = 0;
    // The route has finished entering: what it covers may be hidden.
    virtual void routeEntered(Route* route) = 0;

protected:
    ~RouteHolder() = default;
};

// A view that wants to know when its route closed, however it was closed (the card editor's on-close
// callback, say).
class RouteAware
{
public:
    virtual ~RouteAware() = default;
    virtual void routeClosed(const QVariant& result) = 0;
};

// One entry of the application's route stack: a page, a bottom sheet, a dialog, a confirmation, a
// notice or a pop-up menu. It covers the whole window; what lies outside its content is the barrier.
// Closing it hands its result to whoever opened it; a closed route is gone for good.
class Route : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Page, Sheet, Dialog, Confirm, Alert, Menu, Popover };
    enum class CloseCause { Pop, Barrier, Back, Drag };
    using OnClosed = std::function<void(const QVariant& result)>;

    Kind kind() const { return m_kind; }
    // The view the opener gave (the page, the sheet's or dialog's child), or the route's own card.
    QWidget* content() const { return m_content; }
    bool isOpen() const { return !m_closed; }

    // `handler` receives the result once the route has closed; it is dropped when `context` (if given)
    // is destroyed first.
    void whenClosed(QObject* context, OnClosed handler);

    // Closes the route when it accepts `cause`; returns whether it closed. A pop is always accepted.
    bool close(const QVariant& result = QVariant(), CloseCause cause = CloseCause::Pop);
    // The user's ways out, as a tap on the barrier or the back key would take them.
    bool tapOutside() { return close(QVariant(), CloseCause::Barrier); }
    bool back() { return close(QVariant(), CloseCause::Back); }

    // The route that shows `widget` (or one of its ancestors), or nullptr.
    static Route* of(const QWidget* widget);

Q_SIGNALS:
    void closed(const QVariant& result);

protected:
    Route(Kind kind, QWidget* content);

    virtual bool accepts(CloseCause cause) const;
    // Runs once when the route closes, before the handlers.
    virtual void aboutToClose(CloseCause) {}
    // Positions the content for the route's size and the entrance progress (0 → 1).
    virtual void layoutContent(qreal progress) = 0;
    // Taps outside this rectangle are taps on the barrier.
    virtual QRect contentArea() const;

    // How long the route slides (and fades) in when it is first shown; 0: in place at once.
    int m_entranceMs = 0;
    void setBarrierColor(const QColor& color) { m_barrier = color; }
    void setContent(QWidget* content);
    qreal progress() const { return m_progress; }
    // Fades the content while it enters (pages and sheets only slide).
    bool m_fadeContent = false;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class RouteStack;
    void setProgress(qreal progress);
    void animateEntrance(int ms);

    struct Handler
    {
        QPointer<QObject> context;
        bool hasContext;
        OnClosed handler;
    };

    Kind m_kind;
    QWidget* m_content = nullptr;
    RouteHolder* m_stack = nullptr;
    QColor m_barrier = Qt::transparent;
    qreal m_progress = 1.0;
    bool m_entered = false;
    QVariantAnimation* m_entrance = nullptr;
    QGraphicsOpacityEffect* m_fade = nullptr;
    bool m_closed = false;
    bool m_pressedOutside = false;
    QList<Handler> m_handlers;
};
