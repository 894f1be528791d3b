/*
 * Builds the home tab's widgets and keeps them in step with the state object, which holds the data
 * and runs the operations. The constructor lays out the bar, the header and the deck rows,
 * connects the state's signals and then starts the first load. A new list or a general change
 * leads to redraw, which rewrites the texts and reconciles the rows; a batch of figures takes the
 * shorter path through showCountedRows. Clicks, taps and pulls travel the other way, as calls on
 * the state whose signals come back here. m_rowsLoad and m_shownCounted record which load the rows
 * belong to and how far their figures are shown.
 */
#include "Morvane_HomeWidget.h"

#include "App.h"
#include "HomeDeckRows.h"
#include "QVDeckColorsPopWidget.h"
#include "QVHomeDeckCellWidget.h"
#include "QVSyncBtnWidget.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "component/ImageAssets.h"
#include "component/SwipeRow.h"
#include "service/DeckEntries.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

// How far down, in pixels, the pointer must end from its press for a pull. The comparison is
// strict: 80 does nothing, 81 reloads.
constexpr int kPullDistance = 80;

QToolButton* iconButton(const char* image, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(ImageAssets::pixmap(QString::fromLatin1(image))));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(36, 36);
    return button;
}

// A count of the header as its table words it: the figure, large and in `colour`, where the text holds the
// count (%n), and none where the text says the number in words (the Arabic dual, "بطاقتان جديدتان"). `figure`
// stands for the count's digits (a dash while the rows are being counted).
QString countHtml(const QString& counted, int n, const QString& figure, const char* colour)
{
    const QString word = QStringLiteral("<span style='color:#333333'>%1</span>");
    const QString digits = QString::number(n);
    // The search works on plain digits as QString::number writes them. With "12 new" and n = 12
    // the place is 0, so `before` is empty and " new" follows the large figure.
    const qsizetype at = counted.indexOf(digits);
    if (at < 0) return word.arg(counted.toHtmlEscaped());
    const QString before = counted.left(at);
    const QString after = counted.mid(at + digits.size());
    // The surrounding words are escaped but `figure` and `colour` go in as they stand, so a caller
    // must pass text that needs no escaping. Empty sides get no span.
    return (before.isEmpty() ? QString() : word.arg(before.toHtmlEscaped())) +
           QStringLiteral("<span style='font-size:26px; font-weight:600; color:%1'>%2</span>")
               .arg(QLatin1String(colour), figure) +
           (after.isEmpty() ? QString() : word.arg(after.toHtmlEscaped()));
}

} // namespace

