/*
 * Builds the store tab and keeps it in step with its state object. Control runs in a circle:
 * clicks, the search field and the list's signals call the state, the state emits changed, and
 * redraw() reads everything back from it. The widget keeps no choice of its own, only the buttons
 * and the JSON they were built from. That JSON lets a redraw rebuild a row of buttons when its
 * entries differ and merely restyle it otherwise.
 */
#include "QVResourceWidget.h"

#include "App.h"
#include "QVResourceDeckCellWidget.h"
#include "QVResourceWidgetState.h"
#include "ResourceListView.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "route/Routes.h"
#include "store/ResourceSummary.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdlib>

namespace {

constexpr int kSearchMaxLength = 50;
// Height of the thin scroll bar in pixels. It is added to a row's height as well as used in the
// bar's style, so the bar does not take room from the entries.
constexpr int kSidewaysBarHeight = 6;

// A mouse wheel turns upright only: over a row that runs past the tab's edge, it scrolls the row.
class StoreSidewaysScroll : public QScrollArea
{
protected:
    void wheelEvent(QWheelEvent* event) override
    {
        // A wheel notch is usually 120 units and moves the row by half of that: turning down gives
        // -120, so the bar's value rises by 60 and the row moves on to the right. setValue() keeps
        // the result within the bar's range.
        QScrollBar* bar = horizontalScrollBar();
        const QPoint delta = event->angleDelta();
        // The axis with the larger turn wins, so a sideways swipe on a touchpad works too; a tie
        // goes to the upright axis.
        const int turn = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
        // A maximum of 0 means all entries fit. The ignored event then passes on to the parent
        // widget instead of being swallowed here.
        if (bar->maximum() == 0 || turn == 0) {
            event->ignore();
            return;
        }
        bar->setValue(bar->value() - turn / 2);
        event->accept();
    }
};

// A row that scrolls sideways when its entries are wider than the tab; its thin bar sits below the
// entries rather than over them.
QHBoxLayout* sidewaysRow(QVBoxLayout* into, const QString& name, int height)
{
    // Created without a parent: setWidget() below hands it to the scroll area, which then owns it.
    auto* holder = new QWidget;
    holder->setObjectName(name);
    // The rule is bound to the holder's name so that it does not spread to the buttons inside.
    holder->setStyleSheet(QStringLiteral("#%1 { background: transparent; }").arg(name));
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    // The stretch stays last and keeps the entries to the left. Callers must insert buttons before
    // it by index; a plain addWidget() would put them after it.
    row->addStretch(1);
    auto* scroll = new StoreSidewaysScroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A row of 44 makes an area 50 high, with the lower 6 left for the bar.
    scroll->setFixedHeight(height + kSidewaysBarHeight);
    scroll->setWidget(holder);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal { height: %1px; background: transparent; }"
                       "QScrollBar::handle:horizontal { background: #D0D0D0; border-radius: 3px; min-width: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }")
            .arg(kSidewaysBarHeight));
    into->addWidget(scroll);
    return row;
}

// Reads an id by way of its text. Text that is not a whole number gives 0, which is also the id of
// the local first entry. The object test comes first because value() throws on any other kind of
// JSON.
int entryId(const Json& entry, const char* key)
{
    return ResourceSummary::text(entry.is_object() ? entry.value(key, Json()) : Json()).toInt();
}

// The entry's name as the service wrote it; only the local first entry ("热门", "全部", id 0) is ours
// and goes through the translation table.
QString shownName(const QObject* context, const Json& entry, const char* idKey, const char* key)
{
    const QString name = ResourceSummary::text(entry.is_object() ? entry.value(key, Json()) : Json());
    return entryId(entry, idKey) == 0 ? App::changeLangeString(context, name) : name;
}

} // namespace

