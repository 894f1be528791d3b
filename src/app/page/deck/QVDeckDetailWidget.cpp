/*
 * Puts together a deck's page: a top bar, a row of four tabs over a stack of pages, a batch bar
 * and a floating add button. The state object holds the model, the chosen tab and the selection,
 * and its changed() signal leads to redraw(), which brings the widgets in line with it. Taps go to
 * the state or push another screen, whose closing callback makes the state refresh. An event
 * filter on the application turns drags and wheel turns over the tab pages into tab changes and
 * refreshes. Callbacks that may outlive the page hold guarded pointers and do nothing once it is
 * gone.
 */
#include "QVDeckDetailWidget.h"

#include "App.h"
#include "DeckCardArea.h"
#include "DeckPageDialogs.h"
#include "DeckStudyPage.h"
#include "QVDeckDetailCardLinkWidget.h"
#include "QVDeckDetailCollectionWidget.h"
#include "QVDeckDetailMenuWidget.h"
#include "QVDeckDetailNoteWidget.h"
#include "QVDeckDetailSettingWidget.h"
#include "QVDeckDetailTreeViewWidget.h"
#include "component/CardViewState.h"
#include "component/DeckCardMenu.h"
#include "component/ImageAssets.h"
#include "component/MirrorUtil.h"
#include "component/QVCardBatchBarWidget.h"
#include "component/QVDeckCardInfoWidget.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "component/RouteStack.h"
#include "component/ShownDeckName.h"
#include "route/Routes.h"
#include "service/DeckEntries.h"
#include "study/CardRowList.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace {

// The order is shared with the page stack and with menuIndex: study page 0, directory 1, notes 2,
// collection 3. Changing it here means changing the order in which ensureTabs() adds the pages.
const char* const kTabLabels[] = {"学习", "目录", "笔记", "收藏"};
// Sideways wheel travel needed to change the tab. Smaller steps add up: three of 40 reach it.
constexpr int kWheelStep = 120;

QPushButton* barButton(const char* image, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(36, 36);
    button->setIcon(QIcon(ImageAssets::pixmap(QString::fromLatin1(image), QSize(24, 24))));
    button->setIconSize(QSize(24, 24));
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    return button;
}

} // namespace

