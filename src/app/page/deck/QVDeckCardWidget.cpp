/*
 * Draws one card as a white cell and reports taps on it. A card row enters through setCard(),
 * which loads the matching note when needed and then refills the labels from both rows. The card
 * row supplies state, flag and due date, while the note row supplies text and tags. Without an App
 * or a database the note stays empty and the cell still draws.
 */
#include "QVDeckCardWidget.h"

#include "App.h"
#include "common/StringUtil.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Indexed by flag number; slot 0 is null because flag 0 means no flag, so redraw() checks for 1 to
// 4 before reading it.
const char* const kFlagColors[] = {nullptr, "#FF4D4F", "#FA8C16", "#52C41A", "#1890FF"};

// The order of the tests matters: queue -1 and 0 win over any interval. After that, type 2 with
// ivl 12 gives "已掌握", ivl 9 gives "学习中" for any type, and ivl 12 with another type gives "复习中".
QString stateText(const Row& card)
{
    const int queue = card.value(QStringLiteral("queue")).toInt();
    const int type = card.value(QStringLiteral("type")).toInt();
    const int ivl = card.value(QStringLiteral("ivl")).toInt();
    if (queue == -1) return QStringLiteral("已暂停");
    if (queue == 0) return QStringLiteral("新卡片");
    if (type == 2 && ivl >= 10) return QStringLiteral("已掌握");
    if (ivl < 10) return QStringLiteral("学习中");
    return QStringLiteral("复习中");
}

} // namespace

QVDeckCardWidget::QVDeckCardWidget(const Row& card, bool selecting, bool selected, double width,
                                   std::function<void()> onTap, std::function<void()> onLongPress, QWidget* parent)
    : QWidget(parent), m_selecting(selecting), m_selected(selected), m_onTap(std::move(onTap)),
      m_onLongPress(std::move(onLongPress)), m_text(new QLabel(this)), m_flag(new QLabel(this)),
      m_state(new QLabel(this)), m_due(new QLabel(this)), m_tagLine(new QLabel(this))
{
    setObjectName(QStringLiteral("deckCardCell"));
    // A QWidget subclass paints its style sheet's background and border only with this attribute
    // set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#deckCardCell { background: white; border-radius: 10px; border: 1px solid #EEEEEE; }"));
    // The fraction is dropped and 60 is the floor: 171.8 becomes 171, and 40 becomes 60.
    setFixedWidth(qMax(60, int(width)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->addWidget(m_flag);
    top->addStretch(1);
    top->addWidget(m_state);
    column->addLayout(top);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_text->setStyleSheet(QStringLiteral("color: #333333; font-size: 14px;"));
    column->addWidget(m_text, 1);
    m_due->setStyleSheet(QStringLiteral("color: #999999; font-size: 11px;"));
    m_state->setStyleSheet(QStringLiteral("color: #999999; font-size: 11px;"));
    m_tagLine->setStyleSheet(QStringLiteral("color: #5B8DEF; font-size: 11px;"));
    m_tagLine->setWordWrap(true);
    column->addWidget(m_due);
    column->addWidget(m_tagLine);
    // Comes last because it fills the labels set up above.
    setCard(card);
}

void QVDeckCardWidget::setCard(const Row& card)
{
    // Compared before m_card is overwritten. The first call finds m_card empty and so reads the
    // note.
    const bool same = !m_card.isEmpty() && card.value(QStringLiteral("id")) == m_card.value(QStringLiteral("id")) &&
                      card.value(QStringLiteral("mod")) == m_card.value(QStringLiteral("mod"));
    m_card = card;
    if (!same) readNote();
    redraw();
}

void QVDeckCardWidget::readNote()
{
    // Cleared first, so a failed lookup shows no text rather than the previous card's.
    m_note.clear();
    DbService* db = App::exists() ? App::app().db() : nullptr;
    if (!db) return;
    auto note = db->queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"),
                             {.whereArgs = {m_card.value(QStringLiteral("nid"))}});
    // Two checks: the outer one for a query that failed, the inner one for a note that was not
    // found.
    if (note && note->has_value()) m_note = **note;
}

QString QVDeckCardWidget::noteText() const
{
    // Fields are joined by the character 0x1f and the first is shown: "<b>Paris</b>", 0x1f,
    // "France" gives "Paris".
    const QString first = m_note.value(QStringLiteral("flds")).toString().section(QChar(0x1f), 0, 0);
    return StringUtil::removeHtmlTags(first).simplified();
}

QString QVDeckCardWidget::dueText() const
{
    const int queue = m_card.value(QStringLiteral("queue")).toInt();
    const qint64 due = m_card.value(QStringLiteral("due")).toLongLong();
    if (queue == 2 && App::exists() && App::app().colRowOwner()) {
        if (const auto today = App::app().colRowOwner()->ensureDayOfCycle()) {
            // In queue 2 due is a day number on the same count as today: due 105 on day 102 gives
            // "3天后到期", while due 100 gives "今天到期", so overdue cards read as due today.
            const qint64 days = due - *today;
            if (days <= 0) return App::changeLangeString(this, QStringLiteral("今天到期"));
            return App::changeLangeString(this, QStringLiteral("%1天后到期")).arg(days);
        }
    }
    if (queue == 1 || queue == 3) return QDateTime::fromSecsSinceEpoch(due).toString(QStringLiteral("MM-dd HH:mm"));
    return {};
}

void QVDeckCardWidget::redraw()
{
    const QString tags = m_note.value(QStringLiteral("tags")).toString();
    // Splitting an empty string would give one empty tag, hence the test. "marked::verb" gives a
    // star and "#verb"; m_tags keeps both entries.
    m_tags = tags.isEmpty() ? QStringList() : tags.split(QStringLiteral("::"));
    const bool marked = m_tags.contains(QStringLiteral("marked"));
    QStringList shownTags = m_tags;
    shownTags.removeAll(QStringLiteral("marked"));
    m_text->setText(noteText());
    // The low three bits hold the flag, 0 to 7; values 5 to 7 draw no mark.
    const int flag = m_card.value(QStringLiteral("flags")).toInt() & 7;
    QString mark;
    if (flag >= 1 && flag <= 4) mark = QStringLiteral("<span style='color:%1'>⚑</span>").arg(kFlagColors[flag]);
    if (marked) mark += QStringLiteral("<span style='color:#FAAD14'>★</span>");
    if (m_selecting) mark.prepend(m_selected ? QStringLiteral("☑ ") : QStringLiteral("☐ "));
    m_flag->setText(mark);
    m_state->setText(App::changeLangeString(this, stateText(m_card)));
    m_due->setText(dueText());
    m_due->setVisible(!m_due->text().isEmpty());
    m_tagLine->setText(shownTags.isEmpty() ? QString() : QLatin1Char('#') + shownTags.join(QStringLiteral(" #")));
    m_tagLine->setVisible(!shownTags.isEmpty());
}

void QVDeckCardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A release outside the cell does not count, so dragging off cancels the tap. The callback
    // runs last, and nothing here touches the cell after it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
}