QVResourceWidget::QVResourceWidget(QWidget* parent) : QWidget(parent), m_state(new QVResourceWidgetState(this))
{
    setObjectName(QStringLiteral("storeTab"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#storeTab { background: #F3F6FB; }"));
    // Lets the tab take the keyboard focus by click or Tab key, which it needs for keyPressEvent()
    // to see F5.
    setFocusPolicy(Qt::StrongFocus);

    auto* searchBox = new QWidget(this);
    searchBox->setObjectName(QStringLiteral("storeSearchBox"));
    searchBox->setAttribute(Qt::WA_StyledBackground, true);
    searchBox->setStyleSheet(QStringLiteral("#storeSearchBox { background: white; border-radius: 18px; }"));
    searchBox->setFixedHeight(36);
    auto* icon = new QLabel(searchBox);
    icon->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/resource_search.png"), QSize(16, 16)));
    m_search = new QLineEdit(searchBox);
    m_search->setObjectName(QStringLiteral("storeSearch"));
    m_search->setPlaceholderText(t(this, "搜索"));
    m_search->setMaxLength(kSearchMaxLength);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; font-size: 14px; "
                                           "color: #333333; }"));
    auto* boxRow = new QHBoxLayout(searchBox);
    boxRow->setContentsMargins(12, 0, 12, 0);
    boxRow->addWidget(icon);
    boxRow->addWidget(m_search, 1);
    m_orders = new QPushButton(this);
    m_orders->setObjectName(QStringLiteral("storeOrders"));
    m_orders->setToolTip(t(this, "我的订单"));
    m_orders->setFlat(true);
    m_orders->setCursor(Qt::PointingHandCursor);
    m_orders->setIcon(
        QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/resource_menu_list.png"), QSize(24, 24))));
    m_orders->setIconSize(QSize(24, 24));
    m_orders->setStyleSheet(QStringLiteral("border: none;"));
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 12, 16, 4);
    searchRow->addWidget(searchBox, 1);
    searchRow->addWidget(m_orders);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(searchRow);
    m_stageRow = sidewaysRow(column, QStringLiteral("storeStages"), 44);
    m_labelRow = sidewaysRow(column, QStringLiteral("storeLabels"), 40);
    // The list calls this for each row it has to build. The cell is both sender and context of the
    // connection, so the connection ends when the list deletes the row.
    m_list = new ResourceListView(
        [](const Json& entry, QWidget* parent) -> QWidget* {
            auto* cell = new QVResourceDeckCellWidget(entry, parent);
            connect(cell, &QVResourceDeckCellWidget::tapped, cell,
                    [cell](int resourceId) { App::app().routerPush(cell, routes::resourceDetail.open(resourceId)); });
            return cell;
        },
        this);
    column->addWidget(m_list, 1);

    // The search runs on Enter, not while the user types.
    connect(m_search, &QLineEdit::returnPressed, m_state, [this] { m_state->serachDecks(m_search->text()); });
    connect(m_orders, &QPushButton::clicked, this,
            [this] { App::app().routerPush(this, routes::resourceOrders.open()); });
    // A refresh passes false to start again from the first page; the next connection passes true
    // to ask for the following one.
    connect(m_list, &ResourceListView::refreshRequested, m_state, [this] { m_state->getDecksList(false); });
    connect(m_list, &ResourceListView::moreRequested, m_state, [this] { m_state->getDecksList(true); });
    // Connected before open(), which can emit changed at once: getDecksList() announces the load
    // before it sends the request.
    connect(m_state, &QVResourceWidgetState::changed, this, &QVResourceWidget::redraw);
    m_state->open();
    // Draws the opening state even if open() had nothing to announce.
    redraw();
}

// Runs on every change, whichever part of the state it concerns. That stays cheap because the
// stages, the labels and the list each compare their entries with those already shown.
void QVResourceWidget::redraw()
{
    redrawStages();
    redrawLabels();
    m_list->showPager(m_state->pager());
}

