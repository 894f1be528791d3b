/*
 * Shows the card link graph and turns gestures on it into calls on the state object. The state
 * holds the data and makes the edits; its signals come back here as a queued redraw, a card picker
 * or a removal dialog. Each redraw builds a new item for every node and hands the set to the frame
 * together with the layout. The picker's and the dialog's answers go back to the state, whose next
 * signal brings the result on screen.
 */
#include "QVDeckDetailCardLinkWidget.h"

#include "App.h"
#include "GraphvizLayout.h"
#include "QVDeckDetailCardWidget.h"
#include "ShownText.h"
#include "component/GraphNodeItem.h"
#include "component/GraphPageFrame.h"
#include "notifier/ThemeStateNotifier.h"
#include "route/Routes.h"
#include "service/DbService.h"

#include <QVBoxLayout>

namespace {

constexpr double kCardLinkNodeSize = 116;

} // namespace

QVDeckDetailCardLinkWidget::QVDeckDetailCardLinkWidget(const DecksModel& deckModel, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckDetailCardLinkWidgetState(deckModel, App::app().db(), App::app().sp(), this)),
      m_frame(new GraphPageFrame(
          QColor(0xF3, 0xF6, 0xFB), QStringLiteral("@卡片"),
          QStringLiteral(
              "本页面旨在方便大家快速建立卡片关系，让用户形成自己的知识图谱。单击选中卡片，双击查看卡片详情，"
              "长按卡片可以删除双链关系。单击+号给选中的卡片添加双链卡片。"),
          this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    // Set before any link can be added, since the state gives this colour to the edges it creates.
    m_state->setLinkColor(ThemeStateNotifier::themeProvider().state().textColor);

    connect(m_frame, &GraphPageFrame::backTapped, this, [] { App::app().pop(); });
    connect(m_frame, &GraphPageFrame::pillTapped, m_state, &QVDeckDetailCardLinkWidgetState::addCardLink);
    connect(m_frame, &GraphPageFrame::rotateTapped, m_state, &QVDeckDetailCardLinkWidgetState::rotate);
    connect(m_frame, &GraphPageFrame::bannerClosed, m_state, &QVDeckDetailCardLinkWidgetState::closeTips);
    connect(m_state, &QVDeckDetailCardLinkWidgetState::changed, this, &QVDeckDetailCardLinkWidget::scheduleRedraw);
    connect(m_state, &QVDeckDetailCardLinkWidgetState::layoutChanged, this,
            &QVDeckDetailCardLinkWidget::scheduleRedraw);
    connect(m_state, &QVDeckDetailCardLinkWidgetState::pickerRequested, this, &QVDeckDetailCardLinkWidget::openPicker);
    connect(m_state, &QVDeckDetailCardLinkWidgetState::removalRequested, this,
            &QVDeckDetailCardLinkWidget::confirmRemoval);
    m_frame->showLoading();
    // The signals are connected by now. Loading is synchronous, and its changed() only queues a
    // redraw, so the direct redraw() below puts the loaded graph or the error up before the
    // constructor returns.
    m_state->initState();
    redraw();
}

void QVDeckDetailCardLinkWidget::scheduleRedraw()
{
    // A gesture's handler may change the state; the node that reported it lives until the event is done.
    if (m_redrawPending) return;
    // Several changes in one event share a single redraw. With this widget as context, the queued
    // call is dropped if the widget is destroyed first.
    m_redrawPending = true;
    QMetaObject::invokeMethod(
        this, [this] { redraw(); }, Qt::QueuedConnection);
}

void QVDeckDetailCardLinkWidget::redraw()
{
    // Cleared before drawing, so that a change arriving from here on queues a redraw of its own.
    m_redrawPending = false;
    m_frame->setBannerShown(!m_state->linkTipsClosed());
    // Loading and error each replace the graph, so no node items are built for them.
    if (m_state->loading()) return m_frame->showLoading();
    if (m_state->error()) return m_frame->showError(*m_state->error());

    QList<GraphNodeItem*> items;
    for (qint64 id : m_state->graph().nodes())
        items.append(rectangleWidget(id));
    m_frame->showGraph(m_state->graph(), m_state->layoutSettings().orientation, items,
                       GraphvizLayout(m_state->layoutSettings()), true);
}

// The label decides the kind of node. With one, it is a card that can be selected, opened and
// unlinked; without one, it shows "点击添加卡片" and takes a tap alone, which tapNode() turns into a
// picker request.
GraphNodeItem* QVDeckDetailCardLinkWidget::rectangleWidget(qint64 cardId)
{
    const ThemeState& theme = ThemeStateNotifier::themeProvider().state();
    const bool selected = cardId == m_state->selectedCardId();
    GraphNodeLook look{
        .size = QSizeF(kCardLinkNodeSize, kCardLinkNodeSize), .margin = 6, .radius = 8, .fill = theme.cardColor};
    const auto label = m_state->label(cardId);
    GraphNodeItem::Handlers handlers;
    if (label) {
        // An unselected card's border has the colour of its fill, so it does not stand out, and
        // selecting changes colours but not the size.
        look.border = selected ? App::appTinColor : theme.cardColor;
        look.textColor = selected ? theme.strongColor : theme.textColor;
        handlers.onTap = [this, cardId] { m_state->tapNode(cardId); };
        handlers.onDoubleTap = [this, cardId] { openCard(cardId); };
        handlers.onLongPress = [this, cardId] { m_state->longPressNode(cardId); };
    } else {
        look.textColor = theme.textColor;
        look.alignment = Qt::AlignCenter;
        handlers.onTap = [this, cardId] { m_state->tapNode(cardId); };
    }
    return new GraphNodeItem(cardId, label.value_or(t(this, "点击添加卡片")), look, std::move(handlers),
                             App::app().timers());
}

void QVDeckDetailCardLinkWidget::openCard(qint64 cardId)
{
    DbService* db = App::app().db();
    if (!db) return;
    // The card is read afresh, since the graph keeps notes by card id and not the card rows. A
    // failed query or a missing card opens nothing.
    auto card = db->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {cardId}});
    if (!card || !card->has_value()) return;
    // Leaves 44 pixels of the window free but never goes below 200: a window of 800 gives 756, one
    // of 220 gives 200.
    const double height = std::max(200, window()->height() - 44);
    App::app().modalPage(this, new QVDeckDetailCardWidget(**card), {.height = height});
}

void QVDeckDetailCardLinkWidget::openPicker(QVDeckDetailCardLinkWidgetState::Pick pick)
{
    const double height = std::max(200, window()->height() - 66);
    // The picker's callback may run after this page and its state are gone; the QPointer is null
    // then and the pick is ignored.
    QPointer<QVDeckDetailCardLinkWidgetState> state = m_state;
    auto* picker = routes::cardPicker.open(
        m_state->deckModel().deckMap,
        [state, pick](const Row& card) {
            // The pick captured when the picker opened tells the state whether the card becomes a
            // node or the target of a link.
            if (state) state->picked(pick, card);
        },
        true);
    App::app().modalPage(this, picker, {.height = height});
}

void QVDeckDetailCardLinkWidget::confirmRemoval(qint64 id)
{
    // Guarded as in openPicker(), because the answer comes later. The id is copied, so a selection
    // made meanwhile does not change which link goes.
    QPointer<QVDeckDetailCardLinkWidgetState> state = m_state;
    App::app().confirm(this,
                       [state, id] {
                           if (state) state->removeLink(id);
                       },
                       t(this, "删除链接将移除卡片之间的链接关系"), t(this, "删除卡片链接"),
                       {.confirmText = t(this, "确认删除")});
}
