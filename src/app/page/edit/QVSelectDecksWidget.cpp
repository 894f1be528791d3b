/*
 * Shows the decks as a tree of rows and hands the chosen one to a callback. The state object holds
 * the tree: a row's arrow calls its toggle(), its changed signal runs build(), and build()
 * replaces the rows with those that deckRows() gives. A tap elsewhere on a row is caught by the
 * holder around it and goes to choose(), which closes the page before the callback runs. The
 * create button opens a dialog whose confirm action creates the deck through the state, and the
 * reload that follows refreshes the rows by the same signal.
 */
#include "QVSelectDecksWidget.h"

#include "App.h"
#include "PickerPage.h"
#include "QVSelectDecksWidgetState.h"
#include "component/ImageAssets.h"
#include "component/QVResourceDeckMenuWidget.h"
#include "component/ShownDeckName.h"
#include "service/DeckEntries.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Holds one tree row and takes the taps the row leaves (everything but its arrow area).
class DeckRowHolder : public QWidget
{
public:
    DeckRowHolder(std::function<void()> onChoose, QWidget* parent) : QWidget(parent), m_onChoose(std::move(onChoose))
    {
        setAttribute(Qt::WA_StyledBackground, true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Accepting the left press makes this widget the receiver of the matching release. Other
    // buttons stay unaccepted and travel on to the parent.
    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(event->button() == Qt::LeftButton); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release outside the row counts as a cancelled tap.
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
        // The call goes through a local copy, so the callable and the deck captured in it stay
        // alive even if this row is deleted during the call.
        if (auto onChoose = m_onChoose) onChoose(); // the page and this row may be gone afterwards
    }

private:
    std::function<void()> m_onChoose;
};

QPushButton* barButton(QWidget* parent, const char* image, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setIcon(ImageAssets::pixmap(QString::fromLatin1(image), QSize(24, 24)));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(44, 44);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border: none;"));
    return button;
}

} // namespace

QVSelectDecksWidget::QVSelectDecksWidget(QList<Json> deckList, qint64 selectedDeckId, std::optional<Json> parentDeck,
                                         std::function<void(const Json&)> onDeckSelected, QWidget* parent)
    : QWidget(parent),
      m_state(new QVSelectDecksWidgetState(App::app().colRowOwner(), std::move(deckList), std::move(parentDeck), this)),
      m_onDeckSelected(std::move(onDeckSelected))
{
    Q_UNUSED(selectedDeckId); // callers pass their current deck; the tree marks none
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QVSelectDecksWidget { background: #F3F6FB; }"));

    auto* back = barButton(this, "assets/images/qv_nav_back.png", QStringLiteral("back"));
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("选择记忆库")), this);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 500;"));
    auto* create = barButton(this, "assets/images/deck_detail_creat.png", QStringLiteral("creat"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addStretch(1);
    bar->addWidget(title);
    bar->addStretch(1);
    bar->addWidget(create);

    // Has no parent yet; the scroll area takes ownership in setWidget() below.
    m_rowHost = new QWidget;
    m_rowHost->setObjectName(QStringLiteral("rowHost"));
    m_rowHost->setStyleSheet(QStringLiteral("#rowHost { background: white; }"));
    m_rows = new QVBoxLayout(m_rowHost);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    // This stretch stays the last item for the life of the page and keeps the rows packed at the
    // top. build() relies on it when it removes and inserts rows.
    m_rows->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_rowHost);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(bar);
    column->addWidget(scroll, 1);

    connect(back, &QPushButton::clicked, this, [this] { PickerPage::close(this); });
    connect(create, &QPushButton::clicked, this, [this] { creatSubDecks(); });
    // The state filled its top level in its own constructor, before this connection existed, so
    // the first build() is called by hand.
    connect(m_state, &QVSelectDecksWidgetState::changed, this, &QVSelectDecksWidget::build);
    build();
}

void QVSelectDecksWidget::build()
{
    // A toggle arrives from inside a row's own event handler, so the old rows go later.
    while (m_rows->count() > 1) {
        // takeAt() hands over the layout item but leaves the widget with its parent, so the two
        // are released separately. The stretch is last and the loop stops at one item, so each
        // item taken here is a row with a widget.
        QLayoutItem* item = m_rows->takeAt(0);
        QWidget* old = item->widget();
        delete item;
        // Hidden at once, because the deletion waits for the event loop and the old rows would
        // otherwise show together with the new ones.
        old->hide();
        old->deleteLater();
    }
    int at = 0;
    for (const auto& row : m_state->deckRows()) {
        // The deck is captured by value: the list from deckRows() is a temporary that ends with
        // this loop, while the row is tapped later.
        auto* holder = new DeckRowHolder([this, deck = row.deck] { choose(deck); }, m_rowHost);
        holder->setStyleSheet(QStringLiteral("background: white;"));
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        // The toggle callback holds a guarded pointer and its own copy of the name instead of the
        // page, since calling it leads back into build(), which discards the row that made the
        // call.
        QPointer<QVSelectDecksWidgetState> state(m_state);
        // The full name as stored is what the state matches decks by; shownDeckName() is applied
        // just to the text the row displays.
        const QString name = row.name;
        auto* deckRow = new QVResourceDeckMenuWidget(
            row.expanded, row.level,
            [state, name] {
                if (state) state->toggle(name);
            },
            shownDeckName(row.name), 0, true, holder);
        deckRow->setExpandable(row.hasSubDecks);
        layout->addWidget(deckRow);
        m_rows->insertWidget(at++, holder);
    }
}

