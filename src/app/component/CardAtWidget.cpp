/*
 * Builds a two-tab sheet over one CardAtWidgetState: a pager of linked cards and a two-column grid
 * of linking cards. The tab, read-aloud and answer buttons call the state, and its changed signal
 * leads to redraw(), which sets texts and visibility from the state. The arrows go through
 * showPage(), which makes a card view on demand before it tells the state. The grid is rebuilt
 * apart from that, by fillGrid(), when rows go or the width changes. A pager page, its link and
 * its entry in m_views share one index, as do a grid cell and its row.
 */
#include "CardAtWidget.h"

#include "App.h"
#include "CardAtWidgetState.h"
#include "CardView.h"
#include "CardViewController.h"
#include "QVDeckCardWidget.h"
#include "QVLottieWidget.h"
#include "Route.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "study/CardRowList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kGridGap = 16;
// Height over width: a cell 136 wide is 155 high.
constexpr double kCellAspect = 155.0 / 136.0;

// A tap on a cell (outside its flag and star, which keep theirs) opens that linked card.
class CellTap : public QObject
{
public:
    // The cell is the parent, so the filter lives exactly as long as the cell it watches and needs
    // no other owner.
    CellTap(QWidget* cell, std::function<void()> onTap) : QObject(cell), m_onTap(std::move(onTap))
    {
        cell->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* release = static_cast<QMouseEvent*>(event);
            auto* cell = static_cast<QWidget*>(watched);
            // The position is checked because a widget pressed with the mouse also gets the
            // release that happens outside it; dragging off the cell thus cancels the tap.
            if (release->button() == Qt::LeftButton && cell->rect().contains(release->position().toPoint())) m_onTap();
        }
        // The event is passed on, so the cell still handles its own release.
        return false;
    }

private:
    std::function<void()> m_onTap;
};

CardAtServices appServices()
{
    // Without an application object the sheet is still built, on empty services.
    if (!App::exists()) return {};
    return {App::app().colRowOwner(), App::app().sp(), AppState::instance().languageCode};
}

QString segmentStyle(bool active)
{
    return active ? QStringLiteral("QPushButton { background: white; color: #333333; border: none; border-radius: 8px; "
                                   "padding: 6px 14px; font-weight: 600; }")
                  : QStringLiteral("QPushButton { background: transparent; color: #999999; border: none; "
                                   "padding: 6px 14px; }");
}

} // namespace

CardAtWidget::CardAtWidget(const QStringList& allId, const RowList& backLinkCards, int startIndex,
                           CardScreenOpeners screens, QWidget* parent)
    : QWidget(parent), m_state(new CardAtWidgetState(allId, backLinkCards, startIndex, appServices(), this)),
      m_screens(std::move(screens))
{
    // Comes before the tabs are built, since buildLinksTab() makes one pager page for each link
    // the state counts at that moment.
    m_state->initState();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(12);
    column->addWidget(buildHeader());
    m_body = new QStackedWidget(this);
    m_body->addWidget(buildLinksTab());
    m_body->addWidget(buildBackLinksTab());
    column->addWidget(m_body, 1);
    connect(m_state, &CardAtWidgetState::changed, this, &CardAtWidget::redraw);
    // Swaps the still read button for the moving speaker while a card is read aloud, and back when
    // the reading ends.
    connect(m_state, &CardAtWidgetState::playingChanged, this, [this](bool playing) {
        m_speaker->setVisible(playing);
        m_readButton->setVisible(!playing);
        playing ? m_speaker->start() : m_speaker->stop();
    });
    // The grid follows the shared rows: the browser removes the cards it deletes.
    connect(&m_state->backLinks(), &CardRowList::rowRemoved, this, &CardAtWidget::fillGrid);
    // fillGrid() renews only the cells; the count on the tab and the text for an empty grid come
    // from redraw().
    connect(&m_state->backLinks(), &CardRowList::rowRemoved, this, &CardAtWidget::redraw);
    connect(&m_state->backLinks(), &CardRowList::reset, this, &CardAtWidget::fillGrid);
    // Only the start page gets its card view here; the others wait until they are visited.
    if (m_state->linkCount() > 0) showPage(m_state->index());
    redraw();
    fillGrid();
}