Morvane_HomeWidget::Morvane_HomeWidget(QWidget* parent) : QWidget(parent), m_state(new Morvane_HomeWidgetState(this))
{
    setObjectName(QStringLiteral("home"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#home { background: #F3F6FB; }"));
    // Without a focus policy the page could not take the keyboard focus, and F5 would not reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("homeList"));
    body->setStyleSheet(QStringLiteral("#homeList { background: #F3F6FB; }"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 4, 16, 16);
    column->setSpacing(10);
    // This also creates the banner, the totals and the labels, so it has to run before the event
    // filter goes on the banner and before the first redraw.
    column->addWidget(buildHeader());

    m_scroll = new QScrollArea(this);
    m_rows = new HomeDeckRows(
        m_scroll, QVHomeDeckCellWidget::kHeight, column->spacing(), [this](qsizetype i) { return makeRow(i); }, body);
    column->addWidget(m_rows);
    // Takes up the spare height, so that a short list stays at the top instead of spreading over
    // the view.
    column->addStretch(1);
    m_scroll->setWidget(body);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The pull gesture is watched on both the viewport and the body, because either can be the
    // widget that receives the wheel or mouse event.
    m_scroll->viewport()->installEventFilter(this);
    body->installEventFilter(this);
    // A tap on the banner opens the study record.
    m_banner->installEventFilter(this);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buildBar());
    page->addWidget(m_scroll, 1);

    // The connections come before initState because loadDecks emits during that call; a later
    // connection would miss the first list.
    connect(m_state, &Morvane_HomeWidgetState::rowsListed, this, &Morvane_HomeWidget::redraw);
    connect(m_state, &Morvane_HomeWidgetState::batchLoaded, this, &Morvane_HomeWidget::showCountedRows);
    connect(m_state, &Morvane_HomeWidgetState::changed, this, &Morvane_HomeWidget::redraw);
    m_state->initState();
    // Drawing again after the load's own signals is cheap for the rows: syncRows finds the same
    // load number and deck ids and keeps the widgets.
    redraw();
}

QWidget* Morvane_HomeWidget::buildBar()
{
    auto* bar = new QWidget(this);
    bar->setFixedHeight(52);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 4);
    row->setSpacing(0);
    auto* leaderboard = iconButton("assets/images/home_leaderboard.png", QStringLiteral("leaderboard"), bar);
    connect(leaderboard, &QToolButton::clicked, m_state, &Morvane_HomeWidgetState::openStudyTrend);
    m_leaderboard = leaderboard;
    row->addWidget(leaderboard);
    row->addSpacing(12);
    // The button gets its two callbacks here; later label and step changes are passed to it by
    // redraw through rebuild.
    m_sync = new QVSyncBtnWidget(
        m_state->syncLabel(), m_state->syncProcessStep(), [this] { m_state->onStartSync(); },
        [this] { m_state->onMediaDone(); }, bar);
    row->addWidget(m_sync);
    row->addStretch(1);
    auto* search = iconButton("assets/images/home_top_search.png", QStringLiteral("search"), bar);
    auto* create = iconButton("assets/images/home_top_creat.png", QStringLiteral("createDeck"), bar);
    auto* import = iconButton("assets/images/home_top_import.png", QStringLiteral("import"), bar);
    connect(search, &QToolButton::clicked, m_state, &Morvane_HomeWidgetState::openSearch);
    // No model means a new deck; a row's edit action calls the same method with its cell's model.
    connect(create, &QToolButton::clicked, m_state, [this] { m_state->creatDecks(std::nullopt); });
    connect(import, &QToolButton::clicked, m_state, &Morvane_HomeWidgetState::openImportSheet);
    m_search = search;
    m_create = create;
    m_import = import;
    row->addWidget(search);
    row->addWidget(create);
    row->addWidget(import);
    return bar;
}

QWidget* Morvane_HomeWidget::buildHeader()
{
    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_banner = new QWidget(header);
    m_banner->setObjectName(QStringLiteral("banner"));
    m_banner->setAttribute(Qt::WA_StyledBackground);
    m_banner->setStyleSheet(QStringLiteral("#banner { background: #FFF7DC; border-radius: 16px; }"));
    auto* bannerRow = new QHBoxLayout(m_banner);
    bannerRow->setContentsMargins(10, 4, 4, 4);
    auto* speaker = new QLabel(m_banner);
    speaker->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/home_banner_speaker.png"), QSize(18, 18)));
    m_bannerText = new QLabel(m_banner);
    m_bannerText->setStyleSheet(QStringLiteral("color: #333333; font-size: 13px;"));
    auto* close = iconButton("assets/images/home_banner_close.png", QStringLiteral("bannerClose"), m_banner);
    // These replace the 24 and 36 pixel sizes that iconButton has just set.
    close->setIconSize(QSize(14, 14));
    close->setFixedSize(24, 24);
    m_bannerClose = close;
    connect(close, &QToolButton::clicked, m_state, &Morvane_HomeWidgetState::closeBanner);
    bannerRow->addWidget(speaker);
    bannerRow->addWidget(m_bannerText, 1);
    bannerRow->addWidget(close);
    m_banner->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_banner);
    column->addSpacing(12);

    m_todayTitle = new QLabel(header);
    m_todayTitle->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 600;"));
    column->addWidget(m_todayTitle);
    column->addSpacing(8);

    m_totals = new QLabel(header);
    m_totals->setObjectName(QStringLiteral("totals"));
    // redraw fills this label with an HTML table, so the format is fixed rather than left to the
    // label's detection.
    m_totals->setTextFormat(Qt::RichText);
    m_totals->setMinimumHeight(72);
    m_totals->setStyleSheet(QStringLiteral("#totals { background: white; border-radius: 12px; padding: 0 16px; }"));
    m_totals->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; eventFilter turns a left release inside the card into
    // opening today's list.
    m_totals->installEventFilter(this);
    column->addWidget(m_totals);
    column->addSpacing(14);

    auto* titleRow = new QHBoxLayout;
    m_listTitle = new QLabel(header);
    m_listTitle->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 600;"));
    m_colorFilter = new QVDeckColorsPopWidget(header);
    titleRow->addWidget(m_listTitle);
    titleRow->addStretch(1);
    titleRow->addWidget(m_colorFilter);
    column->addLayout(titleRow);
    return header;
}

