/*
 * Builds two buttons that each open a pop-over of tappable rows, one for the deck and one for the
 * period. A row carries its index in its object name and its tick in a property, and rows() and
 * isMarked() read these back from the open body, so no separate list is kept. A tap calls choose()
 * with the row's index, which hands the choice to the callback and closes the route. The ticks
 * come from the choice App holds at the moment of opening. Route and body are QPointers and turn
 * null once the pop-over is deleted.
 */
#include "QVDataPopovers.h"

#include "App.h"
#include "ShownText.h"
#include "common/Log.h"
#include "component/ImageAssets.h"
#include "component/Route.h"
#include "component/ShownDeckName.h"
#include "service/DeckEntries.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A row of a statistics pop-over: its text on up to two lines, the tick when marked, a hairline under it.
QPushButton* statsPopoverRow(const QString& text, bool marked, int index, QWidget* parent)
{
    auto* row = new QPushButton(parent);
    row->setObjectName(QStringLiteral("statsPopoverRow%1").arg(index));
    row->setFixedHeight(44);
    row->setCursor(Qt::PointingHandCursor);
    row->setFocusPolicy(Qt::NoFocus);
    row->setStyleSheet(QStringLiteral("QPushButton { border: none; border-bottom: 1px solid #EEEEEE; "
                                      "background: transparent; text-align: left; }"));
    row->setProperty("marked", marked);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 2, 12, 2);
    line->setSpacing(6);
    auto* label = new QLabel(row);
    label->setObjectName(QStringLiteral("rowText"));
    label->setWordWrap(true);
    label->setMaximumHeight(40);
    label->setStyleSheet(QStringLiteral("color: #333333; font-size: 14px; font-weight: 500;"));
    // Lets a click on the text reach the button underneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Two lines at most: a longer name is cut with an ellipsis on the second.
    const QFontMetrics metrics(label->font());
    // The room for the text is the deck pop-over's 219 less the margins 16 and 12, the spacing 6
    // and the tick 20, which makes 165.
    const int width = 219 - 16 - 12 - 6 - 20;
    QString shown = text;
    if (metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, text).height() > 2 * metrics.lineSpacing()) {
        // Takes one character at a time off the end until the rest, with its ellipsis, fits on two
        // lines; at worst the ellipsis alone is left. The tooltip keeps the whole text.
        int cut = int(text.size());
        while (cut > 0 &&
               metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, text.left(cut) + QStringLiteral("…"))
                       .height() > 2 * metrics.lineSpacing())
            --cut;
        shown = text.left(cut) + QStringLiteral("…");
    }
    label->setText(shown);
    label->setToolTip(text);
    line->addWidget(label, 1);
    auto* tick = new QLabel(row);
    tick->setObjectName(QStringLiteral("rowTick"));
    tick->setFixedSize(20, 20);
    tick->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The tick's label keeps its 20 pixels when it is empty, so marked and unmarked rows give
    // their text the same width.
    if (marked)
        tick->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/flag_color_selected.png"), QSize(20, 20)));
    line->addWidget(tick);
    return row;
}

QWidget* statsPopoverBody(const QString& name, QSize size)
{
    auto* body = new QWidget;
    body->setObjectName(name);
    body->setFixedSize(size);
    body->setAttribute(Qt::WA_StyledBackground);
    // The selector is the object name, so the white rounded box applies to the body and not to the
    // widgets inside it.
    body->setStyleSheet(QStringLiteral("#%1 { background: white; border-radius: 8px; }").arg(name));
    return body;
}

QList<QPushButton*> statsPopoverRows(const QWidget* body)
{
    QList<QPushButton*> rows;
    if (!body) return rows;
    // Rows are numbered from 0 without gaps, so the first number not found ends the list.
    // findChild looks through all levels, which is why the body will do even when the rows sit
    // inside a scroll area.
    for (int i = 0;; ++i) {
        auto* row = body->findChild<QPushButton*>(QStringLiteral("statsPopoverRow%1").arg(i));
        if (!row) break;
        rows.append(row);
    }
    return rows;
}

} // namespace

