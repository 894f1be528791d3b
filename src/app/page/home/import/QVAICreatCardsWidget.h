#pragma once

#include "QVAICreatCardsWidgetState.h"
#include "component/Route.h"

#include <QWidget>

#include <functional>

class AiPairPager;
class QLabel;
class QPushButton;

// The page "全自动制卡": question and answer cards made by the AI platform out of a picked document.
// `onDone` runs once after the page has closed, however it closed; when a save was still going on,
// once it has ended.
class QVAICreatCardsWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    explicit QVAICreatCardsWidget(std::function<void()> onDone, QWidget* parent = nullptr,
                                  AiCreateCardsOptions options = {});
    ~QVAICreatCardsWidget() override;

    QVAICreatCardsWidgetState& state() const { return *m_state; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* uploadRow() const { return m_upload; }
    QPushButton* deckRow() const { return m_deckRow; }
    AiPairPager* pager() const { return m_pager; }
    QLabel* statusLabel() const { return m_status; }
    QLabel* countLabel() const { return m_count; }

    // The deck row's tap: the deck picker over every deck, the first one marked.
    void tapDeckRow();
    void routeClosed(const QVariant& result) override;

private:
    void redraw();

    QVAICreatCardsWidgetState* m_state;
    std::function<void()> m_onDone;
    QPushButton* m_save = nullptr;
    QPushButton* m_upload = nullptr;
    QPushButton* m_deckRow = nullptr;
    QLabel* m_uploadText = nullptr;
    QLabel* m_deckText = nullptr;
    QLabel* m_deckArrow = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_count = nullptr;
    AiPairPager* m_pager = nullptr;
};
