/*
 * Shows a deck and its sub-decks as a tree of tappable nodes and turns gestures on them into
 * dialogs and pages. The state object holds the graph, the selection and the layout settings; the
 * frame draws them and reports taps on its own controls. A gesture goes from a node or the frame
 * to the state, which changes its data and signals back: changed() and layoutChanged() queue a
 * redraw, while the request signals open a sheet, dialog or editor. The dialogs' answers go back
 * to the state, which makes the edit. The signals are connected before initState() runs, since it
 * loads and emits at once.
 */
#include "QVDeckDetailTreeViewWidget.h"

#include "App.h"
#include "QVDeckModelCardWidget.h"
#include "ShownText.h"
#include "common/EventBus.h"
#include "component/GraphNodeItem.h"
#include "component/GraphPageFrame.h"
#include "component/ShownDeckName.h"
#include "notifier/ThemeStateNotifier.h"
#include "route/Routes.h"
#include "service/DeckEntries.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr double kTreeNodeMargin = 4;
constexpr double kTreeNodePointSize = 12;

// Measures with the same point size and margin that rectangleWidget() gives the node, so the text
// fits the box. Fractions are rounded up: a text 47.3 wide and 17.2 high gives 48 + 8 + 2 = 58 by
// 18 + 8 = 26.
QSizeF treeNodeSize(const QString& text)
{
    QFont font = ThemeStateNotifier::themeProvider().state().font;
    font.setPointSizeF(kTreeNodePointSize);
    const QFontMetricsF metrics(font);
    return QSizeF(std::ceil(metrics.horizontalAdvance(text)) + 2 * kTreeNodeMargin + 2,
                  std::ceil(metrics.height()) + 2 * kTreeNodeMargin);
}

} // namespace