void Morvane_HomeWidget::redraw()
{
    // The totals add up every row: a dash until the last row's figures are in.
    const bool counting = m_state->loading();
    const auto totalText = [counting](qint64 total) { return counting ? QStringLiteral("–") : QString::number(total); };
    // Each count takes its form ("1 Wiederholung", "1263 Wiederholungen"), its table placing the figure; under
    // the dash it reads as a general plural, the form five takes in every offered language.
    const auto formOf = [counting](qint64 total) { return counting ? 5 : int(qMin<qint64>(total, INT_MAX)); };
    // The same number goes to tn and to countHtml, so the digits written are the digits looked
    // for. While counting both get 5, and that 5 is then replaced by the dash.
    const int newForm = formOf(m_state->todayNewTotal());
    const int reviewForm = formOf(m_state->todayReviewTotal());
    m_banner->setVisible(!m_state->bannerClosed());
    m_bannerText->setText(m_state->bannerText());
    m_todayTitle->setText(m_state->todayTitle());
    const QString counts = countHtml(tn(this, "%n 新卡", newForm, "today's count on the home screen"), newForm,
                                     totalText(m_state->todayNewTotal()), "#76E00E") +
                           QStringLiteral("&nbsp;&nbsp;&nbsp;") +
                           countHtml(tn(this, "%n 复习卡", reviewForm, "today's count on the home screen"), reviewForm,
                                     totalText(m_state->todayReviewTotal()), "#FFCD4D");
    // The study days come from a separate query, so they get no dash; loadDecks leaves them alone
    // and the former figure stands until a new one arrives.
    const int studyDays = int(m_state->studyDayCount());
    const QString days =
        countHtml(tn(this, "%n 已学天数", studyDays), studyDays, QString::number(m_state->studyDayCount()), "#999999");
    // The table's columns do not mirror by themselves: a language read from the right gets them swapped.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    // Both cells are filled by one arg call, so a percent sign and digit inside the first text
    // cannot be taken for the second placeholder.
    m_totals->setText(QStringLiteral("<table width='100%'><tr><td align='left'>%1</td><td align='right'>%2</td></tr>"
                                     "</table>")
                          .arg(mirrored ? days : counts, mirrored ? counts : days));
    // An empty path is the state's sign that the title is text. A QLabel shows either text or a
    // pixmap, and setting one clears the other.
    const QString picture = m_state->listTitlePicture();
    if (picture.isEmpty()) {
        m_listTitle->setPixmap(QPixmap());
        // The Chinese screen keeps its English title; every other language has its own.
        m_listTitle->setText(AppState::instance().languageCode == QLatin1String("zh") ? QStringLiteral("Decks List")
                                                                                      : t(this, "记忆库列表"));
    } else {
        // The first fetch tests that the picture can be had at all; the one shown is then asked
        // for at 160 by 24. A missing picture leaves the title blank.
        const QPixmap image = ImageAssets::pixmap(picture);
        m_listTitle->setPixmap(image.isNull() ? QPixmap() : ImageAssets::pixmap(picture, QSize(160, 24)));
    }
    m_sync->rebuild(m_state->syncLabel(), m_state->syncProcessStep());
    m_colorFilter->update();
    // redraw also runs for small changes such as a closed banner, so the rows are reconciled here
    // rather than built anew.
    syncRows();
}

QList<SwipeRow*> Morvane_HomeWidget::rows() const
{
    return m_rows->made();
}

SwipeRow* Morvane_HomeWidget::rowAt(qsizetype index) const
{
    return m_rows->rowAt(index);
}

// Gives nullptr for a row that is not made yet, which callers must expect. The cast holds because
// makeRow puts a QVHomeDeckCellWidget into each row it returns.
QVHomeDeckCellWidget* Morvane_HomeWidget::cellAt(qsizetype index) const
{
    SwipeRow* row = m_rows->rowAt(index);
    return row ? static_cast<QVHomeDeckCellWidget*>(row->content()) : nullptr;
}

SwipeRow* Morvane_HomeWidget::makeRow(qsizetype index)
{
    // A row made late shows the deck as the list knows it now, with its figures once they are counted.
    auto* cell = new QVHomeDeckCellWidget(m_state->deckModelAt(index), index < m_state->countedRows());
    // A copy, because the actions below can run after a reload has released the document that the
    // list's entries point into.
    const Json deckMap = cell->deckModel().deckMap;
    QList<SwipeRow::Action> actions{
        // The cell's model as shown now: its figures may have arrived since the row was made.
        {t(this, "编辑"), QStringLiteral("assets/images/home_swipe_edit.png"), QColor(0xCAFF6C), QColor(0x333333),
         [this, cell] { m_state->creatDecks(cell->deckModel()); }},
        {t(this, "删除"), QStringLiteral("assets/images/home_swipe_delete.png"), QColor(0xFF514E), Qt::white,
         [this, deckMap] { m_state->deleteDecks(deckMap); }},
    };
    return new SwipeRow(cell, actions, [this, deckMap] { m_state->openDeck(deckMap); });
}

