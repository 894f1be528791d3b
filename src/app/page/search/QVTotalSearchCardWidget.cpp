/*
 * Lays out a sheet with a keyword field, a row of deck chips and a scrolling card area, and wires
 * them to a state object that owns the choices and runs the queries. User actions go to the state;
 * its `changed` signal brings control back to `refresh`, which restyles the chips and the layout
 * toggle, while the card area works on the state's row list. Picking a card, choosing a deck and
 * setting a flag leave the sheet through callbacks or routes, and what comes back later is checked
 * against guarded pointers.
 */
#include "QVTotalSearchCardWidget.h"

#include "App.h"
#include "QVTotalSearchCardWidgetState.h"
#include "ShownText.h"
#include "component/CardGridArea.h"
#include "component/ImageAssets.h"
#include "component/PullToRefresh.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "component/Route.h"
#include "route/Routes.h"
#include "service/ColRowOwner.h"
#include "service/DeckEntries.h"
#include "study/CardRowList.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QVTotalSearchCardWidget::QVTotalSearchCardWidget(const Json& deckMap, OnPicked onPicked, bool deckScope,
                                                 QWidget* parent)
    : QWidget(parent), m_onPicked(std::move(onPicked))
{
    // Without a running application the state gets a null owner, which it accepts: names are then
    // shown as stored, and a deck chip finds no deck ids to list.
    m_state =
        new QVTotalSearchCardWidgetState(deckMap, deckScope, App::exists() ? App::app().colRowOwner() : nullptr, this);
    setObjectName(QStringLiteral("cardPicker"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#cardPicker { background: #F3F6FB; border-top-left-radius: 12px; "
                                 "border-top-right-radius: 12px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(0);

    auto* searchRow = new QWidget(this);
    searchRow->setFixedHeight(44);
    auto* searchLine = new QHBoxLayout(searchRow);
    searchLine->setContentsMargins(16, 2, 8, 2);
    m_keyword = new QLineEdit(searchRow);
    m_keyword->setFixedHeight(40);
    m_keyword->setPlaceholderText(t(this, "请输入关键词"));
    m_keyword->addAction(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/home_top_search.png"), QSize(16, 16))),
                         QLineEdit::LeadingPosition);
    m_keyword->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none; border-radius: 20px; "
                                            "padding: 0 12px; font-size: 14px; color: #333333; }"));
    searchLine->addWidget(m_keyword, 1);
    auto* cancel = new QPushButton(t(this, "取消"), searchRow);
    cancel->setFlat(true);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #333333; font-size: 15px; "
                                         "padding: 0 8px; }"));
    searchLine->addWidget(cancel);
    column->addWidget(searchRow);
    column->addSpacing(10);

    m_chipRow = new QWidget(this);
    m_chipRow->setFixedHeight(46);
    auto* chipLine = new QHBoxLayout(m_chipRow);
    chipLine->setContentsMargins(16, 6, 16, 6);
    chipLine->setSpacing(10);
    for (int i = 0; i < 3; ++i) {
        auto* chip = new QPushButton(m_chipRow);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFixedHeight(30);
        chipLine->addWidget(chip);
        m_chips.append(chip);
        // The first two chips switch the source at once. The third only opens the deck picker; the
        // state selects it when a deck comes back, so leaving the picker without a choice keeps
        // the current chip.
        connect(chip, &QPushButton::clicked, this, [this, i] {
            if (i == 2)
                chooseDeck();
            else
                m_state->selectChip(i);
        });
    }
    chipLine->addStretch(1);
    m_toggle = new QPushButton(m_chipRow);
    m_toggle->setFlat(true);
    m_toggle->setCursor(Qt::PointingHandCursor);
    m_toggle->setFixedSize(30, 30);
    m_toggle->setIconSize(QSize(22, 22));
    m_toggle->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    chipLine->addWidget(m_toggle);
    column->addWidget(m_chipRow);
    m_chipRow->setVisible(m_state->hasChips());

    m_pull = new QProgressBar(this);
    // A range of 0 to 0 makes Qt draw a busy indicator, as the refresh has no measurable progress.
    m_pull->setRange(0, 0);
    m_pull->setTextVisible(false);
    m_pull->setFixedHeight(4);
    m_pull->hide();
    column->addWidget(m_pull);
    // `m_grid` is null until this call fills it through the pointer, so everything that configures
    // the grid has to come after it.
    m_scroll = CardGridArea::scrolled(m_state->rows(), this, &m_grid);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->widget()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);
    new PullToRefresh(m_scroll, [this] { pullToRefresh(); });

    QPointer<QVTotalSearchCardWidgetState> state(m_state);
    // Both callbacks keep the card's id, not its index, because the list may be reloaded between
    // building the options and using them. With the state gone the id is 0.
    m_grid->setListActions([this, state](int index) {
        const qint64 id = state ? state->rows().at(index).value(QStringLiteral("id")).toLongLong() : 0;
        QVDeckCardWidgetOptions options;
        options.flagCallback = [this, id] { openFlagMenu(id); };
        options.collectionCallback = [state, id] {
            if (state) state->toggleFavourite(id);
        };
        return options;
    });
    connect(m_grid, &CardGridArea::tapped, this, &QVTotalSearchCardWidget::pick);
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (Route* route = Route::of(this)) route->close();
    });
    // The search runs on Enter, not while typing.
    connect(m_keyword, &QLineEdit::returnPressed, this, [this] { m_state->searchWithKeyWord(m_keyword->text()); });
    connect(m_toggle, &QPushButton::clicked, m_state, &QVTotalSearchCardWidgetState::toggleListMode);
    // Connected before the first search, so that the signals it sends reach the sheet. `refresh`
    // also runs once directly to give chips and toggle their first look.
    connect(m_state, &QVTotalSearchCardWidgetState::changed, this, &QVTotalSearchCardWidget::refresh);
    refresh();
    m_state->searchCardsList();
}

