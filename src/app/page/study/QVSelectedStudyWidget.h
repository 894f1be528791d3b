#pragma once

#include "CardScreenPage.h"
#include "QVSelectedStudyWidgetState.h"

#include "component/Route.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class CardRowList;
class CardView;
class DecksService;
class QPushButton;
class QVBoxLayout;
#include "QVStudyeasyAnswerWidget.h"

// The free study of chosen cards: one pass over a copy of the caller's rows with the verdict bar, the
// study screen's card actions and settings, and no scheduling.
class QVSelectedStudyWidget : public CardScreenPage, public RouteAware
{
    Q_OBJECT
public:
    explicit QVSelectedStudyWidget(RowList cardList, QWidget* parent = nullptr);
    // Over a copy of a screen's list: a list of ids, however long, costs its ids and the rows in view.
    explicit QVSelectedStudyWidget(const CardRowList& cards, QWidget* parent = nullptr);
    ~QVSelectedStudyWidget() override;

    // Closing the page, however it happens, ends the screen at once.
    void routeClosed(const QVariant& result) override;

    QVSelectedStudyWidgetState& state() { return *m_state; }
    CardView* cardView() const { return m_cardView; }
    QVStudyeasyAnswerWidget* verdictBar() const { return m_verdictBar; }

protected:
private:
    void rebuild() override;
    void build();
    CardScreenState::Services services() const;

    std::unique_ptr<DecksService> m_decks;
    std::unique_ptr<QVSelectedStudyWidgetState> m_state;
    CardView* m_cardView = nullptr;
    QPointer<QVStudyeasyAnswerWidget> m_verdictBar;
};
