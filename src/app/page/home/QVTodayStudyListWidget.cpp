/*
 * Builds the page once and afterwards only restyles it. Clicks on tabs and chips go to m_state,
 * which chooses the cards; its changed signal leads to redraw(), which marks the selected tab and
 * chip and updates the count. The grid, the count and the review browser all use the state's one
 * list of shown cards, so an index tapped in the grid means the same card in the browser. The
 * signals are connected before the first load, so that no change is missed.
 */
#include "QVTodayStudyListWidget.h"

#include "App.h"
#include "QVEasyStudyDataWidget.h"
#include "ShownText.h"
#include "component/CardGridArea.h"
#include "component/ImageAssets.h"
#include "component/ShownDeckName.h"
#include "route/Routes.h"
#include "service/DeckEntries.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Holds the number a button stands for: the position for a deck tab, the kind for a chip. redraw()
// compares it with the state's selection, so the lists of buttons need no matching lists of
// numbers.
const char* const kTodayTabProperty = "todayTab";

// The kind chips as shown; each carries its kind number.
struct TodayKindChip
{
    const char* text;
    int kind;
};
// A chip selects by its kind number and not by its position, so reordering the rows changes just
// the display order.
constexpr TodayKindChip kTodayKindChips[] = {
    {"全部", QVTodayStudyListWidgetState::AllKinds},
    {"新卡", QVTodayStudyListWidgetState::NewCards},
    {"学习中", QVTodayStudyListWidgetState::LearningCards},
    {"复习卡", QVTodayStudyListWidgetState::ReviewCards},
};

// Both variants have a border 4 pixels thick, transparent when not selected, so the text does not
// shift when the selection moves.
QString todayDeckTabStyle(bool selected)
{
    const QString bar = App::appTinColor.name();
    return QStringLiteral("QToolButton { color: #333333; font-size: 16px; font-weight: 500; border: none; "
                          "padding: 0 6px 6px 6px; border-bottom: 4px solid %1; }")
        .arg(selected ? bar : QStringLiteral("transparent"));
}

QString todayChipStyle(bool selected)
{
    return QStringLiteral("QPushButton { background: %1; color: #333333; font-size: 12px; border-radius: 8px; "
                          "border: none; padding: 4px 12px; }")
        .arg(selected ? App::appTinColor.name() : QStringLiteral("white"));
}

} // namespace

// Returns a reference to one function shared by all instances of the page. Assigning to it
// replaces what the history button opens everywhere, and an empty function turns the button's
// click into a no-op.
std::function<void(QObject*)>& QVTodayStudyListWidget::studyRecordOpener()
{
    // The study record without a banner, pushed over the list.
    static std::function<void(QObject*)> opener = [](QObject* context) {
        App::app().routerPush(context, new QVEasyStudyDataWidget(std::nullopt));
    };
    return opener;
}

