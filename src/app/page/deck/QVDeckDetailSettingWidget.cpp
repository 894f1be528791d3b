/*
 * Builds a page of tappable rows grouped in cards and opens a sheet, dialog, picker or further
 * page for each. A tap runs one of the open methods, whose callback hands the user's choice to the
 * state object; the state writes it and emits changed(), which makes showValues refill the
 * subtitle, the value column and the pause title. Callbacks that need the state or this page hold
 * it in a QPointer and do nothing once it is gone. The note type change works on copied values
 * instead, because it outlives the page.
 */
#include "QVDeckDetailSettingWidget.h"

#include "App.h"
#include "DeckPageDialogs.h"
#include "DeckSettingRows.h"
#include "QVDeckDetailSettingWidgetState.h"
#include "QVDeckMoreSettingWidget.h"
#include "ShownText.h"
#include "component/QVChoiceMenuWidget.h"
#include "component/RouteStack.h"
#include "component/ShownDeckName.h"
#include "route/Routes.h"
#include "service/DeckEntries.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Shared by the choice sheets, so lists of two and of three entries ask for the same height.
constexpr double kSheetHeight = 560;

// The limit can be stored as a number or as a string: 20 and "20" both give the text 20. The
// string case is separate because dump() would keep the quotes. A map that is no object, or a
// missing or null `perDay`, gives an empty text.
QString perDayText(const Json& map)
{
    const auto it = map.is_object() ? map.find("perDay") : map.end();
    if (!map.is_object() || it == map.end() || it->is_null()) return QString();
    return it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
}

} // namespace