void QVResourceWidget::redrawStages()
{
    const Json& stages = m_state->stageList();
    // Both sides begin as empty arrays, so nothing is built until the first stage reply arrives.
    if (stages != m_shownStages) {
        // deleteLater() keeps the old tabs alive until control is back in the event loop, so a
        // redraw that starts inside a tab's click does not destroy the sender. Until then they
        // still sit in the layout; the new tabs go in from index 0, ahead of them.
        for (QPushButton* tab : std::as_const(m_stageTabs))
            tab->deleteLater();
        m_stageTabs.clear();
        for (const Json& stage : stages) {
            // Has no parent yet; inserting it in the row's layout gives it to the holder widget.
            auto* tab = new QPushButton(shownName(this, stage, "stage_id", "stage"));
            tab->setFlat(true);
            tab->setCursor(Qt::PointingHandCursor);
            const int id = entryId(stage, "stage_id");
            // The id is kept on the button so that the styling pass below can find the chosen tab
            // without going back to the JSON.
            tab->setProperty("stageId", id);
            connect(tab, &QPushButton::clicked, m_state, [this, id] { m_state->chooseStage(id); });
            m_stageRow->insertWidget(int(m_stageTabs.size()), tab);
            m_stageTabs.append(tab);
        }
        m_shownStages = stages;
    }
    // Runs even when nothing was rebuilt, since a tap changes only the chosen id.
    for (QPushButton* tab : std::as_const(m_stageTabs)) {
        const bool chosen = tab->property("stageId").toInt() == m_state->stageId();
        tab->setProperty("chosen", chosen);
        // The chosen tab has 2 px of bottom padding and a 3 px underline, the others 5 px of
        // padding, so both take the same room below the text.
        tab->setStyleSheet(chosen ? QStringLiteral("QPushButton { border: none; border-bottom: 3px solid #76E00E; "
                                                   "color: #333333; font-size: 20px; font-weight: 600; "
                                                   "padding: 2px 2px; }")
                                  : QStringLiteral("QPushButton { border: none; color: #666666; font-size: 16px; "
                                                   "padding: 2px 2px 5px 2px; }"));
    }
}

// Works in the same two passes as redrawStages(). After a stage tap the previous stage's chips
// stay until the new labels arrive, with the first chip marked because chooseStage() sets the
// label back to 0.
void QVResourceWidget::redrawLabels()
{
    const Json& labels = m_state->labelList();
    if (labels != m_shownLabels) {
        for (QPushButton* chip : std::as_const(m_labelChips))
            chip->deleteLater();
        m_labelChips.clear();
        for (const Json& label : labels) {
            auto* chip = new QPushButton(shownName(this, label, "label_id", "label"));
            chip->setCursor(Qt::PointingHandCursor);
            // The 14 px radius in the style is half this height, which gives the chips fully round
            // ends; change the two together.
            chip->setFixedHeight(28);
            const int id = entryId(label, "label_id");
            chip->setProperty("labelId", id);
            connect(chip, &QPushButton::clicked, m_state, [this, id] { m_state->chooseLabel(id); });
            m_labelRow->insertWidget(int(m_labelChips.size()), chip);
            m_labelChips.append(chip);
        }
        m_shownLabels = labels;
    }
    for (QPushButton* chip : std::as_const(m_labelChips)) {
        const bool chosen = chip->property("labelId").toInt() == m_state->labelId();
        chip->setProperty("chosen", chosen);
        chip->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: #333333; border: none; "
                                           "border-radius: 14px; font-size: 13px; padding: 0 12px; }")
                                .arg(chosen ? QStringLiteral("#76E00E") : QStringLiteral("white")));
    }
}

void QVResourceWidget::keyPressEvent(QKeyEvent* event)
{
    // Reloads from the first page with the stage, label and search in force, as a pull-down does.
    // Other keys go on to the base class.
    if (event->key() == Qt::Key_F5) {
        m_state->getDecksList(false);
        return;
    }
    QWidget::keyPressEvent(event);
}