QVDeckDetailWidget::QVDeckDetailWidget(Json deckMap, std::function<void()> onBack, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckDetailWidgetState(std::move(deckMap), this)), m_onBack(std::move(onBack))
{
    setObjectName(QStringLiteral("deckDetailPage"));
    // A subclass of QWidget doesn't paint a style sheet background by itself; this attribute makes
    // it do so. The rule below names the page by its object name, so it doesn't spread to the
    // children.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#deckDetailPage { background: #F5F6F8; }"));
    // The page has to be able to take the keyboard focus for F5 to reach keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(topBar());
    column->addWidget(tabRow());
    m_pages = new QStackedWidget(this);
    // The study page is there from the start as page 0; ensureTabs() adds the other three once
    // there is a model.
    m_study = new DeckStudyPage(*m_state, m_pages);
    m_pages->addWidget(m_study);
    column->addWidget(m_pages, 1);
    // Until a model arrives the body stays empty.
    m_pages->hide();
    QPointer<QVDeckDetailWidgetState> state(m_state);
    // Wraps a state method without arguments into a callback for the batch bar, which does nothing
    // once the state is gone. Flagging takes an argument, and the two pickers belong to the page,
    // so those are written out.
    auto run = [state](void (QVDeckDetailWidgetState::*operation)()) {
        return [state, operation] {
            if (state) (state->*operation)();
        };
    };
    m_batchBar = new QVCardBatchBarWidget({.onToggleAll = run(&QVDeckDetailWidgetState::toggleSelectAll),
                                           .onFlag =
                                               [state](int flag) {
                                                   if (state) state->batchFlag(flag);
                                               },
                                           .onMove = [this] { openMovePicker(); },
                                           .onDelete = run(&QVDeckDetailWidgetState::batchDelete),
                                           .onSuspend = run(&QVDeckDetailWidgetState::batchSuspend),
                                           .onResume = run(&QVDeckDetailWidgetState::batchResume),
                                           .onSetNew = run(&QVDeckDetailWidgetState::batchSetNew),
                                           .onCopy = run(&QVDeckDetailWidgetState::batchCopy),
                                           .onChangeTemplate = [this] { openNoteTypePicker(); }},
                                          this);
    // Shown by redraw() while cards are being selected.
    m_batchBar->hide();
    column->addWidget(m_batchBar);
    // Takes up the free height while the pages are hidden, which keeps the bars at the top. Once
    // the pages are visible, their stretch of 1 wins over this 0.
    column->addStretch(0);

    // The button is in no layout: it floats over the page, and placeAddButton() sets its position.
    m_add = new QPushButton(this);
    m_add->setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/deck_detail_add.png"), QSize(28, 28))));
    m_add->setIconSize(QSize(28, 28));
    m_add->setObjectName(QStringLiteral("addCardButton"));
    m_add->setFixedSize(56, 56);
    m_add->setCursor(Qt::PointingHandCursor);
    m_add->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 14px; background: #76E00E;"
                                        " }"));
    // Press, move and release are handled in eventFilter(), which has to tell a tap from a drag;
    // the button's clicked signal is not used.
    m_add->installEventFilter(this);

    connect(m_study, &DeckStudyPage::renameTapped, this, [this] {
        // Without a model there is nothing to rename yet, so the tap is ignored.
        if (!m_state->decksModel()) return;
        QPointer<QVDeckDetailWidgetState> state(m_state);
        // The box starts with the name the header shows.
        DeckPageDialogs::openRename(this, m_state->headerName(), [state](const QString& name) {
            if (state) state->renameDeck(name);
        });
    });
    connect(m_study, &DeckStudyPage::studyTapped, this, &QVDeckDetailWidget::tapStudyButton);
    connect(m_study, &DeckStudyPage::tileTapped, this, &QVDeckDetailWidget::tapTile);
    connect(m_study, &DeckStudyPage::chipTapped, this, &QVDeckDetailWidget::tapChip);
    connect(m_study, &DeckStudyPage::layoutToggled, this, [this] {
        // The layout flag is set directly on the state, so the redraw is called here instead of
        // coming from changed().
        m_state->isListLayout = !m_state->isListLayout;
        redraw();
    });
    DeckCardArea* area = m_study->cardArea();
    connect(area, &DeckCardArea::tapped, this, &QVDeckDetailWidget::tapCard);
    connect(area, &DeckCardArea::pressedDown, this, [this](int, QPoint global) {
        // The press position is kept for the list layout only, in the page's own coordinates.
        if (m_state->isListLayout) m_state->longPressPosition = QPointF(mapFromGlobal(global));
    });
    connect(area, &DeckCardArea::longPressed, this, &QVDeckDetailWidget::openCardMenu);

    // Passes later models on to the directory tab, which is built once and would otherwise keep
    // its first one. Before that tab exists, or while it has set no hook, the model is dropped
    // here.
    m_state->notifyDirectory = [this](const DecksModel& model) {
        if (m_menuWidget && m_menuWidget->refreshHook) m_menuWidget->refreshHook(model);
    };
    connect(m_state, &QVDeckDetailWidgetState::changed, this, &QVDeckDetailWidget::redraw);
    // Filtering at the application lets the page see pointer events meant for widgets deep inside
    // the tabs, without a filter on each of them.
    qApp->installEventFilter(this);
    // Comes last because changed() runs redraw() directly, and that uses the tabs, the batch bar
    // and the add button made above.
    m_state->initDeckInfo();
}

QVDeckDetailWidget::~QVDeckDetailWidget()
{
    // Ends the flow of application events before the page's own members are destroyed.
    qApp->removeEventFilter(this);
}

