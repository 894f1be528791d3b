#pragma once

#include "common/Json.h"
#include "service/DeckOptions.h"
#include "service/DecksModel.h"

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
    // A daily limit typed into the dialog (type 0 new cards, 1 reviews); anything but a whole number
    // stores nothing and shows "请输入数字".
    void reMaxNewRevCount(int type, const QString& text);
    // Pauses a running deck, resumes a paused one, across its subtree.
    void pauseOrResume();

    // Deck operations that arrive with their own work; the rows call these and nothing happens yet.
    void onResetRequested() {}
    void onChangeNoteTypeRequested() {}
    void onCreateSubDeckRequested() {}
    void onRenameRequested() {}
    void onDeleteRequested() {}
    void onMoveRequested() {}
    void onCopyRequested() {}

Q_SIGNALS:
    // The shown values changed.
    void changed();

private:
    // After a write: the notice of a failure, or onChanged; either way the screen redraws.
    bool finish(const Expected<void>& written);

    DeckOptions m_options;
    Json m_deckMap;
    DecksModel m_decksModel;
    Json m_targetDeckMap;
    std::function<void()> m_onChanged;
    int m_memoType = 0;
};
