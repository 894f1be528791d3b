#pragma once

#include "common/Json.h"
#include "common/Result.h"
#include "service/DeckOptions.h"
#include "service/DecksModel.h"
#include "service/DecksService.h"
#include "study/DeckMaintenance.h"

#include <QObject>
#include <QString>

#include <functional>

class ColRowOwner;

// The data and operations of the deck settings screen: the deck's options group and the collection's
// queue order, the study plan shown, and the edits, each written at once and followed by `onChanged`.
class QVDeckDetailSettingWidgetState : public QObject
{
    Q_OBJECT
public:
    QVDeckDetailSettingWidgetState(ColRowOwner& owner, Json deckMap, DecksModel decksModel,
                                   std::function<void()> onChanged, QObject* parent = nullptr);

    // Reads the options from the cached col row; refreshStates reads the row from the database first.
    void initState();
    void refreshStates();
    void loadMemoType();

    const Json& deckMap() const { return m_deckMap; }
    const DecksModel& decksModel() const { return m_decksModel; }
    // The deck as the screen knows it: the title line shows its name.
    const Json& targetDeckMap() const { return m_targetDeckMap; }
    int memoType() const { return m_memoType; }
    Json deckSettingNwConfMap() const { return m_options.section("new"); }
    Json deckSettingRevConfMap() const { return m_options.section("rev"); }
    const Json& colConfMap() const { return m_options.collectionConf(); }
    bool paused() const { return m_options.paused(); }

    // The texts of the value column, before translation.
    QString memoTypeText() const;
    QString newOrderText() const;
    QString queueOrderText() const;

    void chooseMemoType(int index);
    void chooseNewOrder(int index);
    void chooseQueueOrder(int index);
    // A daily limit typed into the dialog (type 0 new cards, 1 reviews). False when the text is refused
    // with its notice (not a whole number: "请输入数字"; below 0): nothing is stored.
    bool reMaxNewRevCount(int type, const QString& text);
    // Pauses a running deck, resumes a paused one, across its subtree.
    void pauseOrResume();

    // The deck operations, each on the deck as stored now (found by its id, so a rename or move made
    // on this screen is followed). A refusal or failure shows its message as a toast and returns false.
    bool resetProgress();
    bool createSubDeck(const QString& name);
    bool rename(const QString& name);
    // The checks made before the confirmations.
    bool checkDelete();
    bool checkMove(const Json& target);
    bool checkCopy(const Json& target);
    bool deleteDeck();
    bool moveDeck(const Json& target);
    bool copyDeck(const Json& target);
    // Runs once this screen has closed, so it needs none of it.
    static bool changeNoteType(qint64 deckId, const Json& model);

    qint64 deckId() const;
    // The last "::" level of the deck's name as the user sees it, as the rename dialog starts with it.
    QString lastNameLevel() const;
    const std::function<void()>& onChanged() const { return m_onChanged; }

Q_SIGNALS:
    // The shown values changed.
    void changed();

private:
    // Shows a refusal, or the success's "message"; true on success.
    static bool report(const Result& result);
    // The screen's deck entry read again after a rename or a move, and the screen redrawn.
    void followDeck();
    // After a write: the notice of a failure, or onChanged; either way the screen redraws.
    bool finish(const Expected<void>& written);

    DeckOptions m_options;
    ColRowOwner& m_owner;
    DecksService m_decks;
    DeckMaintenance m_maintenance;
    Json m_deckMap;
    DecksModel m_decksModel;
    Json m_targetDeckMap;
    std::function<void()> m_onChanged;
    int m_memoType = 0;
};