QWidget* QVDeckDetailWidget::topBar()
{
    auto* bar = new QWidget(this);
    bar->setFixedHeight(52);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(8, 0, 8, 0);
    line->setSpacing(4);
    QPushButton* back = barButton("assets/images/qv_nav_back.png", QStringLiteral("backButton"), bar);
    // This only closes the route; the page's back callback is run by routeClosed(). A page that
    // isn't in a route does nothing here.
    connect(back, &QPushButton::clicked, this, [this] {
        if (Route* route = Route::of(this)) route->close();
    });
    line->addWidget(back);
    m_title = new QLabel(m_state->leftDeckName(), bar);
    m_title->setObjectName(QStringLiteral("pageTitle"));
    m_title->setStyleSheet(QStringLiteral("color: #333333; font-size: 18px; font-weight: 600;"));
    line->addWidget(m_title, 1);
    QPushButton* search = barButton("assets/images/home_top_search.png", QStringLiteral("searchButton"), bar);
    connect(search, &QPushButton::clicked, this, &QVDeckDetailWidget::openSearch);
    QPushButton* subDeck = barButton("assets/images/deck_detail_creat.png", QStringLiteral("subDeckButton"), bar);
    connect(subDeck, &QPushButton::clicked, this, [this] {
        QPointer<QVDeckDetailWidgetState> state(m_state);
        // The parent as the page was opened: after a rename the line still shows the old name.
        DeckPageDialogs::openSubDeck(this, shownDeckName(DeckEntries::nameOf(m_state->deckMap())),
                                     [state](const QString& name) {
                                         if (state) state->createSubDeck(name);
                                     });
    });
    QPushButton* options = barButton("assets/images/deck_detail_more.png", QStringLiteral("optionsButton"), bar);
    connect(options, &QPushButton::clicked, this, &QVDeckDetailWidget::openOptions);
    line->addWidget(search);
    line->addWidget(subDeck);
    line->addWidget(options);
    return bar;
}

QWidget* QVDeckDetailWidget::tabRow()
{
    auto* row = new QWidget(this);
    row->setFixedHeight(44);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 0, 8, 0);
    // The button and its bar are appended together, so both lists share the index i, which is also
    // the tab number the click passes on.
    for (int i = 0; i < 4; ++i) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(2);
        auto* tab = new QPushButton(App::changeLangeString(this, QString::fromUtf8(kTabLabels[i])), row);
        tab->setObjectName(QStringLiteral("tab%1").arg(i));
        tab->setCursor(Qt::PointingHandCursor);
        connect(tab, &QPushButton::clicked, this, [this, i] { showTab(i); });
        auto* bar = new QWidget(row);
        bar->setFixedSize(18, 3);
        bar->setStyleSheet(QStringLiteral("background: #76E00E; border-radius: 1px;"));
        cell->addWidget(tab);
        cell->addWidget(bar, 0, Qt::AlignHCenter);
        line->addLayout(cell, 1);
        m_tabs.append(tab);
        m_tabBars.append(bar);
    }
    return row;
}

void QVDeckDetailWidget::ensureTabs()
{
    const auto& model = m_state->decksModel();
    // The directory tab's pointer doubles as the mark that the tabs have been made, so repeated
    // redraws don't add them again. The pages must be added in the order of the tab labels.
    if (!model || m_menuWidget) return;
    // Created once with the first model; later models reach it only through its hook.
    m_menuWidget = new QVDeckDetailMenuWidget(*model, m_pages);
    m_menuWidget->setObjectName(QStringLiteral("directoryTab"));
    m_pages->addWidget(m_menuWidget);
    // The notes tab keeps the first model; both tabs read their lists when first shown.
    m_pages->addWidget(new QVDeckDetailNoteWidget(*model, m_pages));
    m_pages->addWidget(new QVDeckDetailCollectionWidget(m_state->deckMap(), m_pages));
}

