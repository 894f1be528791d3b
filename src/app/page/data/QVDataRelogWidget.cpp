/*
 * Puts together the statistics tab: the deck and period choosers, a scrolling strip of titles and
 * the view holding the pages. The state object holds the current page, the deck label and the deck
 * list; choices made in the header go to it, and its signals bring the header and titles up to
 * date. Pages are made on the view's request, each over the page state with the same index. The
 * state is created before build() runs, and views, state and requests are taken down in that
 * order.
 */
#include "QVDataRelogWidget.h"

#include "App.h"
#include "QVDataGraspWidget.h"
#include "QVDataPopovers.h"
#include "QVDataStudyInfoWidget.h"
#include "QVDataStudyLineWidget.h"
#include "ShownText.h"
#include "StatsBarsPage.h"
#include "StatsPageView.h"
#include "common/AppState.h"
#include "service/StatisticsRequests.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A title of the strip: 82 × 28, the shown page's title larger with the green bar under it.
class StatsTitleCell : public QAbstractButton
{
public:
    StatsTitleCell(const QString& text, QWidget* parent) : QAbstractButton(parent)
    {
        setText(text);
        // 82 wide, or wider for a translated title that would not fit at the shown size.
        QFont shown = font();
        shown.setPixelSize(18);
        shown.setWeight(QFont::Medium);
        // Measured in the larger style of the shown page, so the cell keeps its width when its
        // title is checked. A text 90 wide makes the cell 102.
        const int needed = QFontMetrics(shown).horizontalAdvance(text) + 12;
        setFixedSize(std::max(QVDataRelogWidget::kTitleWidth, needed), QVDataRelogWidget::kTitleHeight);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setCheckable(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont shown = font();
        shown.setPixelSize(isChecked() ? 18 : 16);
        shown.setWeight(isChecked() ? QFont::Medium : QFont::Normal);
        if (isChecked()) {
            // 80 wide, or as wide as a translated title that is wider.
            const int bar = std::min(width(), std::max(80, QFontMetrics(shown).horizontalAdvance(text())));
            // In a cell 82 wide a short title gets a bar of 80 starting at x 1; a title 90 wide in
            // its cell of 102 gets a bar of 90 with 6 free on both sides. The bar is drawn first,
            // so the text lies over it.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x76E00E));
            painter.drawRoundedRect(QRectF((width() - bar) / 2.0, height() - 6, bar, 6), 3, 3);
        }
        painter.setFont(shown);
        painter.setPen(QColor(0x333333));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

QVDataRelogWidget::QVDataRelogWidget(QWidget* parent) : QWidget(parent)
{
    App& app = App::app();
    // Without a database the state is given null requests. With one, the requests have to exist
    // before the state that receives their pointer.
    if (app.db()) m_ownRequests = std::make_unique<StatisticsRequests>(*app.db(), &app.clock());
    m_state = new QVDataRelogWidgetState(m_ownRequests.get(), app.colRowOwner(), app.sp(), this);
    build();
}

// The requests stay the caller's and m_ownRequests stays empty, so they have to live as long as
// the states that use them.
QVDataRelogWidget::QVDataRelogWidget(StatisticsRequests* requests, ColRowOwner* owner, Preferences* preferences,
                                     QWidget* parent)
    : QWidget(parent), m_state(new QVDataRelogWidgetState(requests, owner, preferences, this))
{
    build();
}

QVDataRelogWidget::~QVDataRelogWidget()
{
    // The pages' answers go to their states: drop the views and states before the requests they use.
    delete m_view;
    // Left to Qt, the children would be deleted in the base class destructor, after m_ownRequests
    // is already gone. The views go before the state because they hold references to its pages.
    delete m_state;
}

void QVDataRelogWidget::build()
{
    setObjectName(QStringLiteral("statsTab"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#statsTab { background: #F3F6FB; }"));
    // Started before the choosers read the deck label and list. The signals are connected at the
    // end of build(), so none sent from here reaches a widget that does not exist yet.
    m_state->start();

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 0, 8, 0);
    m_deckChooser = new QVDataPopoverDeckWidget(
        m_state->deckLabel(), m_state->topDecks(), [this](const Json& deck) { m_state->chooseDeck(deck); }, this);
    m_periodChooser = new QVDataPopoverTimerWidget([this](int period) { m_state->choosePeriod(period); }, this);
    header->addWidget(m_deckChooser, 1);
    header->addWidget(m_periodChooser);

    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("statsTitles"));
    auto* titles = new QHBoxLayout(strip);
    titles->setContentsMargins(8, 0, 8, 0);
    titles->setSpacing(0);
    for (int i = 0; i < QVDataRelogWidgetState::kPageCount; ++i) {
        auto* cell = new StatsTitleCell(QVDataRelogWidgetState::pageTitle(i), strip);
        cell->setObjectName(QStringLiteral("statsTitle%1").arg(i));
        connect(cell, &QAbstractButton::clicked, this, [this, i] { showPage(i); });
        titles->addWidget(cell);
        m_titles.append(cell);
    }
    titles->addStretch(1);
    auto* titleScroll = new QScrollArea(this);
    titleScroll->setObjectName(QStringLiteral("statsTitleScroll"));
    titleScroll->setWidget(strip);
    titleScroll->setFrameShape(QFrame::NoFrame);
    titleScroll->setFixedHeight(kTitleHeight);
    titleScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titleScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titleScroll->setWidgetResizable(false);
    // The scroll area does not resize the strip, so the strip takes its full width here, once all
    // the titles are in it.
    strip->adjustSize();
    titleScroll->setStyleSheet(QStringLiteral("QScrollArea, #statsTitles { background: transparent; }"));

    m_view = new StatsPageView(
        *m_state, [this](int index) { return makePage(index); }, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(8);
    column->addLayout(header);
    column->addWidget(titleScroll);
    column->addWidget(m_view, 1);

    connect(m_state, &QVDataRelogWidgetState::headerChanged, this, &QVDataRelogWidget::redrawHeader);
    connect(m_state, &QVDataRelogWidgetState::topDecksChanged, this, &QVDataRelogWidget::redrawHeader);
    connect(m_state, &QVDataRelogWidgetState::currentIndexChanged, this, &QVDataRelogWidget::redrawTitles);
    // Checks the first shown title by hand, as earlier index changes had no connection to this
    // widget.
    redrawTitles();
}

void QVDataRelogWidget::showPage(int index)
{
    if (index < 0 || index >= QVDataRelogWidgetState::kPageCount) return;
    // The state takes the new index first, since redrawTitles reads it from there.
    m_state->showPage(index);
    m_view->moveTo(index, kMoveMs);
    // A click toggles a checkable button by itself, so clicking the title already shown would
    // uncheck it. This call sets it right even when the index has not changed and no signal comes.
    redrawTitles();
}

QWidget* QVDataRelogWidget::pageWidget(int index) const
{
    return m_view->pageWidget(index);
}

bool QVDataRelogWidget::isMoving() const
{
    return m_view->isMoving();
}

QWidget* QVDataRelogWidget::makePage(int index)
{
    // The casts are unchecked: the order of the cases has to match the order of the page states,
    // or a page would work on an object of the wrong type. An index outside 0 to 4 ends in the
    // line page.
    StatsPageState* page = m_state->page(index);
    switch (index) {
    case 0:
        return new QVDataStudyInfoWidget(*static_cast<QVDataStudyInfoWidgetState*>(page),
                                         AppState::instance().languageCode);
    case 1:
        return new QVDataStudyActionWidget(*static_cast<StatsBarsPageState*>(page));
    case 2:
        return new QVDataGraspWidget(*static_cast<QVDataGraspWidgetState*>(page));
    case 3:
        return new QVDataStudyCountWidget(*static_cast<StatsBarsPageState*>(page));
    case 4:
        return new QVDataStudyTimeWidget(*static_cast<StatsBarsPageState*>(page));
    default:
        return new QVDataStudyLineWidget(*static_cast<QVDataStudyLineWidgetState*>(page));
    }
}

void QVDataRelogWidget::redrawHeader()
{
    m_deckChooser->setDeckName(m_state->deckLabel());
    // The list is handed over along with the name, so the next pop-over offers the state's current
    // decks.
    m_deckChooser->setTopDecks(m_state->topDecks());
}

void QVDataRelogWidget::redrawTitles()
{
    // Goes through all the titles, so the previous one is unchecked in the same pass.
    for (int i = 0; i < m_titles.size(); ++i)
        m_titles[i]->setChecked(i == m_state->currentIndex());
}