void Morvane_HomeWidget::syncRows()
{
    // The id check runs only when the load and the count agree, which keeps `i` within the state's
    // list. Rows not made yet are passed over, as makeRow will read the current list for them.
    bool rebuild = m_rowsLoad != m_state->loadCount() || m_rows->count() != m_state->deckCount();
    for (qsizetype i = 0; !rebuild && i < m_rows->count(); ++i) {
        if (const QVHomeDeckCellWidget* cell = cellAt(i))
            rebuild = DeckEntries::idOf(cell->deckModel().deckMap) != m_state->deckIdAt(i);
    }
    const qsizetype counted = m_state->countedRows();
    if (rebuild) {
        m_rowsLoad = m_state->loadCount();
        m_rows->reset(m_state->deckCount());
    }
    for (qsizetype i = 0; i < m_rows->count(); ++i) {
        QVHomeDeckCellWidget* cell = cellAt(i);
        if (!cell) continue;
        // A cell already showing figures is left alone, so repeated calls within a load do not set
        // the same model again.
        if (i < counted && !cell->showsFigures()) cell->setDeckModel(m_state->deckModelAt(i), true);
        cell->refreshPublishLink();
    }
    // showCountedRows starts from this place at the next batch; it must not pass the number of
    // rows.
    m_shownCounted = std::min(counted, m_rows->count());
}

void Morvane_HomeWidget::showCountedRows()
{
    // A batch touches its own rows only: going over every row after each batch would cost the square
    // of the decks over one load.
    const qsizetype counted = std::min(m_state->countedRows(), m_rows->count());
    // A deck dropped while counting changes the count, and a new load changes the load number or
    // takes the counted rows back. In these cases the short path does not fit and the full pass
    // runs.
    if (m_rowsLoad != m_state->loadCount() || m_rows->count() != m_state->deckCount() || m_shownCounted > counted)
        return syncRows();
    // The ids are compared before any cell is changed, since a list that moved would put one
    // deck's figures on another's row.
    for (qsizetype i = m_shownCounted; i < counted; ++i) {
        const QVHomeDeckCellWidget* cell = cellAt(i);
        if (cell && DeckEntries::idOf(cell->deckModel().deckMap) != m_state->deckIdAt(i)) return syncRows();
    }
    // With 40 rows shown and 45 counted, this visits rows 40 to 44.
    for (qsizetype i = m_shownCounted; i < counted; ++i) {
        QVHomeDeckCellWidget* cell = cellAt(i);
        if (cell && !cell->showsFigures()) cell->setDeckModel(m_state->deckModelAt(i), true);
    }
    m_shownCounted = counted;
}

// A load still running need not be stopped first: the new one takes a higher generation, and the
// late steps of the old one are dropped.
void Morvane_HomeWidget::pullToRefresh()
{
    m_state->loadData();
}

void Morvane_HomeWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        pullToRefresh();
        return;
    }
    // Other keys go to the base class, which leaves them unaccepted for the parent.
    QWidget::keyPressEvent(event);
}

bool Morvane_HomeWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A tap on the totals card opens today's list.
    if (watched == m_totals) {
        // Each path of this branch returns before m_scroll is read. The totals get their filter in
        // buildHeader, when m_scroll is still null.
        if (event->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(watched, event);
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press dragged off the card and released outside it opens nothing.
        if (mouse->button() != Qt::LeftButton || !m_totals->rect().contains(mouse->position().toPoint()))
            return QWidget::eventFilter(watched, event);
        m_state->openTodayList();
        return true;
    }
    const bool atTop = m_scroll->verticalScrollBar()->value() == 0;
    switch (event->type()) {
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Only a mainly vertical turn upwards counts: a delta of (0, 120) reloads, while (130,
        // 120) is left to scroll sideways.
        if (atTop && wheel->angleDelta().y() > 0 && qAbs(wheel->angleDelta().y()) > qAbs(wheel->angleDelta().x())) {
            pullToRefresh();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Global coordinates let a press on one watched widget be compared with a release on
        // another. -1 stands for no pull, as when the list is scrolled down.
        m_dragStartY = atTop && mouse->button() == Qt::LeftButton ? int(mouse->globalPosition().y()) : -1;
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press at 200 and a release at 281 give 81 and reload. This is tested before the
        // banner's tap, so a pull that begins on the banner does not open the study record.
        if (m_dragStartY >= 0 && mouse->globalPosition().y() - m_dragStartY > kPullDistance) {
            m_dragStartY = -1;
            pullToRefresh();
            return true;
        }
        // Any other release ends the gesture, so an old start cannot be measured against a later
        // release.
        m_dragStartY = -1;
        if (watched == m_banner && mouse->button() == Qt::LeftButton) {
            m_state->openStudyRecord();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
