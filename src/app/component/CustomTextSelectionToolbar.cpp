/*
 * Gives a text view a small floating toolbar in place of its context menu. attach() puts a watcher
 * on the view; on a context menu request, or a left release that leaves text selected, the watcher
 * calls the builder and shows the toolbar it returns, after dropping the one before.
 * standardItems() and selectionAnchors() compute what the toolbar's constructor takes, and the
 * constructor places it above or below the selection. The watcher is found again through a
 * property on the view, which is how shownFor() and showFor() reach it.
 */
#include "CustomTextSelectionToolbar.h"

#include "SelectionToolBarButton.h"
#include "ShownText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextEdit>

namespace {

constexpr const char* kSelectionToolbarProperty = "morvaneSelectionToolbar";

// Watches one text view: shows its toolbar where the standard menu would open and drops it when the
// selection goes.
class SelectionToolbarWatcher : public QObject
{
public:
    SelectionToolbarWatcher(QTextEdit* view, CustomTextSelectionToolbar::Builder builder)
        : QObject(view), m_view(view), m_viewport(view->viewport()), m_builder(std::move(builder))
    {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // Mouse events of a text view arrive at its viewport, while Hide is seen on the view
        // itself, so both are filtered.
        m_viewport->installEventFilter(this);
        connect(view, &QTextEdit::customContextMenuRequested, this, [this] { show(); });
        connect(view, &QTextEdit::selectionChanged, this, [this] {
            if (m_view && !m_view->textCursor().hasSelection()) close();
        });
        view->installEventFilter(this);
        // A widget announces its end before it deletes its children (the viewport, this watcher), and
        // from then on it is no longer a text view: nothing may reach it through m_view.
        connect(view, &QObject::destroyed, this, [this](QObject* gone) { stopWatching(gone); });
    }

    // The toolbar belongs to the window, not to the view: it goes with the view.
    ~SelectionToolbarWatcher() override { close(); }

    void show()
    {
        // Closing first keeps at most one toolbar per watcher and makes a repeated call build it
        // anew from the current selection.
        close();
        CustomTextSelectionToolbar* toolbar = m_view && m_builder ? m_builder(m_view) : nullptr;
        if (!toolbar) return;
        // The builder hands the toolbar over, so one that is never shown must be deleted here too.
        if (toolbar->isEmpty()) {
            toolbar->deleteLater();
            return;
        }
        m_toolbar = toolbar;
        toolbar->show();
        toolbar->raise();
    }

    void close()
    {
        if (m_toolbar) {
            // Hidden at once, because deleteLater() takes effect only when control is back in the
            // event loop.
            m_toolbar->hide();
            m_toolbar->deleteLater();
        }
        m_toolbar = nullptr;
    }

    // Takes a plain QObject because the text view part is already destroyed by now. With m_view
    // null, show() builds nothing and eventFilter() ignores what still arrives.
    void stopWatching(QObject* view)
    {
        view->removeEventFilter(this);
        if (m_viewport) m_viewport->removeEventFilter(this);
        m_view = nullptr;
        close();
    }