void QVDeckDetailWidget::redraw()
{
    ensureTabs();
    m_pages->setVisible(m_state->decksModel().has_value());
    // Until a model arrives the stack holds one page. Choosing tab 2 then fails the test 1 > 2 and
    // leaves the stack alone; the choice stays in menuIndex, and the redraw with the first model
    // has four pages and shows it.
    if (m_pages->count() > m_state->menuIndex) m_pages->setCurrentIndex(m_state->menuIndex);
    for (int i = 0; i < m_tabs.size(); ++i) {
        const bool selected = i == m_state->menuIndex;
        m_tabs[i]->setStyleSheet(selected ? QStringLiteral("QPushButton { border: none; font-size: 17px;"
                                                           " font-weight: 700; color: #333333; }")
                                          : QStringLiteral("QPushButton { border: none; font-size: 15px;"
                                                           " color: #999999; }"));
        m_tabBars[i]->setVisible(selected);
    }
    // The tabs above can be drawn without a model, but the study page is drawn only when there is
    // one.
    if (m_state->decksModel()) m_study->redraw();
    m_batchBar->setSelection(int(m_state->selectedIds.size()), m_state->isAllSelected);
    m_batchBar->setVisible(m_state->isSelecting);
    // Placed after the batch bar has been shown or hidden, because the bar's height decides how
    // much room the button has.
    placeAddButton();
}

void QVDeckDetailWidget::placeAddButton()
{
    // Its first place depends on the page's size, known once the page is laid out.
    if (!m_laidOut) return;
    // Kept clear of the batch bars, the page's and the directory tab's, whose controls it would cover. Both
    // sit at the bottom, the tab's right above the page's.
    QSize area = size();
    // Visibility is asked relative to this page, so a bar counts even while the page itself is not
    // on screen. A page 800 high with a bar of 60 leaves the button 740.
    if (m_batchBar->isVisibleTo(this)) area.rheight() -= m_batchBar->height();
    if (m_menuWidget && m_menuWidget->batchBar()->isVisibleTo(this))
        area.rheight() -= m_menuWidget->batchBar()->height();
    // The state measures the place from the start of the reading: the right on a screen read from the right.
    const QRect logical(m_state->addButtonPlace(area, m_add->size()).toPoint(), m_add->size());
    m_add->move(MirrorUtil::place(MirrorUtil::rightToLeft(this), QRect(QPoint(), area), logical).topLeft());
    // Keeps the button above the siblings it floats over.
    m_add->raise();
}

void QVDeckDetailWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // From the first resize on the page has a real size, so placeAddButton() stops skipping. Later
    // resizes place the button again to suit the new area.
    m_laidOut = true;
    placeAddButton();
}

void QVDeckDetailWidget::routeClosed(const QVariant&)
{
    // The page may be made without a back callback.
    if (m_onBack) m_onBack();
}

void QVDeckDetailWidget::showTab(int index)
{
    // Swipes and wheel turns pass the current index plus or minus one without checking it. From
    // tab 3 a step forward asks for 4, which is not below the four tabs and is dropped here.
    if (index < 0 || index >= m_tabs.size()) return;
    m_state->menuIndex = index;
    redraw();
}

void QVDeckDetailWidget::openCardScreenReturn()
{
    // Shared by the study screen and the card browser, which both call it on return, as the cards
    // may have changed there.
    m_state->refreshAndNotify();
}

void QVDeckDetailWidget::tapStudyButton()
{
    switch (m_state->studyButton()) {
    case QVDeckDetailWidgetState::StudyButton::NothingToAdd:
        // Before a model has arrived the tap stays silent, since it can't be said yet that there
        // are no cards.
        if (m_state->decksModel()) App::app().toast(App::changeLangeString(this, QStringLiteral("没有可增加的卡片")));
        return;
    case QVDeckDetailWidgetState::StudyButton::Increase:
        DeckPageDialogs::openIncrease(this, *m_state);
        return;
    case QVDeckDetailWidgetState::StudyButton::Study:
        break;
    }
    QPointer<QVDeckDetailWidget> page(this);
    // Reached only for Study. The model is dereferenced without a test, so studyButton() must not
    // report Study while there is no model.
    App::app().routerPush(this, routes::study.open(*m_state->decksModel(), [page] {
        if (page) page->openCardScreenReturn();
    }));
}

void QVDeckDetailWidget::tapTile(int tile)
{
    const auto& model = m_state->decksModel();
    // The pages opened below are built from the model, so tiles do nothing until it is there.
    if (!model) return;
    if (tile == DeckStudyPage::MindMapTile) App::app().routerPush(this, new QVDeckDetailTreeViewWidget(*model));
    if (tile == DeckStudyPage::GraphTile) App::app().routerPush(this, new QVDeckDetailCardLinkWidget(*model));
    if (tile == DeckStudyPage::GraspTile) App::app().routerPush(this, routes::answerType.open(*model, 2));
    if (tile == DeckStudyPage::RandomTile)
        App::app().routerPush(this, routes::selectedStudy.open(m_state->randomPractice()));
}