CardRowList& QVTotalSearchCardWidget::rows() const
{
    return m_state->rows();
}

void QVTotalSearchCardWidget::refresh()
{
    // Without chips the state returns no labels, and `value(i)` then gives an empty text for each
    // of the three hidden buttons.
    const QStringList labels = m_state->chipLabels();
    for (int i = 0; i < m_chips.size(); ++i) {
        QPushButton* chip = m_chips[i];
        chip->setText(labels.value(i));
        chip->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: black; border: none; "
                           "border-radius: 15px; padding: 0 14px; font-size: 12px; }")
                .arg(i == m_state->selectedChip() ? QStringLiteral("#76e00e") : QStringLiteral("#FFFFFF")));
    }
    m_toggle->setIcon(ImageAssets::pixmap(m_state->listMode()
                                              ? QStringLiteral("assets/images/deckmenu_liebiaopailie.png")
                                              : QStringLiteral("assets/images/deckmenu_fanggepailie.png"),
                                          QSize(22, 22)));
    m_grid->setListMode(m_state->listMode());
}

void QVTotalSearchCardWidget::pick(int index)
{
    // The index is checked against the current rows, which may have been replaced or emptied since
    // it was taken.
    if (index < 0 || index >= rows().size()) return;
    const Row card = rows().at(index);
    // The picker closes after the caller has the row, as the callers expect it.
    QPointer<QVTotalSearchCardWidget> self = this;
    // `card` is a copy, so the callback may change the list without affecting the row it was
    // given. The callback may also destroy the sheet, hence the guard before the route is looked
    // up.
    if (m_onPicked) m_onPicked(card);
    if (!self) return;
    // A sheet that sits in no route of its own is closed by popping the application's navigator.
    if (Route* route = Route::of(this))
        route->close();
    else
        App::app().pop();
}

void QVTotalSearchCardWidget::chooseDeck()
{
    QList<Json> decks;
    // With no application, owner or cached deck document the list stays empty, and the picker
    // still opens.
    if (ColRowOwner* owner = App::exists() ? App::app().colRowOwner() : nullptr) {
        if (auto doc = owner->cachedDocument(QStringLiteral("decks")); doc && (*doc)->is_object()) {
            // The document maps keys to deck objects; only the objects are passed on, as the
            // picker reads the id from the deck itself.
            for (const auto& [key, entry] : (*doc)->items())
                decks.append(entry);
        }
    }
    QPointer<QVTotalSearchCardWidgetState> state(m_state);
    // The picker is given the current deck's id next to the list. Its answer arrives later, when
    // this sheet may be closed, so the lambda goes through the guarded state and not through
    // `this`.
    App::app().routerPush(this, routes::deckPicker.open(decks, DeckEntries::idOf(m_state->chosenDeck()), std::nullopt,
                                                        [state](const Json& deck) {
                                                            if (state) state->chooseDeck(deck);
                                                        }));
}

void QVTotalSearchCardWidget::openFlagMenu(qint64 cardId)
{
    // The menu's callback needs the route, but the route exists only once `dialog` has returned.
    // The shared holder is captured empty and filled afterwards, and its inner pointer turns null
    // if the route is destroyed first.
    auto route = std::make_shared<QPointer<Route>>();
    QPointer<QVTotalSearchCardWidgetState> state(m_state);
    // The menu opens on "无色" whatever the card carries.
    auto* menu = new QVStudyFlagMenuWidget(
        0,
        [route, state, cardId](int flag) {
            // The menu is closed first, then the flag is written, so the toast and the updated row
            // follow the closing.
            if (*route) (*route)->close();
            if (state) state->setFlag(cardId, flag);
        },
        App::app().timers());
    *route = App::app().dialog(this, menu, true);
}

void QVTotalSearchCardWidget::pullToRefresh()
{
    // A second pull or key press during a refresh is ignored. The flag is cleared only in the
    // completion callback below, so each path that sets it has to end there.
    if (m_refreshing) return;
    m_refreshing = true;
    m_pull->show();
    QPointer<QVTotalSearchCardWidget> self(this);
    m_state->pullToRefresh([self] {
        // The sheet may have been closed while the timers ran, in which case there is no bar left
        // to hide.
        if (!self) return;
        self->m_refreshing = false;
        self->m_pull->hide();
    });
}

void QVTotalSearchCardWidget::keyPressEvent(QKeyEvent* event)
{
    // F5 starts the same refresh as the pull, under the same guard. Other keys go to the base
    // class so that normal key handling goes on.
    if (event->key() == Qt::Key_F5) {
        pullToRefresh();
        return;
    }
    QWidget::keyPressEvent(event);
}
