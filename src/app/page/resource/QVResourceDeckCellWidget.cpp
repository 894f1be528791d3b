/*
 * Lays out one store row in the constructor from the JSON it is given, then keeps that JSON so a
 * later click can read the id from it. Fields pass through one lookup that yields null JSON when
 * the resource is not an object. The row is not refreshed afterwards, so other data needs a new
 * widget.
 */
#include "QVResourceDeckCellWidget.h"

#include "ResourceCover.h"
#include "ShownText.h"
#include "store/ResourceSummary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

QVResourceDeckCellWidget::QVResourceDeckCellWidget(Json resource, QWidget* parent)
    : QWidget(parent), m_resource(std::move(resource))
{
    setObjectName(QStringLiteral("resourceCell"));
    // A QWidget subclass paints its stylesheet background only with this attribute set; without it
    // the white rounded card would be missing.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#resourceCell { background: white; border-radius: 10px; }"));
    setCursor(Qt::PointingHandCursor);
    // Reads m_resource, not the parameter, which has already been moved from.
    const auto field = [this](const char* key) {
        return m_resource.is_object() ? m_resource.value(key, Json()) : Json();
    };

    m_cover = new ResourceCover(field("cover_img"), this);
    auto* title = new QLabel(ResourceSummary::text(field("title")), this);
    title->setObjectName(QStringLiteral("resourceTitle"));
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"));
    title->setWordWrap(true);
    auto* learners = new QLabel(t(this, "学习人数") + t(this, "：") + ResourceSummary::text(field("study_num")), this);
    learners->setObjectName(QStringLiteral("resourceLearners"));
    learners->setStyleSheet(QStringLiteral("color: #999999; font-size: 13px;"));

    const ResourceSummary::Price price = ResourceSummary::price(field("price"));
    m_free = price.free;
    m_price = new QLabel(this);
    m_price->setObjectName(QStringLiteral("resourcePrice"));
    m_price->setStyleSheet(QStringLiteral("color: #FF3B30; font-size: 15px;"));
    if (m_free) {
        m_price->setText(t(this, "免费"));
    } else {
        m_price->setTextFormat(Qt::RichText);
        // The price goes into rich text, so it is escaped to keep markup characters in the data
        // from being read as tags.
        m_price->setText(
            QStringLiteral("<span style=\"font-size: 11px;\">¥ </span>%1").arg(price.text.toHtmlEscaped()));
    }

    auto* second = new QHBoxLayout;
    second->addWidget(learners);
    second->addStretch(1);
    second->addWidget(m_price);
    auto* right = new QVBoxLayout;
    right->addWidget(title);
    right->addStretch(1);
    right->addLayout(second);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);
    row->addWidget(m_cover);
    row->addLayout(right, 1);
}

void QVResourceDeckCellWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must be inside the row, so pressing and then dragging off it cancels the click.
    // An id that is not a number arrives as 0.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_resource.is_object())
        Q_EMIT tapped(ResourceSummary::text(m_resource.value("resource_id", Json())).toInt());
    QWidget::mouseReleaseEvent(event);
}
