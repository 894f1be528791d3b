#pragma once

#include "common/Json.h"
#include "service/DecksModel.h"

#include <QMap>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVDeckDetailSettingWidgetState;

// The deck settings screen "记忆库设置": the deck's study plan, daily limits and orders, the advanced
// options, and the deck operations. Every change is written at once and then calls `onChanged`.
class QVDeckDetailSettingWidget : public QWidget
{
    Q_OBJECT
public:
    QVDeckDetailSettingWidget(Json deckMap, DecksModel decksModel, std::function<void()> onChanged,
                              QWidget* parent = nullptr);

    QVDeckDetailSettingWidgetState& state() const { return *m_state; }
    const Json& deckMap() const;
    // The row of that object name ("memoType", "newLimit", "revLimit", "newOrder", "queueOrder", "more",
    // "reset", "pause", "move", "copy", "changeNoteType", "subDeck", "rename", "delete").
    QPushButton* row(const QString& name) const { return m_rows.value(name); }

    void openMemoTypeSheet();
    void openLimitDialog(int type);
    void openNewOrderSheet();
    void openQueueOrderSheet();
    void openPauseConfirm();
    void openMoreSettings();
    void openResetConfirm();
    void openChangeNoteTypeConfirm();
    void openSubDeckDialog();
    void openRenameDialog();
    // Refuses the last top-level deck before asking.
    void openDeleteConfirm();
    // The deck picker for the move (true) or the copy; a chosen deck is checked, then confirmed.
    void openDeckPicker(bool move);
    void confirmDeckTarget(bool move, const Json& target);

private:
    void showValues();
    void openChoices(const QStringList& titles, const QStringList& subtitles, int selected,
                     std::function<void(int)> onSelect);

    QVDeckDetailSettingWidgetState* m_state;
    QLabel* m_subtitle = nullptr;
    QMap<QString, QPushButton*> m_rows;
    QMap<QString, QLabel*> m_values;
    QLabel* m_pauseTitle = nullptr;
};
