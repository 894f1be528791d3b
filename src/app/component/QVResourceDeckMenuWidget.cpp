#include "QVResourceDeckMenuWidget.h"

#include "ImageAssets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kArrowSize = 24;

} // namespace

QVResourceDeckMenuWidget::QVResourceDeckMenuWidget(bool isExpanded, int level, std::function<void()> onTap,
                                                   const QString& name, int number, bool hideNumber, QWidget* parent)
    : QWidget(parent), m_isExpanded(isExpanded), m_level(level), m_onTap(std::move(onTap))
{
    // A level below 1 would give a negative strip; such a row is drawn as a top-level one.
    const int indent = qMax(0, indentWidth(qMax(1, level)));
    m_arrow = new QWidget(this);
    m_arrow->setObjectName(QStringLiteral("arrowArea"));
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* arrowRow = new QHBoxLayout(m_arrow);
    arrowRow->setContentsMargins(indent, 0, indent, 0);
    arrowRow->setSpacing(0);
    auto* arrow = new QLabel(m_arrow);
    arrow->setObjectName(QStringLiteral("arrow"));
    arrow->setFixedSize(kArrowSize, kArrowSize);
    arrow->setPixmap(ImageAssets::pixmap(isExpanded ? QStringLiteral("assets/images/deck_menu_arrordown.png")
                                                    : QStringLiteral("assets/images/deck_menu_arrorright.png"),
                                         QSize(kArrowSize, kArrowSize)));
    arrowRow->addWidget(arrow);
    m_arrowMark = arrow;

    m_name = new QLabel(name, this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_name->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"));
    m_name->setMinimumWidth(0);
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_arrow);
    row->addWidget(m_name, 1);
    if (!hideNumber) {
        m_number = new QLabel(QString::number(number), this);
        m_number->setObjectName(QStringLiteral("number"));
        m_number->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_number->setStyleSheet(QStringLiteral("color: #C5C5C5; font-size: 12px;"));
        row->addWidget(m_number);
        auto* countArrow = new QLabel(this);
        countArrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        countArrow->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/deck_detail_count_arrow.png")));
        row->addWidget(countArrow);
        row->addSpacing(12);
    }
    setMinimumHeight(48);
}

void QVResourceDeckMenuWidget::setExpandable(bool expandable)
{
    m_expandable = expandable;
    // The arrow's room stays, so that the names of one level line up.
    QSizePolicy keepRoom = m_arrowMark->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_arrowMark->setSizePolicy(keepRoom);
    m_arrowMark->setVisible(expandable);
}

QRect QVResourceDeckMenuWidget::arrowArea() const
{
    // The strips run the full height of the row, so a tap just above or below the arrow still counts.
    return QRect(m_arrow->x(), 0, m_arrow->width(), height());
}

void QVResourceDeckMenuWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressedOnArrow =
        m_expandable && event->button() == Qt::LeftButton && arrowArea().contains(event->position().toPoint());
    if (m_pressedOnArrow)
        event->accept();
    else
        event->ignore(); // the holder of the row decides what a tap on the name means
}

void QVResourceDeckMenuWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tapped = m_pressedOnArrow && arrowArea().contains(event->position().toPoint());
    m_pressedOnArrow = false;
    if (!tapped) {
        event->ignore();
        return;
    }
    event->accept();
    // The handler may rebuild the list that holds this row.
    if (auto onTap = m_onTap) onTap();
}