void QVDeckDetailWidget::tapChip(int chip)
{
    // Chips up to AddedChip choose a list within this page. The ones after it open the answer type
    // screen with their number less 4, so a chip numbered 6 would pass 2, the value the grasp tile
    // passes.
    if (chip <= QVDeckDetailWidgetState::AddedChip) {
        m_state->selectChip(chip);
        return;
    }
    if (m_state->decksModel()) App::app().routerPush(this, routes::answerType.open(*m_state->decksModel(), chip - 4));
}

void QVDeckDetailWidget::tapCard(int index)
{
    // The state gets the tap first and returns whether the card should be opened. The browser is
    // given the whole list with the index as its starting point.
    if (!m_state->tapCard(index)) return;
    QPointer<QVDeckDetailWidget> page(this);
    routes::reviewBrowser.open(this, m_state->cardList(), index, [page] {
        if (page) page->openCardScreenReturn();
    });
}

void QVDeckDetailWidget::openCardMenu(int index, QPoint global)
{
    if (index < 0 || index >= m_state->cardList().size()) return;
    // The row is copied, so the menu's choice applies to the card that was pressed even if the
    // list is reloaded while the menu is open.
    const Row card = m_state->cardList().at(index);
    RouteStack* stack = App::app().navigator();
    // The menu is placed within the route stack when there is one, and otherwise within the
    // top-level window.
    QWidget* window = stack ? static_cast<QWidget*>(stack) : this->window();
    const QPoint at = DeckCardMenu::placeFor(this, window, global, m_state->isListLayout);
    QPointer<QVDeckDetailWidget> page(this);
    App::app().dialog(this, new DeckCardMenu(m_state->isSelecting, window->size(), at), true,
                      [page, card](const QVariant& result) {
                          // An invalid result means the menu was closed without a choice.
                          // Otherwise it holds the number of the chosen row.
                          if (page && result.isValid()) page->runMenuRow(result.toInt(), card);
                      });
}

void QVDeckDetailWidget::runMenuRow(int row, const Row& card)
{
    const qint64 cardId = card.value(QStringLiteral("id")).toLongLong();
    QPointer<QVDeckDetailWidget> page(this);
    switch (row) {
    case DeckCardMenu::EditRow: {
        const auto deck = m_state->deckOfCard(card);
        // The editor needs the card's deck, so a card whose deck can't be found is not opened.
        if (!deck) return;
        App::app().routerPush(this, routes::noteEditor.open(*deck, card, {}, [page] {
            // Refreshes the deck when the editor calls back, if this page still exists.
            if (page) page->state().refreshDeck();
        }));
        return;
    }
    case DeckCardMenu::FlagRow:
        openFlagMenu(cardId);
        return;
    case DeckCardMenu::SelectRow:
        // The same row starts and ends selecting; the menu was told which state it was opened in.
        m_state->toggleSelecting();
        return;
    case DeckCardMenu::InfoRow:
        App::app().modalPage(this, new QVDeckCardInfoWidget(card), {.height = QVDeckCardInfoWidget::kSheetHeight});
        return;
    case DeckCardMenu::DeleteRow:
        App::app().confirm(
            this,
            [page, cardId] {
                // The card is deleted only from the confirm callback, by the id taken before the
                // dialog opened.
                if (page) page->state().deleteCard(cardId);
            },
            App::changeLangeString(this, QStringLiteral("删除卡片之后将无法找回")),
            App::changeLangeString(this, QStringLiteral("确定删除此卡片？")));
        return;
    default:
        return;
    }
}