QVDataPopoverDeckWidget::QVDataPopoverDeckWidget(const QString& deckName, QList<Json> topDecks,
                                                 std::function<void(const Json&)> onSelectDeck, QWidget* parent)
    : QPushButton(parent), m_topDecks(std::move(topDecks)), m_onSelect(std::move(onSelectDeck))
{
    setObjectName(QStringLiteral("statsDeckChooser"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(44);
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("deckLabel"));
    m_label->setStyleSheet(QStringLiteral("color: #333333; font-size: 20px; font-weight: 500;"));
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // setDeckName cuts the text to this maximum, so the maximum has to be set first.
    m_label->setMaximumWidth(280);
    setDeckName(deckName);
    line->addWidget(m_label);
    auto* arrow = new QLabel(this);
    arrow->setFixedSize(16, 16);
    arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/study_data_arrowdown.png"), QSize(16, 16)));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(arrow);
    line->addStretch(1);
    connect(this, &QPushButton::clicked, this, &QVDataPopoverDeckWidget::open);
}

// Builds the rows afresh at each opening, so they follow the current deck list and choice.
Route* QVDataPopoverDeckWidget::open()
{
    qCInfo(lcApp) << "topDecksLength:" << m_topDecks.size();
    auto* body = statsPopoverBody(QStringLiteral("statsDeckPopover"), QSize(kWidth, kHeight));
    // The height of 319 less margins of 8 and 4 at both ends leaves 295, enough for six full rows
    // of 44; a longer list scrolls.
    auto* scroll = new QScrollArea(body);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("statsDeckList"));
    list->setStyleSheet(QStringLiteral("#statsDeckList { background: white; }"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    const Json& chosen = App::selectShowDataDeckMap();
    // Anything but a map with content counts as the choice of all decks.
    const bool all = !chosen.is_object() || chosen.empty();
    const std::string chosenName = all ? std::string() : chosen.value("name", std::string());
    column->addWidget(statsPopoverRow(t(this, "所有记忆库"), all, 0, list));
    for (int i = 0; i < m_topDecks.size(); ++i) {
        // The stored name is compared, not the shown one, and no deck is ticked while all decks
        // are chosen. Row 0 stands for all decks, so deck i is in row i + 1.
        const std::string name = m_topDecks[i].value("name", std::string());
        column->addWidget(
            statsPopoverRow(shownDeckName(QString::fromStdString(name)), !all && name == chosenName, i + 1, list));
    }
    column->addStretch(1);
    scroll->setWidget(list);
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 8, 0, 8);
    outer->addWidget(scroll);
    m_body = body;
    const QList<QPushButton*> rows = statsPopoverRows(list);
    for (int i = 0; i < rows.size(); ++i)
        connect(rows[i], &QPushButton::clicked, this, [this, i] { choose(i); });
    // Under the deck's name: the control itself spans the header's width.
    m_route = App::app().popOver(
        this, body, m_label, QSize(kWidth, kHeight), QColor(Qt::white),
        [](const QVariant&) { qCInfo(lcApp) << "Popover was popped!"; }, PopoverRoute::Placement::Below);
    return m_route;
}

QList<QPushButton*> QVDataPopoverDeckWidget::rows() const
{
    return statsPopoverRows(m_body);
}

bool QVDataPopoverDeckWidget::isMarked(int index) const
{
    // A closed pop-over has no rows, so any index then gives false, as does one out of range.
    const auto shown = rows();
    return index >= 0 && index < shown.size() && shown[index]->property("marked").toBool();
}

void QVDataPopoverDeckWidget::choose(int index)
{
    // There is one row more than there are decks: with 5 decks the indexes 0 to 5 are valid, 0
    // means all of them and 3 takes m_topDecks[2].
    if (index < 0 || index > m_topDecks.size()) return;
    // A copy, which stays valid if the callback leads to setTopDecks and the list is replaced.
    const Json deck = index == 0 ? Json::object() : m_topDecks[index - 1];
    qCInfo(lcApp).noquote() << "selected_deckName:" + (index == 0
                                                           ? QStringLiteral("所有记忆库")
                                                           : QString::fromStdString(deck.value("name", std::string())));
    // Local copies, so that once the route closes nothing below reads a member, even if closing or
    // reporting were to destroy this widget. The pop-over is closed before the deck is reported.
    const std::function<void(const Json&)> onSelect = m_onSelect;
    const QPointer<Route> route = m_route;
    if (route && route->isOpen()) route->close();
    if (onSelect) onSelect(deck);
}

void QVDataPopoverDeckWidget::setDeckName(const QString& deckName)
{
    // The style sheet's 20 pixels are repeated here, so the measuring does not depend on when the
    // sheet reaches the label's font. A name wider than the label's maximum gets an ellipsis, with
    // the full name in the tooltip.
    QFont labelFont = m_label->font();
    labelFont.setPixelSize(20);
    m_label->setText(QFontMetrics(labelFont).elidedText(deckName, Qt::ElideRight, m_label->maximumWidth()));
    m_label->setToolTip(deckName);
}

void QVDataPopoverDeckWidget::setTopDecks(QList<Json> topDecks)
{
    // Rows already on show stay as they are; the new list is used for building them at the next
    // open().
    m_topDecks = std::move(topDecks);
}

QVDataPopoverTimerWidget::QVDataPopoverTimerWidget(std::function<void(int)> onSelectPeriod, QWidget* parent)
    : QPushButton(parent), m_onSelect(std::move(onSelectPeriod))
{
    setObjectName(QStringLiteral("statsPeriodChooser"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(44, 44);
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/study_data_nav_time.png"), QSize(24, 24))));
    setIconSize(QSize(24, 24));
    connect(this, &QPushButton::clicked, this, &QVDataPopoverTimerWidget::open);
}

Route* QVDataPopoverTimerWidget::open()
{
    auto* body = statsPopoverBody(QStringLiteral("statsPeriodPopover"), QSize(kWidth, kHeight));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(0);
    // The order gives the index its meaning, as it is compared with the stored period type and
    // passed to the callback: 0 is by day, 1 by week, 2 by month and 3 by year.
    const std::array<const char*, 4> periods{"以天为周期", "以周为周期", "以月为周期", "以年为周期"};
    for (int i = 0; i < int(periods.size()); ++i) {
        auto* row = statsPopoverRow(t(this, periods[size_t(i)]), App::dataPeriodType() == i, i, body);
        connect(row, &QPushButton::clicked, this, [this, i] { choose(i); });
        column->addWidget(row);
    }
    // Four rows of 44 and two margins of 12 take 200 of the 231 pixels; the stretch puts the rest
    // below the rows.
    column->addStretch(1);
    m_body = body;
    m_route = App::app().popOver(
        this, body, this, QSize(kWidth, kHeight), QColor(Qt::white),
        [](const QVariant&) { qCInfo(lcApp) << "Popover was popped!"; }, PopoverRoute::Placement::Below);
    return m_route;
}

QList<QPushButton*> QVDataPopoverTimerWidget::rows() const
{
    return statsPopoverRows(m_body);
}

bool QVDataPopoverTimerWidget::isMarked(int index) const
{
    const auto shown = rows();
    return index >= 0 && index < shown.size() && shown[index]->property("marked").toBool();
}

void QVDataPopoverTimerWidget::choose(int index)
{
    if (index < 0 || index > 3) return;
    // The callback runs before the close here, the reverse of the deck chooser. The local copies
    // let the close go ahead whatever the callback does to this widget.
    const std::function<void(int)> onSelect = m_onSelect;
    const QPointer<Route> route = m_route;
    if (onSelect) onSelect(index);
    if (route && route->isOpen()) route->close();
}