// The deck list is moved into the state, so the code below has to read it back through
// m_state->deckList().
QVTodayStudyListWidget::QVTodayStudyListWidget(QList<Json> deckList, QWidget* parent)
    : QWidget(parent), m_state(new QVTodayStudyListWidgetState(std::move(deckList), this))
{
    setObjectName(QStringLiteral("todayStudyList"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute. The
    // selector by object name keeps the colour from spreading to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#todayStudyList { background: #F3F6FB; }"));

    auto* back = new QPushButton(this);
    back->setObjectName(QStringLiteral("back"));
    back->setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/qv_nav_back.png"))));
    back->setIconSize(QSize(24, 24));
    back->setFlat(true);
    back->setFixedSize(40, 40);
    connect(back, &QPushButton::clicked, this, [] { App::app().pop(); });
    auto* title = new QLabel(t(this, "今日待学"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #000000; font-size: 20px; font-weight: 500;"));
    auto* history = new QPushButton(t(this, "学习历史"), this);
    history->setObjectName(QStringLiteral("studyHistory"));
    history->setFlat(true);
    history->setCursor(Qt::PointingHandCursor);
    history->setStyleSheet(QStringLiteral("QPushButton { color: #333333; font-size: 14px; border: none; }"));
    connect(history, &QPushButton::clicked, this, [this] {
        // Tested first because calling an empty std::function throws.
        if (studyRecordOpener()) studyRecordOpener()(this);
    });
    m_history = history;
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 12, 0);
    bar->addWidget(back);
    bar->addWidget(title, 1);
    bar->addWidget(history);

    // Deck tabs: "全部" and every deck, scrolling sideways.
    auto* tabs = new QWidget;
    auto* tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(12, 0, 12, 0);
    tabRow->setSpacing(12);
    // "全部" takes position 0, so the deck at list index n gets tab n + 1. With two decks there are
    // three tabs, and tab 2 shows the name of deck 1. An empty deck list leaves just the first
    // tab.
    QStringList names{t(this, "全部")};
    for (const Json& deck : m_state->deckList())
        names.append(shownDeckName(DeckEntries::nameOf(deck)));
    for (int i = 0; i < names.size(); ++i) {
        auto* tab = new QToolButton(tabs);
        tab->setText(names.at(i));
        tab->setProperty(kTodayTabProperty, i);
        tab->setCursor(Qt::PointingHandCursor);
        // The position is captured by value; a reference to the loop variable would dangle by the
        // time of the click.
        connect(tab, &QToolButton::clicked, this, [this, i] { m_state->selectDeckTab(i); });
        tabRow->addWidget(tab);
        m_deckTabs.append(tab);
    }
    // Takes up the spare width so that a few tabs stay together at the left instead of spreading
    // over the row.
    tabRow->addStretch(1);
    auto* tabScroll = new QScrollArea(this);
    tabScroll->setWidget(tabs);
    tabScroll->setWidgetResizable(true);
    tabScroll->setFrameShape(QFrame::NoFrame);
    tabScroll->setFixedHeight(44);
    tabScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Covers the scroll area, its viewport and the tab row, so the page's own background shows
    // behind the tabs.
    tabScroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));

    auto* chips = new QHBoxLayout;
    chips->setContentsMargins(16, 4, 16, 0);
    chips->setSpacing(8);
    for (const TodayKindChip& chip : kTodayKindChips) {
        auto* button = new QPushButton(t(this, chip.text), this);
        button->setProperty(kTodayTabProperty, chip.kind);
        button->setCursor(Qt::PointingHandCursor);
        // Copies the number out, since `chip` is a loop reference that no longer exists when the
        // button is clicked.
        connect(button, &QPushButton::clicked, this, [this, kind = chip.kind] { m_state->selectKindTab(kind); });
        chips->addWidget(button);
        m_kindChips.append(button);
    }
    chips->addStretch(1);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("todayCount"));
    m_count->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    m_count->setContentsMargins(16, 0, 16, 0);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("todayGridContent"));
    content->setStyleSheet(QStringLiteral("#todayGridContent { background: #F3F6FB; }"));
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 16);
    // The grid is built on the state's own list, which must therefore stay alive as long as the
    // grid does; the state is a child of this page.
    m_grid = new CardGridArea(m_state->shownCards(), m_scroll, content);
    contentColumn->addWidget(m_grid);
    // Keeps a short grid at the top of the scroll area.
    contentColumn->addStretch(1);
    m_scroll->setWidget(content);
    connect(m_grid, &CardGridArea::tapped, this, &QVTodayStudyListWidget::tapCard);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(8);
    page->addLayout(bar);
    page->addWidget(tabScroll);
    page->addLayout(chips);
    page->addWidget(m_count);
    // The only row with a stretch factor, so the cards get the height left over by the bars above.
    page->addWidget(m_scroll, 1);

    connect(m_state, &QVTodayStudyListWidgetState::changed, this, &QVTodayStudyListWidget::redraw);
    // A row can also leave the list without the state emitting changed(), and the count has to
    // follow that too.
    connect(&m_state->shownCards(), &CardRowList::rowRemoved, this, &QVTodayStudyListWidget::redraw);
    // Gives the buttons their first style and the count its first text before loading, so the page
    // is complete even if the load reports nothing at once.
    redraw();
    m_state->loadBase();
}

void QVTodayStudyListWidget::tapCard(int index)
{
    // The list may have shrunk since the grid was drawn, and the method is public, so an index
    // outside it is ignored: with 5 cards, 0 to 4 pass and 5 does not.
    if (index < 0 || index >= m_state->shownCards().size()) return;
    // The page may be gone when the browser runs the callback; then there is nothing to reload.
    // Otherwise loading again brings in what changed during the review.
    QPointer<QVTodayStudyListWidgetState> state(m_state);
    routes::reviewBrowser.open(this, m_state->shownCards(), index, [state] {
        if (state) state->loadData();
    });
}

void QVTodayStudyListWidget::redraw()
{
    // Every button is restyled, which also clears the mark from the one selected before. The const
    // view keeps the loop from detaching the shared Qt list.
    for (QAbstractButton* tab : std::as_const(m_deckTabs))
        tab->setStyleSheet(todayDeckTabStyle(tab->property(kTodayTabProperty).toInt() == m_state->deckTab()));
    for (QAbstractButton* chip : std::as_const(m_kindChips))
        chip->setStyleSheet(todayChipStyle(chip->property(kTodayTabProperty).toInt() == m_state->kindTab()));
    m_count->setText(tn(this, "共 %n张卡片", int(m_state->shownCards().size())));
}