void QVDeckDetailWidget::openFlagMenu(qint64 cardId)
{
    // The menu's callback has to close the route, but the route exists only after the menu has
    // been passed to dialog(). Both share this holder, which is filled in on the last line. The
    // guarded pointer inside it covers a route that has already gone.
    auto route = std::make_shared<QPointer<Route>>();
    QPointer<QVDeckDetailWidget> page(this);
    // The menu opens on "无色" whatever the card carries.
    auto* menu = new QVStudyFlagMenuWidget(
        0,
        [route, page, cardId](int flag) {
            // The menu is closed before the flag is set, so the update this leads to doesn't run
            // under an open menu.
            if (*route) (*route)->close();
            if (page) page->state().setFlag(cardId, flag);
        },
        App::app().timers());
    *route = App::app().dialog(this, menu, true);
}

void QVDeckDetailWidget::openMovePicker()
{
    // An empty selection is found out once a deck is chosen.
    const auto& model = m_state->decksModel();
    QPointer<QVDeckDetailWidgetState> state(m_state);
    // Without a model the picker opens with no current deck. The move itself happens in the
    // callback, on the selection as it is at that time.
    App::app().routerPush(this, routes::deckPicker.open(m_state->allDecks(), 0,
                                                        model ? std::optional<Json>(model->deckMap) : std::nullopt,
                                                        [state](const Json& deck) {
                                                            if (state) state->batchMove(deck);
                                                        }));
}

void QVDeckDetailWidget::openNoteTypePicker()
{
    QPointer<QVDeckDetailWidgetState> state(m_state);
    // The picker starts from the note type that firstNoteTypeId() gives, and the change is made
    // only when a type is chosen.
    App::app().routerPush(this, routes::modelPicker.open(m_state->firstNoteTypeId(), [state](const Json& model) {
        if (state) state->batchChangeNoteType(model);
    }));
}

void QVDeckDetailWidget::openSearch()
{
    // The model is passed on even when it is empty, so unlike the options the search can be opened
    // before the deck has loaded.
    App::app().routerPush(this, routes::deckSearch.open(m_state->decksModel()));
}

void QVDeckDetailWidget::openOptions()
{
    if (!m_state->decksModel()) return;
    QPointer<QVDeckDetailWidgetState> state(m_state);
    // The options page gets both the deck map and the model, and reports changes through a
    // callback that is ignored once the state is gone.
    App::app().routerPush(this, new QVDeckDetailSettingWidget(m_state->deckMap(), *m_state->decksModel(), [state] {
                              if (state) state->optionsChanged();
                          }));
}

void QVDeckDetailWidget::creatCards()
{
    QPointer<QVDeckDetailWidget> page(this);
    // No card is passed, unlike when a card is edited from its menu. The deck is refreshed when
    // the editor calls back.
    App::app().routerPush(this, routes::noteEditor.open(m_state->deckMap(), std::nullopt, {}, [page] {
        if (page) page->state().refreshDeck();
    }));
}

void QVDeckDetailWidget::pullToRefresh()
{
    // Further wheel turns and swipes at the top of the list would each start a refresh; they are
    // ignored until the running one has finished.
    if (m_refreshing) return;
    // Set before the state is called, so that a refresh which finishes at once still clears the
    // flag and the indicator after they were set.
    m_refreshing = true;
    m_study->setRefreshing(true);
    QPointer<QVDeckDetailWidget> page(this);
    m_state->pullToRefresh([page] {
        if (!page) return;
        page->m_refreshing = false;
        page->m_study->setRefreshing(false);
    });
}

