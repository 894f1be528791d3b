/*
 * Shows four answer-type tabs over a card grid and leaves the data to a state object it owns.
 * Return in the keyword field and clicks on a tab go to the state; the state's changed signal
 * comes back to redraw, which writes the tab captions and rebuilds the grid. The grid, the review
 * browser and the practice route all take the same row list, so an index reported by the grid is
 * an index into the cards handed on.
 */
#include "QVDeckAnswerTypeWidget.h"

#include "App.h"
#include "SearchPageParts.h"
#include "ShownText.h"
#include "component/CardGridArea.h"
#include "component/NavBackButton.h"
#include "route/Routes.h"
#include "study/CardRowList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// The state starts loading in its own constructor, before the widgets exist, so the page connects
// to its changed signal last and then draws once with whatever the state holds by then.
QVDeckAnswerTypeWidget::QVDeckAnswerTypeWidget(DecksModel model, int kind, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckAnswerTypeWidgetState(std::move(model), kind, this))
{
    setObjectName(QStringLiteral("answerTypePage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#answerTypePage { background: #F3F6FB; }"
                                 "#answerTypeHeader, #answerTypeTabs { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("answerTypeHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setFixedHeight(52);
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(12, 4, 12, 4);
    line->setSpacing(12);
    line->addWidget(new NavBackButton(header));
    m_keyword = SearchPageParts::keywordField(header, t(this, "请输入关键词"));
    connect(m_keyword, &QLineEdit::returnPressed, this, [this] { m_state->searchWithKeyWord(m_keyword->text()); });
    line->addWidget(m_keyword, 1);
    auto* filter = new QLabel(App::changeLangeString(this, QStringLiteral("筛选")), header);
    filter->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 500; color: #333333; padding: 6px 10px;"));
    line->addWidget(filter);
    column->addWidget(header);

    auto* tabs = new QWidget(this);
    tabs->setObjectName(QStringLiteral("answerTypeTabs"));
    tabs->setAttribute(Qt::WA_StyledBackground);
    // The 60 pixels are the 16 above and 8 below set as margins plus the 36 of a tab button.
    tabs->setFixedHeight(8 + 8 + 36 + 8);
    auto* tabLine = new QHBoxLayout(tabs);
    tabLine->setContentsMargins(12, 16, 0, 8);
    tabLine->setSpacing(12);
    const QStringList labels = QVDeckAnswerTypeWidgetState::tabLabels(kind);
    for (int i = 0; i < labels.size(); ++i) {
        auto* tab = new QPushButton(tabs);
        tab->setObjectName(QStringLiteral("answerTab%1").arg(i));
        tab->setCursor(Qt::PointingHandCursor);
        tab->setFixedHeight(36);
        // The index is captured by value, so each button keeps its own tab number after the loop
        // has moved on.
        connect(tab, &QPushButton::clicked, this, [this, i] { m_state->selectTab(i); });
        tabLine->addWidget(tab, 1);
        m_tabs.append(tab);
    }
    tabLine->addSpacing(12);
    column->addWidget(tabs);

    // The call returns the scroll area and hands the grid inside it back through m_grid, which
    // must be set before the connection below uses it.
    QScrollArea* scroll = CardGridArea::scrolled(m_state->rows(), this, &m_grid);
    connect(m_grid, &CardGridArea::tapped, this, &QVDeckAnswerTypeWidget::tapCard);
    column->addWidget(scroll, 1);

    m_practice = SearchPageParts::practiceButton(this);
    connect(m_practice, &QPushButton::clicked, this, &QVDeckAnswerTypeWidget::practise);

    connect(m_state, &QVDeckAnswerTypeWidgetState::changed, this, &QVDeckAnswerTypeWidget::redraw);
    redraw();
}

// Each caption has two lines, the label and the size of the tab's full list, such as "忘记" over 12.
// The labels are asked for again with the same fixed kind the buttons were made from, so labels[i]
// exists for each button.
void QVDeckAnswerTypeWidget::redraw()
{
    const QStringList labels = QVDeckAnswerTypeWidgetState::tabLabels(kind());
    for (int i = 0; i < m_tabs.size(); ++i) {
        const bool current = i == m_state->selectIndex;
        m_tabs[i]->setText(QStringLiteral("%1\n%2").arg(labels[i]).arg(m_state->tabCount(i)));
        m_tabs[i]->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 4px; padding: 0 12px;"
                                                " font-size: 12px; background: %1; color: %2; }")
                                     .arg(current ? QStringLiteral("#B6FF5D") : QStringLiteral("white"),
                                          current ? QStringLiteral("#333333") : QStringLiteral("#C5C5C5")));
    }
    m_grid->rebuild();
    SearchPageParts::placePractice(m_practice);
}

// The practice button is not added to the column layout, so it has to be placed again here and
// after a redraw, or it would stay where the old window size put it.
void QVDeckAnswerTypeWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_state->layoutFor(width());
    SearchPageParts::placePractice(m_practice);
}

void QVDeckAnswerTypeWidget::tapCard(int index)
{
    // With five rows, 0 to 4 pass; an index outside the list opens nothing.
    if (index < 0 || index >= m_state->rows().size()) return;
    routes::reviewBrowser.open(this, m_state->rows(), index, {});
}

void QVDeckAnswerTypeWidget::practise()
{
    // On an empty list canPractise has already shown its notice, so the page just stays.
    if (!m_state->canPractise()) return;
    App::app().routerPush(this, routes::selectedStudyOfList.open(m_state->rows()));
}
