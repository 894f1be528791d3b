/*
 * Shows the cards of one deck as a list that can be reordered by dragging, with a control to
 * choose a base order. A drop is not carried out by the list: it is turned into a source row and
 * an insertion place and passed to the state, which moves its entry, writes the positions and
 * emits changed. redraw then makes the sort control and all rows anew from the state's entries.
 * List rows and entries must therefore stay in the same order and number.
 */
#include "QVDeckSortCardWidget.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "component/QVPopOverSortWidget.h"
#include "component/ShownDeckName.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSortRowHeight = 66;

// The list's own move is refused: the drop is handed to the page's state, which redraws the rows.
class SortCardList : public QListWidget
{
public:
    SortCardList(std::function<void(int, int)> onDrop, QWidget* parent)
        : QListWidget(parent), m_onDrop(std::move(onDrop))
    {
        setDragEnabled(true);
        setAcceptDrops(true);
        setDropIndicatorShown(true);
        setDragDropMode(QAbstractItemView::InternalMove);
        setDefaultDropAction(Qt::MoveAction);
    }

protected:
    // Works out where the dragged row should go, as a gap between rows from 0 to count(), and
    // reports it without changing the list. Drops from any other widget are refused.
    void dropEvent(QDropEvent* event) override
    {
        if (event->source() != this) {
            event->ignore();
            return;
        }
        const int from = currentRow();
        const QPoint at = event->position().toPoint();
        const QModelIndex under = indexAt(at);
        // A drop on empty space keeps this value and means the end of the list.
        int place = count();
        if (under.isValid()) {
            place = under.row();
            const DropIndicatorPosition indicator = dropIndicatorPosition();
            // The gap after a row has the next number. With three rows, a drop below row 1 gives
            // place 2; a drop right on row 1 gives 2 in its lower half and 1 in its upper half.
            if (indicator == BelowItem || (indicator == OnItem && at.y() > visualRect(under).center().y())) ++place;
        }
        // Not a move: the view would otherwise take the row out itself.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        // Queued because the callback ends in redraw, which clears this list, and that must not
        // happen while the view is still handling the drop. With the list as context, the call is
        // dropped if the list is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, from, place] { m_onDrop(from, place); }, Qt::QueuedConnection);
    }

private:
    std::function<void(int, int)> m_onDrop;
};

} // namespace

// Builds the fixed parts of the page. The sort control is missing here, since redraw creates it,
// so sortWidget() is null until the first changed signal.
QVDeckSortCardWidget::QVDeckSortCardWidget(Row card, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckSortCardWidgetState(std::move(card), this)), m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("sortCardPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#sortCardPage { background: #F5F6F8; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setFixedHeight(56);
    m_bar = new QHBoxLayout(bar);
    m_bar->setContentsMargins(8, 0, 16, 0);
    auto* back = new QPushButton(bar);
    back->setObjectName(QStringLiteral("backButton"));
    back->setFixedSize(36, 36);
    back->setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/qv_nav_back.png"), QSize(24, 24))));
    back->setIconSize(QSize(24, 24));
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    back->setCursor(Qt::PointingHandCursor);
    // The page may be shown outside a route, in which case the button does nothing.
    connect(back, &QPushButton::clicked, this, [this] {
        if (Route* route = Route::of(this)) route->close();
    });
    m_bar->addWidget(back);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("卡片排序")), bar);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 600;"));
    m_deck = new QLabel(bar);
    m_deck->setObjectName(QStringLiteral("sortDeckName"));
    m_deck->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    titles->addWidget(title);
    titles->addWidget(m_deck);
    m_bar->addLayout(titles, 1);

    column->addWidget(bar);
    auto* hint =
        new QLabel(App::changeLangeString(
                       this, QStringLiteral("卡片排序只支持同目录下的卡片进行排序，排序后返回目录界面下拉刷新显示")),
                   this);
    hint->setWordWrap(true);
    hint->setMaximumHeight(40);
    hint->setContentsMargins(16, 4, 16, 8);
    hint->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    column->addWidget(hint);

    // The list's callback runs later from the event loop, so it holds the state through a guarded
    // pointer.
    QPointer<QVDeckSortCardWidgetState> state(m_state);
    m_list = new SortCardList(
        [state](int from, int place) {
            if (state) state->drop(from, place);
        },
        this);
    m_list->setObjectName(QStringLiteral("sortCardList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSpacing(5);
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; padding: 0 11px; }"
                                         "QListWidget::item { background: white; border-radius: 10px; color: #333333;"
                                         " padding: 0 12px; }"
                                         "QListWidget::item:selected { background: #EEFBE0; color: #333333; }"));
    column->addWidget(m_list, 1);

    connect(m_state, &QVDeckSortCardWidgetState::changed, this, &QVDeckSortCardWidget::redraw);
    // Comes after the connection so that the first read is drawn. False means that opening the
    // page reads the order without writing positions.
    m_state->getCardList(false);
}

// Can run from inside the sort control's own callback, because chooseBase emits changed. That is
// why the old control is removed with deleteLater and not deleted at once.
void QVDeckSortCardWidget::redraw()
{
    m_deck->setText(App::changeLangeString(this, QStringLiteral("目录：")) + shownDeckName(m_state->deckName));
    // Made anew on every redraw, so it always shows the first label.
    if (m_sort) m_sort->deleteLater();
    // The labels come untranslated and are translated in this copy. Their order must stay, since
    // the chosen index is passed to chooseBase as it is.
    QStringList labels = QVDeckSortCardWidgetState::baseOrderLabels();
    for (QString& label : labels)
        label = App::changeLangeString(this, label);
    QPointer<QVDeckSortCardWidgetState> state(m_state);
    m_sort = new QVPopOverSortWidget(0, labels, [state](int index) {
        if (state) state->chooseBase(index);
    });
    m_sort->setObjectName(QStringLiteral("sortCardBase"));
    if (m_sort->layout()) m_sort->setMinimumWidth(m_sort->layout()->sizeHint().width());
    // The control was made without a parent; adding it to the bar's layout puts it under the bar.
    m_bar->addWidget(m_sort);

    m_list->clear();
    for (const QVDeckSortCardWidgetState::Entry& entry : m_state->entries()) {
        // A card without a note still gets a row, with empty text. Leaving it out would shift the
        // later rows against the entries, and a drop would move the wrong card.
        const QString text = entry.note ? entry.note->value(QStringLiteral("sfld")).toString() : QString();
        // simplified() turns line breaks and runs of spaces into single spaces, so the text starts
        // as one paragraph in the row.
        auto* item = new QListWidgetItem(text.simplified(), m_list);
        item->setData(Qt::UserRole, entry.card.value(QStringLiteral("id")));
        item->setSizeHint(QSize(0, kSortRowHeight));
    }
}

// Ignores the route's result and runs the callback if one was given.
void QVDeckSortCardWidget::routeClosed(const QVariant&)
{
    if (m_onClose) m_onClose();
}