QWidget* CardAtWidget::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* segments = new QWidget(header);
    segments->setObjectName(QStringLiteral("cardAtSegments"));
    segments->setAttribute(Qt::WA_StyledBackground);
    segments->setStyleSheet(QStringLiteral("#cardAtSegments { background: #F0F0F0; border-radius: 10px; }"));
    auto* segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(3, 3, 3, 3);
    for (int tab : {0, 1}) {
        m_tabs[tab] = new QPushButton(segments);
        connect(m_tabs[tab], &QPushButton::clicked, m_state, [this, tab] { m_state->setTab(tab); });
        segmentRow->addWidget(m_tabs[tab]);
    }
    auto* cancel = new QPushButton(App::changeLangeString(this, QStringLiteral("取消")), header);
    cancel->setFlat(true);
    cancel->setStyleSheet(QStringLiteral("QPushButton { color: #666666; border: none; }"));
    // The route is looked up at the click, because the sheet need not be inside one while its
    // header is built. With no route the click does nothing.
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (Route* route = Route::of(this)) route->close();
    });
    row->addStretch(1);
    row->addWidget(segments);
    row->addStretch(1);
    row->addWidget(cancel);
    return header;
}

QLabel* CardAtWidget::emptyText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #999999; font-size: 15px; padding: 24px;"));
    return label;
}

