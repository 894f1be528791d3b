/*
 * Carries out the edits and deck operations behind the settings page. Option edits go through
 * m_options and end in finish(), which reports a failure and rereads the stored options, or calls
 * `onChanged` and emits changed(). Deck operations go through DeckMaintenance and report(), which
 * turns a Result into a toast and a bool. Call initState before showing values, since it loads the
 * options and the plan.
 */
#include "QVDeckDetailSettingWidgetState.h"

#include "App.h"
#include "common/Notices.h"
#include "component/ShownDeckName.h"
#include "service/DeckEntries.h"

// Members are initialised in the order the header declares them: m_decks must precede
// m_maintenance, which takes it, and `deckMap` may be moved only into m_targetDeckMap, the last
// member that uses it.
QVDeckDetailSettingWidgetState::QVDeckDetailSettingWidgetState(ColRowOwner& owner, Json deckMap, DecksModel decksModel,
                                                               std::function<void()> onChanged, QObject* parent)
    : QObject(parent), m_options(owner, deckMap), m_owner(owner), m_decks(owner), m_maintenance(owner, m_decks),
      m_deckMap(deckMap), m_decksModel(std::move(decksModel)), m_targetDeckMap(std::move(deckMap)),
      m_onChanged(std::move(onChanged))
{
}

// A failed load shows a toast, yet the plan is still read and changed() still emitted, so the page
// draws in either case.
void QVDeckDetailSettingWidgetState::initState()
{
    if (auto loaded = m_options.load(); !loaded) App::app().toast(loaded.error().message);
    loadMemoType();
}

void QVDeckDetailSettingWidgetState::refreshStates()
{
    if (auto loaded = m_options.refresh(); !loaded) App::app().toast(loaded.error().message);
    loadMemoType();
}

void QVDeckDetailSettingWidgetState::loadMemoType()
{
    m_memoType = m_options.plan();
    Q_EMIT changed();
}

QString QVDeckDetailSettingWidgetState::memoTypeText() const
{
    switch (m_memoType) {
    case DeckOptions::LongTerm:
        return QStringLiteral("长期记忆模式");
    case DeckOptions::MidTerm:
        return QStringLiteral("中期记忆模式");
    case DeckOptions::Cram:
        return QStringLiteral("突击记忆模式");
    // Any plan number other than the three named ones is shown as a custom plan.
    default:
        return QStringLiteral("自定义记忆模式");
    }
}

QString QVDeckDetailSettingWidgetState::newOrderText() const
{
    const Json order = deckSettingNwConfMap().value("order", Json());
    // Only a numeric 0 means random; a missing or non-numeric order is shown as the order of
    // adding.
    return order.is_number() && order.get<double>() == 0 ? QStringLiteral("随机顺序") : QStringLiteral("添加顺序");
}

QString QVDeckDetailSettingWidgetState::queueOrderText() const
{
    const Json spread = colConfMap().value("newSpread", Json());
    // A missing or non-numeric value becomes -1 and so falls through to the last text, new cards
    // first.
    const double value = spread.is_number() ? spread.get<double>() : -1;
    if (value == 0) return QStringLiteral("新卡复习卡混合出现");
    if (value == 1) return QStringLiteral("复习卡优先学习");
    return QStringLiteral("新卡优先学习");
}

bool QVDeckDetailSettingWidgetState::finish(const Expected<void>& written)
{
    if (!written) {
        // The maps go back to what is stored.
        App::app().toast(written.error().message);
        refreshStates();
        return false;
    }
    // The owner's callback comes before changed(), so the outside is told before this page
    // redraws.
    if (m_onChanged) m_onChanged();
    Q_EMIT changed();
    return true;
}

void QVDeckDetailSettingWidgetState::chooseMemoType(int index)
{
    if (!finish(m_options.applyPlan(index))) return;
    // finish() has already emitted changed() with the old plan number, so a second signal is
    // needed to show the new one.
    m_memoType = index;
    Q_EMIT changed();
}

void QVDeckDetailSettingWidgetState::chooseNewOrder(int index)
{
    if (index != 0 && index != 1) return;
    if (finish(m_options.setValue("new", "order", index))) loadMemoType();
}

void QVDeckDetailSettingWidgetState::chooseQueueOrder(int index)
{
    if (index < 0 || index > 2) return;
    if (finish(m_options.setNewSpread(index))) loadMemoType();
}