    CustomTextSelectionToolbar* toolbar() const { return m_toolbar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_view) return QObject::eventFilter(watched, event);
        // As a child of another widget, the toolbar would stay on screen when the view alone is
        // hidden.
        if (watched == m_view && event->type() == QEvent::Hide) close();
        if (watched == m_viewport) {
            // Any button counts. A right press closes the toolbar, and the context menu request
            // that follows opens a new one.
            if (event->type() == QEvent::MouseButtonPress) close();
            if (event->type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_view->textCursor().hasSelection())
                // After the view has taken the release, so the selection is final.
                QMetaObject::invokeMethod(
                    this, [this] { show(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QTextEdit> m_view;
    QPointer<QWidget> m_viewport;
    CustomTextSelectionToolbar::Builder m_builder;
    // A tapped button deletes the toolbar without telling the watcher; this pointer then becomes
    // null by itself.
    QPointer<CustomTextSelectionToolbar> m_toolbar;
};

SelectionToolbarWatcher* selectionToolbarWatcher(const QTextEdit* view)
{
    // Only attach() sets the property, always to a watcher.
    return view ? static_cast<SelectionToolbarWatcher*>(view->property(kSelectionToolbarProperty).value<QObject*>())
                : nullptr;
}

} // namespace

// Only the emptiness of standardItems matters here: an empty list gives a hidden toolbar of zero
// size, otherwise the actions that are set decide which buttons appear.
CustomTextSelectionToolbar::CustomTextSelectionToolbar(const QStringList& standardItems, const Anchors& anchors,
                                                       Actions actions, QWidget* parent)
    : QWidget(parent)
{
    hide();
    if (standardItems.isEmpty()) {
        setFixedSize(0, 0);
        return;
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(0);
    const std::pair<const char*, std::function<void()>> items[] = {
        {"复制", std::move(actions.copy)}, {"朗读", std::move(actions.read)}, {"查词", std::move(actions.lookUp)}};
    for (const auto& [label, action] : items) {
        if (!action) continue;
        QPointer<CustomTextSelectionToolbar> self(this);
        auto* button = new SelectionToolBarButton(
            kButtonWidth, kButtonHeight, t(this, label),
            [self, action = action] {
                // The toolbar goes first: the action may open a sheet.
                if (self) {
                    self->hide();
                    // Deletion must be deferred: this closure belongs to a button of the toolbar,
                    // and action still has to run from it.
                    self->deleteLater();
                }
                action();
            },
            this);
        row->addWidget(button);
        m_buttons.append(button);
    }
    // Starts at 8 for the two side margins of 4; three buttons 50 wide would give 158.
    int width = 8;
    for (const SelectionToolBarButton* button : std::as_const(m_buttons))
        width += button->width();
    const QSize size(width, kButtonHeight);
    setFixedSize(size);
    // Above the selection; below it when there is no room above.
    const QPoint below = anchors.secondary.value_or(anchors.primary);
    // With a height of 40, an anchor at y 100 puts the toolbar at 56; an anchor at 30 gives -14,
    // so it goes 4 below the lower anchor.
    int y = anchors.primary.y() - size.height() - 4;
    if (y < 0) y = below.y() + 4;
    int x = anchors.primary.x() - size.width() / 2;
    if (parent) {
        // Keeps the toolbar inside the parent: 158 wide and centred on 280 in a parent of 300, it
        // moves from 201 to 142. The inner qMax keeps the upper bound from going below 0 when the
        // parent is narrower than the toolbar.
        x = qBound(0, x, qMax(0, parent->width() - size.width()));
        y = qBound(0, y, qMax(0, parent->height() - size.height()));
    }
    move(x, y);
}

void CustomTextSelectionToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // The half-pixel inset centres the 1-pixel outline on whole pixels, so it is sharp and not cut
    // at the widget's edge.
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(box, Qt::white);
    painter.setPen(QPen(QColor(0xDDDDDD), 1));
    painter.drawPath(box);
}

QStringList CustomTextSelectionToolbar::standardItems(const QTextEdit* view)
{
    if (!view || !view->textCursor().hasSelection()) return {};
    QStringList items{QStringLiteral("copy")};
    if (!view->isReadOnly()) items << QStringLiteral("cut") << QStringLiteral("paste");
    items << QStringLiteral("selectAll");
    return items;
}

CustomTextSelectionToolbar::Anchors CustomTextSelectionToolbar::selectionAnchors(const QTextEdit* view, QWidget* parent)
{
    // textCursor() returns a copy, so moving start and end leaves the view's own selection alone.
    QTextCursor start = view->textCursor();
    start.setPosition(view->textCursor().selectionStart());
    QTextCursor end = view->textCursor();
    end.setPosition(view->textCursor().selectionEnd());
    const QRect first = view->cursorRect(start);
    const QRect last = view->cursorRect(end);
    const QWidget* viewport = view->viewport();
    // cursorRect() is in viewport coordinates, and mapTo() needs parent to be an ancestor of the
    // viewport. Both anchors share the x halfway between the two ends: 40 and 120 give 80.
    const QPoint top = viewport->mapTo(parent, QPoint((first.left() + last.right()) / 2, first.top()));
    const QPoint bottom = viewport->mapTo(parent, QPoint((first.left() + last.right()) / 2, last.bottom()));
    // The top edge above the view's own top is out of sight: hold the toolbar at the view's edge.
    const QPoint viewTop = viewport->mapTo(parent, QPoint(0, 0));
    return {QPoint(top.x(), qMax(top.y(), viewTop.y())), bottom};
}

void CustomTextSelectionToolbar::attach(QTextEdit* view, Builder builder)
{
    auto* watcher = new SelectionToolbarWatcher(view, std::move(builder));
    // Stored as QObject* because the lookup asks the variant for exactly that type. The view owns
    // the watcher, so the property needs no clearing.
    view->setProperty(kSelectionToolbarProperty, QVariant::fromValue(static_cast<QObject*>(watcher)));
}

CustomTextSelectionToolbar* CustomTextSelectionToolbar::shownFor(const QTextEdit* view)
{
    SelectionToolbarWatcher* watcher = selectionToolbarWatcher(view);
    return watcher ? watcher->toolbar() : nullptr;
}

void CustomTextSelectionToolbar::showFor(QTextEdit* view)
{
    // Does not check for a selection itself; what appears is up to the builder. A view that was
    // never attached is left alone.
    if (SelectionToolbarWatcher* watcher = selectionToolbarWatcher(view)) watcher->show();
}