// The trailing stretch has no widget and is skipped. Rows that build() has scheduled for deletion
// have already left the layout, so they are not listed either.
QList<QVResourceDeckMenuWidget*> QVSelectDecksWidget::deckWidgetList() const
{
    QList<QVResourceDeckMenuWidget*> rows;
    for (int i = 0; i < m_rows->count(); ++i) {
        if (QWidget* holder = m_rows->itemAt(i)->widget()) {
            if (auto* row = holder->findChild<QVResourceDeckMenuWidget*>()) rows.append(row);
        }
    }
    return rows;
}

void QVSelectDecksWidget::choose(const Json& deck)
{
    // A tap on a deck without an integer id is ignored and the page stays open.
    if (!QVSelectDecksWidgetState::canChoose(deck)) return;
    // Both copies are needed before closing: the deck may live in the tapped row and the callback
    // lives in this page, and closing may destroy them.
    const Json chosen = deck;
    auto onDeckSelected = m_onDeckSelected;
    PickerPage::close(this);
    if (onDeckSelected) onDeckSelected(chosen);
}

// Puts together the dialog's content, a parent line with a clear button above a name field, and
// gives it to confirm() along with the action that creates the deck.
ConfirmRoute* QVSelectDecksWidget::creatSubDecks()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 4, 20, 4);
    auto* line = new QHBoxLayout;
    auto* parentLine = new QLabel(content);
    parentLine->setObjectName(QStringLiteral("parentLine"));
    parentLine->setStyleSheet(QStringLiteral("color: #666666; font-size: 13px;"));
    // A deck name such as "<b>x</b>" is shown literally instead of being read as markup.
    parentLine->setTextFormat(Qt::PlainText);
    const QString prefix = App::changeLangeString(content, QStringLiteral("上级记忆库")) +
                           App::changeLangeString(content, QStringLiteral("："));
    // Captures by value, because the clear button calls it after this method has returned. An
    // empty name shows the word for "none", and the whole line is cut with an ellipsis at 250
    // pixels.
    const auto showParent = [parentLine, prefix](const QString& name) {
        const QString text =
            prefix + (name.isEmpty() ? App::changeLangeString(parentLine, QStringLiteral("无")) : name);
        parentLine->setText(parentLine->fontMetrics().elidedText(text, Qt::ElideRight, 250));
    };
    showParent(shownDeckName(m_state->parentName()));
    auto* clear = new QPushButton(content);
    clear->setObjectName(QStringLiteral("clearParent"));
    clear->setFlat(true);
    clear->setIcon(ImageAssets::pixmap(QStringLiteral("assets/images/tag_delete.png"), QSize(14, 14)));
    clear->setIconSize(QSize(14, 14));
    clear->setFixedSize(22, 22);
    clear->setStyleSheet(QStringLiteral("border: none;"));
    line->addWidget(parentLine);
    line->addWidget(clear);
    line->addStretch(1);
    column->addLayout(line);
    auto* field = new QPlainTextEdit(content);
    field->setObjectName(QStringLiteral("nameField"));
    field->setPlaceholderText(App::changeLangeString(content, QStringLiteral("请输入名称")));
    field->setFrameShape(QFrame::NoFrame);
    field->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #F5F6F8; font-size: 15px; color: #333333; }"));
    // Tab moves on to the next control instead of putting a tab character into the name.
    field->setTabChangesFocus(true);
    ConfirmRoute::confirmOnReturn(field);
    column->addWidget(field, 1);

    // The dialog's content is not a child of this page, so both callbacks check that the state
    // still exists.
    QPointer<QVSelectDecksWidgetState> state(m_state);
    connect(clear, &QPushButton::clicked, content, [state, showParent] {
        if (!state) return;
        // The state keeps this mark, so a dialog opened later from the same page starts without a
        // parent too.
        state->clearParent();
        showParent(shownDeckName(state->parentName()));
    });
    QPointer<QPlainTextEdit> text(field);
    return App::app().confirm(this,
                              [state, text] {
                                  // The result is not used here: the state shows a refusal itself,
                                  // and its reload redraws the tree.
                                  if (state && text) state->creatSubDecks(text->toPlainText());
                              },
                              content, App::changeLangeString(this, QStringLiteral("创建子记忆库")),
                              {.defaultContent = true});
}
