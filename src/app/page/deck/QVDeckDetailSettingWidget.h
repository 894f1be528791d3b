#pragma once

#include "common/Json.h"
#include "component/QVPlaceholderPage.h"
#include "service/DecksModel.h"

#include <functional>

// The deck options page until the deck options arrive: study plans, daily limits, advanced options
// and deck maintenance, calling `onChanged` after each change it writes.
class QVDeckDetailSettingWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    QVDeckDetailSettingWidget(Json deckMap, DecksModel model, std::function<void()> onChanged,
                              QWidget* parent = nullptr);

    const Json& deckMap() const { return m_deckMap; }
    // What a written change calls.
    const std::function<void()>& onChanged() const { return m_onChanged; }

private:
    Json m_deckMap;
    DecksModel m_model;
    std::function<void()> m_onChanged;
};