void QVDeckDetailWidget::keyPressEvent(QKeyEvent* event)
{
    // The keyboard's way to the refresh that is otherwise reached by pulling down. Other keys keep
    // their normal handling.
    if (event->key() == Qt::Key_F5) {
        pullToRefresh();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool QVDeckDetailWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The directory tab shows and hides its batch bar itself.
    if (m_menuWidget && watched == m_menuWidget->batchBar()) {
        // The bar's showing or hiding changes the button's free area without a redraw of this
        // page. The event itself is passed on.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) placeAddButton();
        return false;
    }
    if (watched == m_add) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Positions are global because the button moves under the pointer, which would shift
            // local ones. Returning true keeps the press from the button itself.
            m_addPressAt = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            m_addDragging = false;
            return true;
        case QEvent::MouseMove: {
            // Only a move with the button held drags: a pointer passing over the button (or a move
            // reported with a press seen long ago) would otherwise throw it across the page.
            const auto* move = static_cast<QMouseEvent*>(event);
            if (!(move->buttons() & Qt::LeftButton)) return true;
            const QPoint now = move->globalPosition().toPoint();
            // Up to 8 pixels, counted across plus down, still make a tap: a move of 5 and 3 does,
            // 5 and 4 starts a drag. Once dragging, smaller moves count as well.
            if (!m_addDragging && (now - m_addPressAt).manhattanLength() <= 8) return true;
            m_addDragging = true;
            QPoint delta = now - m_addPressAt;
            // The state counts the place from the start of the reading, so on a mirrored page a
            // move to the left increases it.
            if (MirrorUtil::rightToLeft(this)) delta.rx() = -delta.x();
            m_state->dragAddButton(delta, size(), m_add->size());
            // The next move is measured from here, so each one adds only its own step. The first
            // includes the pixels spent on the threshold, and the button catches up with the
            // pointer.
            m_addPressAt = now;
            return true;
        }
        case QEvent::MouseButtonRelease:
            // A release without a drag is the tap that opens the editor.
            if (!m_addDragging) creatCards();
            m_addDragging = false;
            return true;
        default:
            return false;
        }
    }
    // The filter sees every object's events, some sent while the object is still being made: only the
    // pointer's events are looked at, before anything of the object is.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Gestures count only over the tab pages; the top bar, the tab row and the batch bar are left
    // out.
    if (!widget || !m_pages->isVisible() || !(widget == m_pages || m_pages->isAncestorOf(widget))) return false;
    // Another screen may lie over this one while its pages still count as visible, so the route is
    // asked too. The test is skipped for a page without a route or an app without a navigator.
    if (Route* route = Route::of(this); route && App::app().navigator() && !route->isVisible()) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) break;
        // Only the start is noted here. What the drag means is decided on release.
        m_dragFrom = mouse->globalPosition().toPoint();
        m_dragging = true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_dragging) break;
        // A release can pass through the filter again for a parent widget; clearing the flag at
        // the first one keeps a swipe from counting twice.
        m_dragging = false;
        const QPoint d = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_dragFrom;
        // A swipe must cover the distance and run more than twice as far along its axis as across
        // it. A move of 100 left and 60 down fails, as 100 is not above 120; with 30 down it
        // passes that test. Leftwards goes to the next tab. Downwards refreshes, but only on the
        // study tab scrolled to its top.
        if (std::abs(d.x()) >= kSwipeDistance && std::abs(d.x()) > 2 * std::abs(d.y()))
            showTab(m_state->menuIndex + (d.x() < 0 ? 1 : -1));
        else if (d.y() >= kSwipeDistance && d.y() > 2 * std::abs(d.x()) && m_state->menuIndex == 0 &&
                 m_study->isAtTop())
            pullToRefresh();
        break;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A wheel event climbs from the child to its parents: count it once.
        if (event == m_lastWheel) break;
        m_lastWheel = event;
        const QPoint delta = wheel->angleDelta();
        // The larger axis decides, so a slightly slanted vertical scroll doesn't count towards a
        // tab change.
        if (std::abs(delta.x()) > std::abs(delta.y())) {
            m_wheelX += delta.x();
            // Small steps are summed until they reach 120. Steps of 50 change the tab at the
            // third, with 150, and the sum starts again from 0 without the spare 30. A negative
            // sum goes forward, like a swipe to the left.
            if (std::abs(m_wheelX) >= kWheelStep) {
                showTab(m_state->menuIndex + (m_wheelX < 0 ? 1 : -1));
                m_wheelX = 0;
            }
        } else if (delta.y() > 0 && m_state->menuIndex == 0 && m_study->isAtTop()) {
            // Turning the wheel up when the study tab is already at its top stands for pulling
            // down.
            pullToRefresh();
        }
        break;
    }
    default:
        break;
    }
    // The gestures are only watched: the widgets below still get the events, so buttons and
    // scrolling keep working.
    return false;
}
