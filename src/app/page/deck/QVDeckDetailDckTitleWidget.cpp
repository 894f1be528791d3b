/*
 * Lays out one directory row from left to right: depth marks, arrow, name and card count. The
 * three buttons forward their clicks to callbacks given by the owner, so the row itself neither
 * expands nor navigates. The count is fetched later, through a zero timer, and written into the
 * count button when the query succeeds.
 */
#include "QVDeckDetailDckTitleWidget.h"

#include "App.h"
#include "ShownText.h"
#include "common/Log.h"
#include "component/ImageAssets.h"
#include "service/ColRowOwner.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"
#include "service/DirectoryLoader.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

QVDeckDetailDckTitleWidget::QVDeckDetailDckTitleWidget(int level, bool isExpanded, QStringList nameParts, Json deckMap,
                                                       std::function<void()> onToggle, std::function<void()> onCountTap,
                                                       std::function<void()> onNameTap, QWidget* parent)
    : QWidget(parent), m_level(level), m_deckMap(std::move(deckMap)), m_arrow(new QPushButton(this)),
      m_name(new QPushButton(this)), m_count(new QPushButton(this))
{
    // A QWidget subclass doesn't paint a style sheet background by itself; this attribute makes it
    // do so.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(44);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(0);
    // Levels 0 and 1 both get one mark, and level 3 gets three, so a row has at least one.
    m_marks = std::max(level, 1);
    for (int i = 0; i < m_marks; ++i) {
        // The first mark has 5 pixels on either side, later ones 12. At level 3 the marks take 11
        // + 25 + 25 = 61 pixels before the arrow, on top of the left margin.
        const int side = i == 0 ? 5 : 12;
        row->addSpacing(side);
        auto* mark = new QFrame(this);
        mark->setObjectName(QStringLiteral("levelMark"));
        mark->setFixedSize(1, 20);
        mark->setStyleSheet(QStringLiteral("background: #dddddd;"));
        row->addWidget(mark);
        row->addSpacing(side);
    }
    const QString arrow = isExpanded ? QStringLiteral("assets/images/deck_menu_arrordown.png")
                                     : QStringLiteral("assets/images/deck_menu_arrorright.png");
    m_arrow->setObjectName(QStringLiteral("sectionArrow"));
    // The directory tab compares this property with its own state to decide whether the arrow
    // needs a new icon, so property and icon must change together.
    m_arrow->setProperty("expanded", isExpanded);
    m_arrow->setIcon(QIcon(ImageAssets::pixmap(arrow, QSize(24, 24))));
    m_arrow->setIconSize(QSize(24, 24));
    m_arrow->setFixedSize(24, 24);
    m_arrow->setFlat(true);
    m_arrow->setStyleSheet(QStringLiteral("border: none;"));
    row->addWidget(m_arrow);
    row->addSpacing(4);

    // Below level 0 the last name part is shown: "A", "B" gives "B". An empty list asks value()
    // for index -1, which yields an empty string instead of failing.
    m_name->setText(level == 0 ? t(this, "本目录卡片") : nameParts.value(nameParts.size() - 1));
    m_name->setObjectName(QStringLiteral("sectionName"));
    m_name->setFlat(true);
    m_name->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; font-size: 16px; "
                                         "font-weight: 500; color: #333333; }"));
    row->addWidget(m_name, 0);
    row->addStretch(1);

    m_count->setObjectName(QStringLiteral("sectionCount"));
    m_count->setFlat(true);
    // Right-to-left direction moves the icon to the right of the number, where it reads as an
    // arrow leading onward.
    m_count->setLayoutDirection(Qt::RightToLeft);
    m_count->setIcon(
        QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/deck_detail_count_arrow.png"), QSize(12, 12))));
    m_count->setIconSize(QSize(12, 12));
    m_count->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 12px; color: #C5C5C5; }"));
    m_count->setText(QStringLiteral("  0"));
    row->addWidget(m_count);
    for (QPushButton* button : {m_arrow, m_name, m_count})
        button->setCursor(Qt::PointingHandCursor);

    // Each callback may be empty, so it is tested before the call; calling an empty std::function
    // would throw.
    connect(m_arrow, &QPushButton::clicked, this, [onToggle = std::move(onToggle)] {
        if (onToggle) onToggle();
    });
    connect(m_name, &QPushButton::clicked, this, [onNameTap = std::move(onNameTap)] {
        if (onNameTap) onNameTap();
    });
    connect(m_count, &QPushButton::clicked, this, [onCountTap = std::move(onCountTap)] {
        if (onCountTap) onCountTap();
    });
    // Counted after the tab has drawn its rows.
    QTimer::singleShot(0, this, &QVDeckDetailDckTitleWidget::getTotalCount);
}

// The timer that calls this is bound to the widget, so a row destroyed before the event loop gets
// to it is dropped without a call. The application object must exist by then. On a failed count
// the number already shown stays in place.
void QVDeckDetailDckTitleWidget::getTotalCount()
{
    ColRowOwner* owner = App::app().colRowOwner();
    if (!owner) return;
    DecksService decks(*owner);
    DirectoryLoader loader(decks, *owner);
    const auto count = loader.headerCardCount(DeckEntries::idOf(m_deckMap), m_level);
    if (!count) {
        qCWarning(lcApp) << "directory row not counted:" << count.error().message;
        return;
    }
    m_cardCount = *count;
    m_count->setText(QStringLiteral("  ") + QString::number(m_cardCount));
}