bool QVDeckDetailSettingWidgetState::reMaxNewRevCount(int type, const QString& text)
{
    const auto value = DeckOptions::wholeNumber(text);
    if (!value) {
        App::app().toast(App::changeLangeString(this, QStringLiteral("请输入数字")));
        return false;
    }
    // 0 is a limit (a paused deck has two); below it there is none.
    if (*value < 0) {
        App::app().toast(App::changeLangeString(this, QStringLiteral("请输入有效的数值")));
        return false;
    }
    // The result only says whether the text was acceptable: 0 is, -5 is not. A failed write still
    // returns true, as finish() has shown its notice.
    if (finish(m_options.setDailyLimit(type, *value))) loadMemoType();
    return true;
}

void QVDeckDetailSettingWidgetState::pauseOrResume()
{
    // Read before the write, because setPaused changes the flag and the toast must name the action
    // just done.
    const bool resume = m_options.paused();
    if (!finish(m_options.setPaused(!resume))) return;
    App::app().toast(resume ? App::changeLangeString(this, QStringLiteral("恢复成功"))
                            : App::changeLangeString(this, QStringLiteral("暂停成功")));
}

qint64 QVDeckDetailSettingWidgetState::deckId() const
{
    return DeckEntries::idOf(m_deckMap);
}

QString QVDeckDetailSettingWidgetState::lastNameLevel() const
{
    return shownDeckLastPart(DeckEntries::nameOf(m_targetDeckMap));
}

// Being static, it translates with the App as context, which lets changeNoteType use it without a
// page. An empty message shows no toast, on success or failure.
bool QVDeckDetailSettingWidgetState::report(const Result& result)
{
    if (!result.ok()) {
        if (!result.message().isEmpty()) App::app().toast(App::changeLangeString(&App::app(), result.message()));
        return false;
    }
    const QString message = result.data() ? result.data()->value(QStringLiteral("message")).toString() : QString();
    if (!message.isEmpty()) App::app().toast(App::changeLangeString(&App::app(), message));
    return true;
}

void QVDeckDetailSettingWidgetState::followDeck()
{
    // If the entry can't be read, the old map and title stay, but `onChanged` and changed() still
    // follow. m_deckMap is left alone; its id keeps finding the deck.
    if (auto entry = m_maintenance.deckEntry(deckId()); entry && entry->has_value()) m_targetDeckMap = **entry;
    if (m_onChanged) m_onChanged();
    Q_EMIT changed();
}

bool QVDeckDetailSettingWidgetState::resetProgress()
{
    if (!report(m_maintenance.resetProgress(deckId()))) return false;
    // Rereads the options from the database before `onChanged` tells the owner.
    refreshStates();
    if (m_onChanged) m_onChanged();
    return true;
}

bool QVDeckDetailSettingWidgetState::changeNoteType(qint64 deckId, const Json& model)
{
    ColRowOwner* owner = App::app().colRowOwner();
    if (!owner) return false;
    // Builds its own services, since the members went away with the page.
    DecksService decks(*owner);
    DeckMaintenance maintenance(*owner, decks);
    return report(maintenance.changeNoteType(deckId, DeckEntries::idOf(model)));
}

bool QVDeckDetailSettingWidgetState::createSubDeck(const QString& name)
{
    if (!report(m_maintenance.createSubDeck(deckId(), name))) return false;
    if (m_onChanged) m_onChanged();
    return true;
}

bool QVDeckDetailSettingWidgetState::rename(const QString& name)
{
    if (!report(m_maintenance.rename(deckId(), name))) return false;
    followDeck();
    return true;
}

bool QVDeckDetailSettingWidgetState::checkDelete()
{
    return report(m_maintenance.checkDelete(deckId()));
}

bool QVDeckDetailSettingWidgetState::deleteDeck()
{
    const Result done = m_maintenance.deleteDeck(deckId());
    // Runs before the result is examined, so the loading notice goes away on failure too.
    Notices::current().dismissLoading();
    if (!report(done)) return false;
    if (m_onChanged) m_onChanged();
    return true;
}

bool QVDeckDetailSettingWidgetState::checkMove(const Json& target)
{
    return report(m_maintenance.checkMove(deckId(), DeckEntries::idOf(target)));
}

bool QVDeckDetailSettingWidgetState::checkCopy(const Json& target)
{
    return report(m_maintenance.checkCopy(deckId(), DeckEntries::idOf(target)));
}

bool QVDeckDetailSettingWidgetState::moveDeck(const Json& target)
{
    if (!report(m_maintenance.moveDeck(deckId(), DeckEntries::idOf(target)))) return false;
    // The title line follows the deck to its new name.
    followDeck();
    return true;
}

bool QVDeckDetailSettingWidgetState::copyDeck(const Json& target)
{
    return report(m_maintenance.copyDeck(deckId(), DeckEntries::idOf(target)));
}
