#include "QVDeckDetailNoteCellWidget.h"

#include "component/CardCellParts.h"
#include "component/ImageAssets.h"
#include "route/Routes.h"
#include "study/CardRowList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr int kSlop = 8;

// Plain text as stored (a sort field's markup shows as markup), wrapped to the cell's width.
QLabel* textLabel(const QString& style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The cell's width decides, not the longest word.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setStyleSheet(style);
    return label;
}

} // namespace

QVDeckDetailNoteCellWidget::QVDeckDetailNoteCellWidget(Row remarkMap, QWidget* parent)
    : QFrame(parent), m_state(new QVDeckDetailNoteCellWidgetState(std::move(remarkMap), this)),
      m_rows(new CardRowList({}, this))
{
    setObjectName(QStringLiteral("noteCell"));
    setStyleSheet(QStringLiteral("#noteCell { background: white; border-radius: 16px; }"));
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(8, 0, 8, 0);
    top->setSpacing(6);
    auto* icon = new QLabel(this);
    icon->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/note_cell_tip.png"), QSize(16, 16)));
    icon->setFixedSize(16, 20);
    top->addWidget(icon, 0, Qt::AlignTop);
    m_marks = textLabel(QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"), this);
    m_marks->setObjectName(QStringLiteral("noteMarks"));
    top->addWidget(m_marks, 1);
    column->addLayout(top);

    m_time = textLabel(QStringLiteral("color: #C9D2EA; font-size: 10px;"), this);
    m_time->setObjectName(QStringLiteral("noteTime"));
    m_time->setContentsMargins(8, 6, 8, 6);
    column->addWidget(m_time);

    auto* rule = new QFrame(this);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: #C9D2EA;"));
    column->addWidget(rule);

    m_sortField = textLabel(QStringLiteral("color: #333333; font-size: 14px;"), this);
    m_sortField->setObjectName(QStringLiteral("noteSortField"));
    m_sortField->setContentsMargins(8, 12, 8, 12);
    column->addWidget(m_sortField);

    connect(m_state, &QVDeckDetailNoteCellWidgetState::changed, this, &QVDeckDetailNoteCellWidget::redraw);
    redraw();
    m_state->loadNote();
}

void QVDeckDetailNoteCellWidget::redraw()
{
    m_marks->setText(m_state->marksText());
    m_time->setText(m_state->timeText());
    m_sortField->setText(m_state->sortFieldText());
    // The card's own text reads in the direction of its script, whatever the interface's.
    m_sortField->setLayoutDirection(CardCellParts::ownDirection(m_state->sortFieldText()));
}

void QVDeckDetailNoteCellWidget::tap()
{
    const std::optional<Row> card = m_state->card();
    if (!card) return;
    m_rows->setRows({*card});
    routes::reviewBrowser.open(this, *m_rows, 0, {});
}

void QVDeckDetailNoteCellWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressAt = event->globalPosition().toPoint();
    // Kept, so that the release comes back here rather than to the scroll area.
    event->accept();
}

void QVDeckDetailNoteCellWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that moved is a drag (a swipe between the deck page's tabs or a scroll), not a tap.
    const bool tapped = m_pressed && event->button() == Qt::LeftButton &&
                        (event->globalPosition().toPoint() - m_pressAt).manhattanLength() <= kSlop;
    m_pressed = false;
    event->accept();
    if (tapped) tap();
}