QVDeckDetailTreeViewWidget::QVDeckDetailTreeViewWidget(const DecksModel& deckModel, QWidget* parent)
    : QWidget(parent),
      m_state(new QVDeckDetailTreeViewWidgetState(deckModel, App::app().colRowOwner(), App::app().sp(), this)),
      m_frame(new GraphPageFrame(ThemeStateNotifier::themeProvider().state().cardColor, QStringLiteral("目录/卡片"),
                                 QStringLiteral("单击目录，选中要操作的目录，双击目录查看目录的卡片，长按目录删除目录。"
                                                "单击+号按钮创建子目录，双击给选中的目录添加卡片。"),
                                 this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    // This colour is for edges added later by addDeckNotes(); load() uses a fixed colour of its
    // own.
    m_state->setEdgeColor(ThemeStateNotifier::themeProvider().state().textColor);

    connect(m_frame, &GraphPageFrame::backTapped, this, [] { App::app().pop(); });
    connect(m_frame, &GraphPageFrame::pillTapped, m_state, &QVDeckDetailTreeViewWidgetState::tapAddButton);
    connect(m_frame, &GraphPageFrame::pillDoubleTapped, m_state, &QVDeckDetailTreeViewWidgetState::doubleTapAddButton);
    connect(m_frame, &GraphPageFrame::rotateTapped, m_state, &QVDeckDetailTreeViewWidgetState::rotate);
    connect(m_frame, &GraphPageFrame::bannerClosed, m_state, &QVDeckDetailTreeViewWidgetState::closeTips);
    // Both signals end in the same queued redraw, so an action that emits several of them draws
    // once.
    connect(m_state, &QVDeckDetailTreeViewWidgetState::changed, this, &QVDeckDetailTreeViewWidget::scheduleRedraw);
    connect(m_state, &QVDeckDetailTreeViewWidgetState::layoutChanged, this,
            &QVDeckDetailTreeViewWidget::scheduleRedraw);
    connect(m_state, &QVDeckDetailTreeViewWidgetState::cardSheetRequested, this, [this](qint64 id) {
        // The deck is looked up by id when the sheet is asked for. doubleTapNode() has already
        // checked that the id is in the map.
        App::app().modalPage(this, new QVDeckModelCardWidget(m_state->decksById().value(id)), {.height = 0});
    });
    connect(m_state, &QVDeckDetailTreeViewWidgetState::deletionRequested, this,
            &QVDeckDetailTreeViewWidget::confirmDeletion);
    connect(m_state, &QVDeckDetailTreeViewWidgetState::createRequested, this,
            &QVDeckDetailTreeViewWidget::openCreateDialog);
    connect(m_state, &QVDeckDetailTreeViewWidgetState::editorRequested, this, [this](qint64 id) {
        App::app().routerPush(this, routes::noteEditor.open(m_state->decksById().value(id), std::nullopt, {}, {}));
    });
    // This follows changed() in deleteDeck(). That signal has only queued a redraw, so the page is
    // left without first drawing the tree again.
    connect(m_state, &QVDeckDetailTreeViewWidgetState::ownDeckDeleted, this, [] {
        // The deck page below shows a deck that no longer exists: back to the home list, which reloads.
        App::app().popToRoot();
        EventBusUtils::getInstance().fire(EventFn(QStringLiteral("refreshDecks")));
    });
    m_frame->showLoading();
    m_state->initState();
    // The load is over when initState() returns, so the tree or its error can be shown right away
    // instead of waiting for the queued redraw.
    redraw();
}

void QVDeckDetailTreeViewWidget::scheduleRedraw()
{
    // One queued call serves every change made before it runs. The queue also lets a node's tap
    // handler return before redraw() builds new items, instead of rebuilding the tree from inside
    // that handler.
    if (m_redrawPending) return;
    m_redrawPending = true;
    QMetaObject::invokeMethod(
        this, [this] { redraw(); }, Qt::QueuedConnection);
}

void QVDeckDetailTreeViewWidget::redraw()
{
    // Cleared before drawing, so a change signalled while drawing queues a further redraw instead
    // of being dropped.
    m_redrawPending = false;
    m_frame->setBannerShown(!m_state->treeTipsClosed());
    // The order matters: a failed load can leave a partly built graph, so loading and error are
    // ruled out before the graph is read.
    if (m_state->loading()) return m_frame->showLoading();
    if (m_state->error()) return m_frame->showError(*m_state->error());

    QList<GraphNodeItem*> items;
    for (qint64 id : m_state->graph().nodes())
        items.append(rectangleWidget(id));
    m_frame->showGraph(m_state->graph(), m_state->layoutSettings().orientation, items,
                       TidyTreeLayout(m_state->layoutSettings()), false);
}

GraphNodeItem* QVDeckDetailTreeViewWidget::rectangleWidget(qint64 deckId)
{
    const ThemeState& theme = ThemeStateNotifier::themeProvider().state();
    const auto label = m_state->label(deckId);
    // An id that is missing from the deck map is shown as its number. It gets no handlers below,
    // so it can't be selected, opened or deleted from here.
    const QString text = label.value_or(QString::number(deckId));
    GraphNodeLook look{.size = treeNodeSize(text),
                       .margin = kTreeNodeMargin,
                       .radius = 2,
                       .pointSize = kTreeNodePointSize,
                       .alignment = Qt::AlignCenter};
    look.textColor = theme.textColor;
    GraphNodeItem::Handlers handlers;
    if (label) {
        if (deckId == m_state->selectedDeckId()) {
            look.fill = App::appTinColor;
            // The selected node's fill does not come from the theme, so its text is set to black
            // in place of the theme's text colour.
            look.textColor = QColor(Qt::black);
        }
        handlers.onTap = [this, deckId] { m_state->tapNode(deckId); };
        handlers.onDoubleTap = [this, deckId] { m_state->doubleTapNode(deckId); };
        handlers.onLongPress = [this, deckId] { m_state->longPressNode(deckId); };
    }
    return new GraphNodeItem(deckId, text, look, std::move(handlers), App::app().timers());
}

void QVDeckDetailTreeViewWidget::confirmDeletion(qint64 id)
{
    // The answer may come after this page and its state are gone; the guarded pointer then turns
    // it into nothing.
    QPointer<QVDeckDetailTreeViewWidgetState> state = m_state;
    App::app().confirm(this,
                       [state, id] {
                           if (state) state->deleteDeck(id);
                       },
                       t(this, "删除记忆库将会导致该记忆库下所有卡片被删除"), t(this, "删除记忆库"),
                       {.confirmText = t(this, "确认删除")});
}

void QVDeckDetailTreeViewWidget::openCreateDialog(qint64 parentId)
{
    const Json parent = m_state->decksById().value(parentId);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 8, 20, 8);
    auto* parentRow = new QLabel(content);
    parentRow->setObjectName(QStringLiteral("subDeckParent"));
    parentRow->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: 500; color: #333333;"));
    const QString full = t(this, "上级记忆库") + t(this, "：") + shownDeckName(DeckEntries::nameOf(parent));
    // The label gets its size from the style sheet, so the 14 pt is set again on a copy of the
    // font for measuring. A name wider than 250 pixels is cut with an ellipsis, and the tooltip
    // keeps it whole.
    QFont rowFont = parentRow->font();
    rowFont.setPointSizeF(14);
    parentRow->setText(QFontMetrics(rowFont).elidedText(full, Qt::ElideRight, 250));
    parentRow->setToolTip(full);
    column->addWidget(parentRow);
    auto* field = new QLineEdit(content);
    field->setObjectName(QStringLiteral("subDeckName"));
    field->setFrame(false);
    field->setPlaceholderText(t(this, "请输入名称"));
    field->setStyleSheet(QStringLiteral("font-size: 16pt; border: none; background: transparent;"));
    column->addWidget(field);
    // The typed text lives in a shared string held by both callbacks, so the confirm callback
    // doesn't need the field to exist still. It stays empty if nothing is typed, and is passed on
    // like that.
    auto name = std::make_shared<QString>();
    connect(field, &QLineEdit::textChanged, content, [name](const QString& text) { *name = text; });
    QPointer<QVDeckDetailTreeViewWidgetState> state = m_state;
    App::app().confirm(this,
                       [state, parentId, name] {
                           if (state) state->creatSubDecks(parentId, *name);
                       },
                       content, t(this, "创建子记忆库"), {.defaultContent = true});
}
