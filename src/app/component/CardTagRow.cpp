/*
 * Builds a strip of chip buttons beside a counter button and turns their clicks into the row's
 * signals. The constructor lays out the fixed parts, then calls the two setters with empty values,
 * so the row is usable before any card data arrives. Later calls replace the chips only when the
 * tags differ, while the counter text is rewritten each time.
 */
#include "CardTagRow.h"

#include "App.h"
#include "ImageAssets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

const QString kChipStyle = QStringLiteral("QPushButton { background: #F2F4F7; color: #666666; border: none; "
                                          "border-radius: 12px; padding: 3px 10px; font-size: 12px; }");

} // namespace

CardTagRow::CardTagRow(QWidget* parent) : QWidget(parent), m_counter(new QPushButton(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* strip = new QWidget(scroll);
    m_chipRow = new QHBoxLayout(strip);
    m_chipRow->setContentsMargins(0, 0, 0, 0);
    m_chipRow->setSpacing(6);
    // The stretch stays last, since chips are inserted before it; it takes the spare width and
    // keeps them packed to the left.
    m_chipRow->addStretch(1);
    scroll->setWidget(strip);
    row->addWidget(scroll, 1);
    m_counter->setFlat(true);
    m_counter->setCursor(Qt::PointingHandCursor);
    m_counter->setStyleSheet(QStringLiteral("QPushButton { color: #999999; border: none; font-size: 12px; }"));
    row->addWidget(m_counter);
    connect(m_counter, &QPushButton::clicked, this, &CardTagRow::linkCounterClicked);
    setTags({});
    setLinkCounts(0, 0);
}

// The button has no parent yet; inserting it into the chip layout gives it to the strip.
QPushButton* CardTagRow::chip(const QString& text)
{
    auto* button =
        new QPushButton(ImageAssets::pixmap(QStringLiteral("assets/images/study_addtag.png"), QSize(12, 12)), text);
    button->setStyleSheet(kChipStyle);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(12, 12));
    return button;
}

// An unchanged list returns early only once chips exist: the constructor's empty list equals the
// initial `m_tags`, yet must still create the add-tag chip.
void CardTagRow::setTags(const QStringList& tags)
{
    // The row is refreshed whenever the card's links arrive; chips the user may be pressing stay.
    if (!m_chips.isEmpty() && tags == m_tags) return;
    m_tags = tags;
    // Deleting the buttons also takes them out of the layout, so insertion starts again at index
    // 0.
    qDeleteAll(m_chips);
    m_chips.clear();
    for (const QString& tag : tags) {
        QPushButton* button = chip(tag);
        connect(button, &QPushButton::clicked, this, [this, tag] { Q_EMIT tagClicked(tag); });
        m_chips.append(button);
    }
    QPushButton* add = chip(App::changeLangeString(this, QStringLiteral("添加标签")));
    connect(add, &QPushButton::clicked, this, &CardTagRow::addTagClicked);
    m_chips.append(add);
    // With two tags, they take indexes 0 and 1, the add-tag chip 2, and the stretch moves to 3.
    for (int i = 0; i < m_chips.size(); ++i)
        m_chipRow->insertWidget(i, m_chips[i]);
}

void CardTagRow::setLinkCounts(int links, int backLinks)
{
    m_counter->setText(App::changeLangeString(this, QStringLiteral("双链")) +
                       QStringLiteral(" %1 %2").arg(links).arg(backLinks));
}