// The App must already have a col row owner, since it is dereferenced here without a test.
// `onChanged` may be empty; it is tested before each call.
QVDeckDetailSettingWidget::QVDeckDetailSettingWidget(Json deckMap, DecksModel decksModel,
                                                     std::function<void()> onChanged, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckDetailSettingWidgetState(*App::app().colRowOwner(), std::move(deckMap),
                                                                  std::move(decksModel), std::move(onChanged), this))
{
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QVDeckDetailSettingWidget { background: #F3F6FB; }"));
    auto* bar = DeckSettingRows::topBar(this, App::changeLangeString(this, QStringLiteral("记忆库设置")), &m_subtitle);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("body"));
    body->setStyleSheet(QStringLiteral("#body { background: #F3F6FB; }"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(12, 8, 12, 20);
    column->setSpacing(12);
    auto add = [this](QVBoxLayout* card, const QString& name, const QString& title, bool withValue,
                      std::function<void()> onTap) {
        QLabel* value = nullptr;
        m_rows.insert(name, DeckSettingRows::row(card, name, title, QString(), &value, std::move(onTap)));
        // showValues looks these labels up by name and uses them without a null test, so each name
        // it reads must be added here with `withValue` true.
        if (withValue) m_values.insert(name, value);
    };

    QVBoxLayout* plan = DeckSettingRows::card(column, body);
    add(plan, QStringLiteral("memoType"), App::changeLangeString(this, QStringLiteral("学习计划")), true,
        [this] { openMemoTypeSheet(); });
    add(plan, QStringLiteral("newLimit"), App::changeLangeString(this, QStringLiteral("每日新卡上限（张）")), true,
        [this] { openLimitDialog(0); });
    add(plan, QStringLiteral("revLimit"), App::changeLangeString(this, QStringLiteral("每日复习上限（张）")), true,
        [this] { openLimitDialog(1); });
    add(plan, QStringLiteral("newOrder"), App::changeLangeString(this, QStringLiteral("新卡牌学习顺序")), true,
        [this] { openNewOrderSheet(); });
    add(plan, QStringLiteral("queueOrder"), App::changeLangeString(this, QStringLiteral("学习队列顺序")), true,
        [this] { openQueueOrderSheet(); });

    QVBoxLayout* more = DeckSettingRows::card(column, body);
    add(more, QStringLiteral("more"), App::changeLangeString(this, QStringLiteral("高级设置")), false,
        [this] { openMoreSettings(); });

    QVBoxLayout* progress = DeckSettingRows::card(column, body);
    add(progress, QStringLiteral("reset"), App::changeLangeString(this, QStringLiteral("重置学习进度")), false,
        [this] { openResetConfirm(); });
    // The title starts empty because it depends on the deck: showValues writes 恢复学习 for a paused
    // deck and 暂停学习 for a running one.
    add(progress, QStringLiteral("pause"), QString(), false, [this] { openPauseConfirm(); });
    // The search names no label and takes the first QLabel it finds in the row, so it relies on
    // how DeckSettingRows::row arranges its labels.
    m_pauseTitle = m_rows.value(QStringLiteral("pause"))->findChild<QLabel*>();

    QVBoxLayout* deck = DeckSettingRows::card(column, body);
    add(deck, QStringLiteral("move"), App::changeLangeString(this, QStringLiteral("移动记忆库")), false,
        [this] { openDeckPicker(true); });
    add(deck, QStringLiteral("copy"), App::changeLangeString(this, QStringLiteral("复制记忆库及卡片")), false,
        [this] { openDeckPicker(false); });
    add(deck, QStringLiteral("changeNoteType"), App::changeLangeString(this, QStringLiteral("批量修改模板")), false,
        [this] { openChangeNoteTypeConfirm(); });
    add(deck, QStringLiteral("subDeck"), App::changeLangeString(this, QStringLiteral("创建子记忆库")), false,
        [this] { openSubDeckDialog(); });
    add(deck, QStringLiteral("rename"), App::changeLangeString(this, QStringLiteral("重命名记忆库")), false,
        [this] { openRenameDialog(); });
    add(deck, QStringLiteral("delete"), App::changeLangeString(this, QStringLiteral("删除记忆库")), false,
        [this] { openDeleteConfirm(); });
    column->addStretch(1);

    DeckSettingRows::layOutPage(this, bar, body);

    // initState emits changed() by way of loadMemoType, so showValues already runs inside the
    // constructor. The subtitle, the value labels and m_pauseTitle must therefore all be set
    // before this point.
    connect(m_state, &QVDeckDetailSettingWidgetState::changed, this, &QVDeckDetailSettingWidget::showValues);
    m_state->initState();
    showValues();
}

const Json& QVDeckDetailSettingWidget::deckMap() const
{
    return m_state->deckMap();
}

void QVDeckDetailSettingWidget::showValues()
{
    // The name comes from the target deck map, the one replaced after a rename or a move;
    // deckMap() keeps the entry the page was opened with.
    const QString name = shownDeckName(DeckEntries::nameOf(m_state->targetDeckMap()));
    // A name wider than 240 pixels is cut with an ellipsis at its end; the tooltip keeps it whole.
    m_subtitle->setText(m_subtitle->fontMetrics().elidedText(name, Qt::ElideRight, 240));
    m_subtitle->setToolTip(name);
    m_values[QStringLiteral("memoType")]->setText(App::changeLangeString(this, m_state->memoTypeText()));
    m_values[QStringLiteral("newLimit")]->setText(perDayText(m_state->deckSettingNwConfMap()));
    m_values[QStringLiteral("revLimit")]->setText(perDayText(m_state->deckSettingRevConfMap()));
    m_values[QStringLiteral("newOrder")]->setText(App::changeLangeString(this, m_state->newOrderText()));
    m_values[QStringLiteral("queueOrder")]->setText(App::changeLangeString(this, m_state->queueOrderText()));
    m_pauseTitle->setText(m_state->paused() ? App::changeLangeString(this, QStringLiteral("恢复学习"))
                                            : App::changeLangeString(this, QStringLiteral("暂停学习")));
}

// `selected` and the index given to `onSelect` are positions in `titles`, so the callers must list
// their entries in the order of the stored numbers. The two order sheets pass -1 when the stored
// value is not a number.
void QVDeckDetailSettingWidget::openChoices(const QStringList& titles, const QStringList& subtitles, int selected,
                                            std::function<void(int)> onSelect)
{
    auto* menu = new QVChoiceMenuWidget(titles, subtitles, std::nullopt, selected, std::move(onSelect));
    SheetOptions options;
    options.height = kSheetHeight;
    App::app().modalPage(this, menu, std::move(options));
}

// The chosen position goes unchanged to DeckOptions::applyPlan. Reordering these entries would
// write another plan than the one tapped, and subtitles must be reordered along with titles.
void QVDeckDetailSettingWidget::openMemoTypeSheet()
{
    QPointer<QVDeckDetailSettingWidgetState> state(m_state);
    openChoices({App::changeLangeString(this, QStringLiteral("长期记忆模式")),
                 App::changeLangeString(this, QStringLiteral("中期记忆模式")),
                 App::changeLangeString(this, QStringLiteral("突击记忆模式"))},
                {App::changeLangeString(this, QStringLiteral("长期使用Anki算法背书")),
                 App::changeLangeString(this, QStringLiteral("3-6个月后有考试")),
                 App::changeLangeString(this, QStringLiteral("近几天有考试"))},
                m_state->memoType(), [state](int index) {
                    if (state) state->chooseMemoType(index);
                });
}

void QVDeckDetailSettingWidget::openNewOrderSheet()
{
    QPointer<QVDeckDetailSettingWidgetState> state(m_state);
    // Position equals stored value: `order` 0 marks the random entry and 1 the entry by time of
    // adding. The number is read as a double and then cut to an int, so 1.0 also marks the second
    // entry.
    const Json order = m_state->deckSettingNwConfMap().value("order", Json());
    openChoices({App::changeLangeString(this, QStringLiteral("按随机顺序学习新卡")),
                 App::changeLangeString(this, QStringLiteral("按添加顺序学习新卡"))},
                {App::changeLangeString(this, QStringLiteral("学习的时候会随机抽取新卡学习")),
                 App::changeLangeString(this, QStringLiteral("会按照卡片的添加顺序进行学习"))},
                order.is_number() ? int(order.get<double>()) : -1, [state](int index) {
                    if (state) state->chooseNewOrder(index);
                });
}

void QVDeckDetailSettingWidget::openQueueOrderSheet()
{
    QPointer<QVDeckDetailSettingWidgetState> state(m_state);
    // The queue order sits in the collection's configuration and not in the deck's options group,
    // so a choice here reaches beyond this deck. Positions 0, 1 and 2 stand for mixed, reviews
    // first and new cards first, the same numbers queueOrderText reads.
    const Json spread = m_state->colConfMap().value("newSpread", Json());
    openChoices({App::changeLangeString(this, QStringLiteral("新卡复习卡混合出现")),
                 App::changeLangeString(this, QStringLiteral("复习卡优先学习")),
                 App::changeLangeString(this, QStringLiteral("新卡优先学习"))},
                {App::changeLangeString(this, QStringLiteral("学习的时候新卡和复习卡混合学习")),
                 App::changeLangeString(this, QStringLiteral("先学习完复习卡再学习新卡")),
                 App::changeLangeString(this, QStringLiteral("先学习完新卡再学习复习卡"))},
                spread.is_number() ? int(spread.get<double>()) : -1, [state](int index) {
                    if (state) state->chooseQueueOrder(index);
                });
}

// `type` 0 edits the new card limit and any other value shows the review limit; the same number is
// passed on to the state. The dialog starts with the stored limit.
void QVDeckDetailSettingWidget::openLimitDialog(int type)
{
    QPointer<QVDeckDetailSettingWidgetState> state(m_state);
    const Json map = type == 0 ? m_state->deckSettingNwConfMap() : m_state->deckSettingRevConfMap();
    DeckSettingRows::numberDialog(
        this, type == 0 ? t(this, "每日新卡上限") : t(this, "每日复习卡上限"), perDayText(map), t(this, "请输入名称"),
        [state, type](const QString& text) { return state && state->reMaxNewRevCount(type, text); });
}

void QVDeckDetailSettingWidget::openPauseConfirm()
{
    QPointer<QVDeckDetailSettingWidgetState> state(m_state);
    // Both dialogs share this action. The paused flag read below only picks their wording;
    // pauseOrResume reads it again when the user confirms.
    auto go = [state] {
        if (state) state->pauseOrResume();
    };
    if (m_state->paused()) {
        App::app().confirm(this, go, t(this, "恢复学习会按照默认数量安排新卡和复习卡学习"),
                           App::changeLangeString(this, QStringLiteral("恢复学习该记忆库")),
                           {.confirmText = App::changeLangeString(this, QStringLiteral("确认恢复"))});
    } else {
        App::app().confirm(this, go,
                           App::changeLangeString(this, QStringLiteral("暂停学习会导致不再安排学习本记忆库所有卡片")),
                           App::changeLangeString(this, QStringLiteral("暂停学习该记忆库")),
                           {.confirmText = App::changeLangeString(this, QStringLiteral("确认暂停"))});
    }
}

void QVDeckDetailSettingWidget::openMoreSettings()
{
    // Hands over the target deck map, so the advanced page gets the deck's new name after a rename
    // or move made here.
    App::app().routerPush(this, new QVDeckMoreSettingWidget(m_state->targetDeckMap()));
}

void QVDeckDetailSettingWidget::openResetConfirm()
{
    QPointer<QVDeckDetailSettingWidgetState> state(m_state);
    App::app().confirm(
        this,
        [state] {
            if (!state) return;
            // The deck page shows again at once; the reset is written before it redraws.
            state->resetProgress();
            // The page closes whatever resetProgress returned; a failure is told by the toast the
            // state shows.
            App::app().pop();
        },
        App::changeLangeString(this, QStringLiteral("重置学习进度会导致记忆库所有卡片之前的学习记录被清除")),
        App::changeLangeString(this, QStringLiteral("重置学习进度")),
        {.confirmText = App::changeLangeString(this, QStringLiteral("确认重置"))});
}

void QVDeckDetailSettingWidget::openChangeNoteTypeConfirm()
{
    // These three values are copied now because the confirmed action pops this page before the
    // picker opens, and the state is destroyed with its page.
    const qint64 deckId = m_state->deckId();
    const qint64 firstType = DeckEntries::firstNoteTypeId(*App::app().colRowOwner());
    std::function<void()> onChanged = m_state->onChanged();
    App::app().confirm(this,
                       [deckId, firstType, onChanged] {
                           // The picker opens over the deck page: this screen closes first and takes no part in the
                           // change.
                           App::app().pop();
                           // The navigator serves as the context here, since this page has just
                           // been popped and can't be one.
                           App::app().routerPush(
                               App::app().navigator(),
                               routes::modelPicker.open(firstType, [deckId, onChanged](const Json& model) {
                                   // changeNoteType is static and so needs no living state.
                                   // `onChanged` runs only after a successful change, and only if
                                   // one was given.
                                   if (QVDeckDetailSettingWidgetState::changeNoteType(deckId, model) && onChanged)
                                       onChanged();
                               }));
                       },
                       App::changeLangeString(this, QStringLiteral("批量修改模板会将本记忆库中的所有卡片的模板都修改")),
                       App::changeLangeString(this, QStringLiteral("批量修改模板")),
                       {.confirmText = App::changeLangeString(this, QStringLiteral("确认修改"))});
}

void QVDeckDetailSettingWidget::openSubDeckDialog()
{
    QPointer<QVDeckDetailSettingWidgetState> state(m_state);
    // The dialog is given the full shown name of the parent deck, whereas the rename dialog gets
    // the last level alone.
    DeckPageDialogs::openSubDeck(this, shownDeckName(DeckEntries::nameOf(m_state->targetDeckMap())),
                                 [state](const QString& name) {
                                     if (state) state->createSubDeck(name);
                                 });
}

void QVDeckDetailSettingWidget::openRenameDialog()
{
    QPointer<QVDeckDetailSettingWidgetState> state(m_state);
    // For a deck shown as A::B the dialog starts with B.
    DeckPageDialogs::openRename(this, m_state->lastNameLevel(), [state](const QString& name) {
        if (state) state->rename(name);
    });
}

void QVDeckDetailSettingWidget::openDeleteConfirm()
{
    // A refusal has already shown its toast inside checkDelete, so no question follows it.
    if (!m_state->checkDelete()) return;
    QPointer<QVDeckDetailSettingWidgetState> state(m_state);
    // Success goes back to the root and not just one page, because the deck page below belongs to
    // the deck that was deleted.
    App::app().confirm(this,
                       [state] {
                           // A failed delete keeps this screen with its message.
                           if (state && state->deleteDeck()) App::app().popToRoot();
                       },
                       App::changeLangeString(this, QStringLiteral("删除记忆库将会导致该记忆库下所有卡片被删除")),
                       App::changeLangeString(this, QStringLiteral("删除记忆库")),
                       {.confirmText = App::changeLangeString(this, QStringLiteral("确认删除"))});
}

void QVDeckDetailSettingWidget::openDeckPicker(bool move)
{
    const QList<Json> decks = DeckEntries::allEntries(*App::app().colRowOwner());
    // The picker starts on the first deck's id, or on 0 when there are no decks.
    const qint64 first = decks.isEmpty() ? 0 : DeckEntries::idOf(decks.first());
    // Guards the page and not the state, because the next step opens a confirmation on top of this
    // page.
    QPointer<QVDeckDetailSettingWidget> self(this);
    App::app().routerPush(this, routes::deckPicker.open(decks, first, std::nullopt, [self, move](const Json& target) {
        if (self) self->confirmDeckTarget(move, target);
    }));
}

// Serves both operations: `move` selects the check, the texts and the final call, and these must
// agree. The checks show their own toast when they refuse.
void QVDeckDetailSettingWidget::confirmDeckTarget(bool move, const Json& target)
{
    // Refusals come before any dialog.
    if (move ? !m_state->checkMove(target) : !m_state->checkCopy(target)) return;
    // Only the last level of the target's name is appended to the dialog title, so a target A::B
    // is shown as B.
    const QString last = shownDeckLastPart(DeckEntries::nameOf(target));
    QPointer<QVDeckDetailSettingWidgetState> state(m_state);
    App::app().confirm(
        this,
        [state, move, target] {
            // `target` was captured by value, since the picker's reference need not last until the
            // user confirms.
            if (!state) return;
            if (move)
                state->moveDeck(target);
            else
                state->copyDeck(target);
        },
        move ? App::changeLangeString(this, QStringLiteral("移动后当前记忆库的所有卡牌将被移动到目标记忆库"))
             : App::changeLangeString(this, QStringLiteral("复制后当前记忆库和它所有卡牌将被复制到目标记忆库")),
        (move ? App::changeLangeString(this, QStringLiteral("确定要将当前记忆库移动到："))
              : App::changeLangeString(this, QStringLiteral("确定要将当前记忆库复制到："))) +
            last);
}