QWidget* CardAtWidget::buildLinksTab()
{
    auto* tab = new QWidget(this);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    m_readButton = new QPushButton(tab);
    m_readButton->setFlat(true);
    m_readButton->setFixedSize(28, 28);
    m_readButton->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    m_readButton->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    connect(m_readButton, &QPushButton::clicked, m_state, &CardAtWidgetState::playContentVoice);
    m_speaker = new QVLottieWidget(QString::fromLatin1(kSpeakerAnimation), QSize(24, 24), tab);
    m_speaker->setCursor(Qt::PointingHandCursor);
    // Stays hidden until playingChanged reports a reading.
    m_speaker->hide();
    m_speaker->installEventFilter(this);
    top->addWidget(m_readButton);
    top->addWidget(m_speaker);
    column->addLayout(top);

    m_pager = new QStackedWidget(tab);
    // Empty holders, one for each link, make the pager's index equal the link's index from the
    // start; showPage() puts the card view into its holder.
    for (int i = 0; i < m_state->linkCount(); ++i)
        m_pager->addWidget(new QWidget(m_pager));
    column->addWidget(m_pager, 1);
    m_noLinks = emptyText(App::changeLangeString(this, QStringLiteral("这张卡片没有链接其他卡片")), tab);
    column->addWidget(m_noLinks, 1);

    m_pageBar = new QWidget(tab);
    auto* bar = new QHBoxLayout(m_pageBar);
    auto* previous = new QPushButton(QStringLiteral("‹"), m_pageBar);
    auto* next = new QPushButton(QStringLiteral("›"), m_pageBar);
    for (QPushButton* arrow : {previous, next}) {
        arrow->setFixedSize(36, 36);
        arrow->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 22px; color: #666666; }"));
    }
    // The arrows don't check for the ends: at the first page this asks for -1 and at the last the
    // other asks for linkCount(), and showPage() ignores both.
    connect(previous, &QPushButton::clicked, this, [this] { showPage(m_state->index() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { showPage(m_state->index() + 1); });
    m_showAnswer = new QPushButton(m_pageBar);
    m_showAnswer->setMinimumHeight(40);
    m_showAnswer->setStyleSheet(QStringLiteral("QPushButton { background: #4C7DFF; color: white; border: none; "
                                               "border-radius: 20px; padding: 0 28px; font-size: 15px; }"));
    connect(m_showAnswer, &QPushButton::clicked, m_state, &CardAtWidgetState::onTapShowAnswer);
    m_counter = new QLabel(m_pageBar);
    m_counter->setStyleSheet(QStringLiteral("color: #999999;"));
    auto* middle = new QVBoxLayout;
    middle->addWidget(m_showAnswer, 0, Qt::AlignHCenter);
    middle->addWidget(m_counter, 0, Qt::AlignHCenter);
    bar->addWidget(previous);
    bar->addLayout(middle, 1);
    bar->addWidget(next);
    column->addWidget(m_pageBar);
    return tab;
}

QWidget* CardAtWidget::buildBackLinksTab()
{
    auto* tab = new QWidget(this);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(tab);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* grid = new QWidget(scroll);
    m_grid = new QGridLayout(grid);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(kGridGap);
    // The scroll area stretches the grid's widget to its own size; the alignment keeps a few cells
    // packed at the top left instead of spreading them.
    m_grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scroll->setWidget(grid);
    column->addWidget(scroll, 1);
    m_noBackLinks = emptyText(App::changeLangeString(this, QStringLiteral("没有卡片链接到这张卡片")), tab);
    column->addWidget(m_noBackLinks, 1);
    // Kept so that redraw() can swap the whole scroll area with the empty text, which shares its
    // place in the column.
    m_backLinksScroll = scroll;
    return tab;
}

void CardAtWidget::showPage(int page)
{
    if (page < 0 || page >= m_state->linkCount()) return;
    // A page's card view is made the first time the page is shown and keeps its card after that.
    while (m_views.size() <= page)
        m_views.append(nullptr);
    if (!m_views[page]) {
        auto* holder = m_pager->widget(page);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        CardViewServices services;
        if (App::exists())
            services = {.colRow = App::app().colRowOwner(),
                        .preferences = App::app().sp(),
                        .viewer = App::app().webBaseService()};
        // Set outside the check above, so that the openers reach the card view even without an
        // application object.
        services.screens = m_screens;
        m_views[page] = new CardView(
            m_state->controller(page), services,
            [state = m_state](const QString& name, const QVariant& data) { state->onCardOptionNotify(name, data); });
        // The view is made without a parent; adding it to the layout gives it to the holder, which
        // then owns it.
        layout->addWidget(m_views[page]);
    }
    m_pager->setCurrentIndex(page);
    m_state->changePage(page);
}

void CardAtWidget::openBackLink(int index)
{
    // Without an opener for the review browser, a tap on a cell does nothing.
    if (index < 0 || index >= m_state->backLinkCount() || !m_screens.reviewBrowser) return;
    m_screens.reviewBrowser(this, m_state->backLinks(), index);
}

// Derives all it shows from the state and keeps nothing between calls, so it may run at any time
// once the constructor has built both tabs.
void CardAtWidget::redraw()
{
    const int tab = m_state->tab();
    m_tabs[0]->setText(tn(this, "链接%n张", int(m_state->linkCount())));
    m_tabs[1]->setText(tn(this, "被链接%n张", int(m_state->backLinkCount())));
    for (int i : {0, 1})
        m_tabs[i]->setStyleSheet(segmentStyle(i == tab));
    m_body->setCurrentIndex(tab);

    // The arrows stay: a linked card that is gone must not strand the sheet on its page.
    const bool loaded = m_state->pageLoaded();
    m_pageBar->setVisible(m_state->linkCount() > 0);
    m_pager->setVisible(m_state->linkCount() > 0);
    m_readButton->setVisible(m_state->linkCount() > 0);
    m_noLinks->setVisible(m_state->linkCount() == 0);
    m_noBackLinks->setVisible(m_state->backLinkCount() == 0);
    m_backLinksScroll->setVisible(m_state->backLinkCount() > 0);
    m_showAnswer->setVisible(loaded);
    m_counter->setVisible(loaded);
    m_showAnswer->setText(
        App::changeLangeString(this, m_state->answerShown() ? QStringLiteral("显示问题") : QStringLiteral("查看答案")));
    // The index counts from 0 and the label from 1: index 0 of 5 links reads "1/5".
    m_counter->setText(QStringLiteral("%1/%2").arg(m_state->index() + 1).arg(m_state->linkCount()));
}

void CardAtWidget::fillGrid()
{
    // takeAt() hands over the layout item only, and deleting that would leave the cell on screen,
    // so the widget is deleted as well; its CellTap goes with it.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Remembers the width the cells were sized for, which resizeEvent() compares.
    m_gridWidth = width();
    // The 32 is the sheet's left and right margins of 16 each. A width of 390 gives (390 - 32 -
    // 16) / 2 = 171, and a height of 194; a width of 100 would give 26 and is raised to 60.
    const int cellWidth = qMax(60, (width() - 32 - kGridGap) / 2);
    const RowList& rows = m_state->backLinks().rows();
    for (int i = 0; i < rows.size(); ++i) {
        auto* cell = new QVDeckCardWidget(rows[i], cellWidth);
        cell->setFixedSize(cellWidth, int(cellWidth * kCellAspect));
        // The row number is fixed in the tap when the cell is made. After a removal the later rows
        // move up, so the cells must be made anew or they would open the wrong card.
        new CellTap(cell, [this, i] { openBackLink(i); });
        // Fills row by row: card 5 lands in row 2, column 1.
        m_grid->addWidget(cell, i / 2, i % 2);
    }
}

void CardAtWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A change of height alone keeps the cells, as their size depends only on the width.
    if (width() != m_gridWidth) fillGrid();
}

bool CardAtWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The playing speaker is the button that stops the reading.
    if (watched == m_speaker && event->type() == QEvent::MouseButtonRelease) m_state->playContentVoice();
    return QWidget::eventFilter(watched, event);
}
