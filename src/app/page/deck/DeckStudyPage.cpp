/*
 * Builds the study tab of a deck once and afterwards repaints it from the shared state. The
 * constructor stacks header card, tiles, title row, chips and card area in one scrolling column
 * and keeps pointers to the parts that change. redraw() then fills those parts, so the owner has
 * to call it once after construction and again after a change of state. Taps do not alter the
 * state here: they leave as signals, and the result shows with the next redraw().
 */
#include "DeckStudyPage.h"

#include "DeckTabFrame.h"

#include "App.h"
#include "DeckCardArea.h"
#include "QVDeckDetailWidgetState.h"
#include "component/ImageAssets.h"
#include "page/home/HomeCoverPicture.h"
#include "page/home/HomeDeckSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The position is the chip's identity: chipTapped() sends it and redraw() compares it with
// todayCardTypeIndex. Changing the order changes what a tap means.
const char* const kChipLabels[] = {"今日待学", "近期难点", "学习记录", "今日新增", "回答情况", "颜色标记", "掌握情况"};
// Labels and icons are parallel arrays, and the shared index is also what tileTapped() sends, so
// an entry must move in both at once.
const char* const kTileLabels[] = {"思维导图", "知识图谱", "掌握情况", "随机练习"};
const char* const kTileIcons[] = {"deck_tile_mindmap", "deck_tile_graph", "deck_tile_grasp", "deck_tile_random"};

QFrame* card(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("deckSection"));
    // Selecting by object name keeps the white rounded background from spreading to the labels and
    // buttons inside the frame.
    frame->setStyleSheet(QStringLiteral("#deckSection { background: white; border-radius: 12px; }"));
    return frame;
}

} // namespace

DeckStudyPage::DeckStudyPage(QVDeckDetailWidgetState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_scroll(new QScrollArea(this)), m_pull(new QProgressBar(this))
{
    // build() sets this pointer through its last argument; the lines below rely on it.
    QVBoxLayout* column = nullptr;
    QWidget* content = DeckTabFrame::build(this, m_scroll, m_pull, QStringLiteral("studyContent"), column);
    column->setContentsMargins(0, 12, 0, 24);
    column->setSpacing(12);
    // The side margins sit on this inner layout rather than on the page column, so that the chips
    // and the card area can use the full width.
    auto* sections = new QVBoxLayout;
    sections->setContentsMargins(16, 0, 16, 0);
    sections->setSpacing(12);
    sections->addWidget(headerCard());
    sections->addWidget(tileRow());
    sections->addWidget(titleRow());
    column->addLayout(sections);
    // Added outside the inset sections so that the chips can scroll right to the page's edge; the
    // strip brings its own margin of 16.
    column->addWidget(chipRow());
    // The area gets the page's own scroll area because it follows that scroll bar to decide which
    // cells to make.
    m_area = new DeckCardArea(m_state, m_scroll, content);
    column->addWidget(m_area);
    // Takes up spare height when the list is short, so the sections stay together at the top.
    column->addStretch(1);
}

QWidget* DeckStudyPage::headerCard()
{
    QFrame* frame = card(this);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    m_cover = new QLabel(frame);
    // drawCover() sizes its pixmap from this label, so the fixed size makes it right even before
    // the first layout pass.
    m_cover->setFixedSize(76, 76);
    top->addWidget(m_cover);
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    m_colorMark = new QLabel(frame);
    m_colorMark->setFixedSize(12, 12);
    nameRow->addWidget(m_colorMark);
    // The name is a button so that tapping it can ask for a rename; the style sheet makes it look
    // like plain text.
    m_name = new QPushButton(frame);
    m_name->setObjectName(QStringLiteral("deckName"));
    m_name->setCursor(Qt::PointingHandCursor);
    m_name->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; font-size: 18px;"
                                         " font-weight: 600; color: #333333; }"));
    connect(m_name, &QPushButton::clicked, this, &DeckStudyPage::renameTapped);
    nameRow->addWidget(m_name, 1);
    right->addLayout(nameRow);
    m_totals = new QLabel(frame);
    m_totals->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    right->addWidget(m_totals);
    m_progress = new QProgressBar(frame);
    // The figures stand in m_progressText below, as the bar is too thin to hold them.
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    m_progress->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 3px; background: #EEEEEE; }"
                                             "QProgressBar::chunk { border-radius: 3px; background: #76E00E; }"));
    right->addWidget(m_progress);
    m_progressText = new QLabel(frame);
    m_progressText->setStyleSheet(QStringLiteral("color: #666666; font-size: 12px;"));
    right->addWidget(m_progressText);
    top->addLayout(right, 1);
    column->addLayout(top);

    auto* counters = new QHBoxLayout;
    // redraw() addresses the numbers by this order: 0 for new cards, 1 for reviews, 2 for minutes.
    const char* labels[] = {"今日新卡", "今日待复习", "今日已学分钟"};
    for (const char* label : labels) {
        auto* cell = new QVBoxLayout;
        // The zero stays visible until redraw() has a value to show.
        auto* number = new QLabel(QStringLiteral("0"), frame);
        number->setAlignment(Qt::AlignCenter);
        number->setStyleSheet(QStringLiteral("color: #333333; font-size: 24px; font-weight: 700;"));
        auto* caption = new QLabel(App::changeLangeString(this, QString::fromUtf8(label)), frame);
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
        cell->addWidget(number);
        cell->addWidget(caption);
        counters->addLayout(cell, 1);
        m_counters.append(number);
    }
    column->addLayout(counters);

    m_study = new QPushButton(frame);
    m_study->setObjectName(QStringLiteral("studyButton"));
    m_study->setCursor(Qt::PointingHandCursor);
    m_study->setFixedHeight(44);
    // The radius of 22 is half the height of 44, which gives fully round ends; change both
    // together. The chips do the same with 16 and 32.
    m_study->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 22px; background: #76E00E;"
                                          " color: white; font-size: 16px; font-weight: 600; }"));
    connect(m_study, &QPushButton::clicked, this, &DeckStudyPage::studyTapped);
    column->addWidget(m_study);
    return frame;
}

QWidget* DeckStudyPage::tileRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    // The bound has to match the length of kTileLabels and kTileIcons.
    for (int i = 0; i < 4; ++i) {
        auto* tile = new QToolButton(row);
        tile->setText(App::changeLangeString(this, QString::fromUtf8(kTileLabels[i])));
        tile->setIcon(QIcon(ImageAssets::pixmap(
            QStringLiteral("assets/images/%1.png").arg(QLatin1String(kTileIcons[i])), QSize(28, 28))));
        tile->setIconSize(QSize(28, 28));
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Expanding width together with an equal stretch divides the row evenly, however long the
        // translated labels are.
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tile->setObjectName(QStringLiteral("tile%1").arg(i));
        tile->setCursor(Qt::PointingHandCursor);
        tile->setFixedHeight(72);
        tile->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 12px; background: white;"
                                           " color: #333333; font-size: 13px; }"));
        // The index is captured by value, so each tile sends its own number after the loop has
        // ended.
        connect(tile, &QToolButton::clicked, this, [this, i] { Q_EMIT tileTapped(i); });
        line->addWidget(tile, 1);
        m_tiles.append(tile);
    }
    return row;
}

QWidget* DeckStudyPage::titleRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("今日卡片")), row);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 700;"));
    line->addWidget(title);
    line->addStretch(1);
    // Has no icon yet; redraw() sets it according to the current layout.
    m_layoutSwitch = new QPushButton(row);
    m_layoutSwitch->setObjectName(QStringLiteral("layoutSwitch"));
    m_layoutSwitch->setCursor(Qt::PointingHandCursor);
    m_layoutSwitch->setFixedSize(32, 32);
    m_layoutSwitch->setIconSize(QSize(22, 22));
    m_layoutSwitch->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    connect(m_layoutSwitch, &QPushButton::clicked, this, &DeckStudyPage::layoutToggled);
    line->addWidget(m_layoutSwitch);
    return row;
}

QWidget* DeckStudyPage::chipRow()
{
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setFixedHeight(40);
    // The strip widens with the page while the chips fit. When they need more room, their minimum
    // width wins and the strip scrolls sideways.
    scroller->setWidgetResizable(true);
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("chipStrip"));
    strip->setStyleSheet(QStringLiteral("#chipStrip { background: #F5F6F8; }"));
    auto* line = new QHBoxLayout(strip);
    line->setContentsMargins(16, 2, 16, 2);
    line->setSpacing(8);
    // The bound has to match the length of kChipLabels. The chips stay unstyled until redraw()
    // marks the selected one.
    for (int i = 0; i < 7; ++i) {
        auto* chip = new QPushButton(App::changeLangeString(this, QString::fromUtf8(kChipLabels[i])), strip);
        chip->setObjectName(QStringLiteral("chip%1").arg(i));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFixedHeight(32);
        connect(chip, &QPushButton::clicked, this, [this, i] { Q_EMIT chipTapped(i); });
        line->addWidget(chip);
        m_chips.append(chip);
    }
    // Keeps the chips packed at the start of a wide strip instead of spreading them out.
    line->addStretch(1);
    // The layout has to be in place before the strip is handed over, or the scroll area would not
    // show it properly. The scroll area owns the strip from here on.
    scroller->setWidget(strip);
    return scroller;
}

// Runs on each redraw() and again when a fetched picture arrives, so it must not start a new
// download each time.
void DeckStudyPage::drawCover()
{
    using HomeDeckSettings::CoverKind;
    const QString& cover = m_state.cover;
    QImage picture;
    if (HomeDeckSettings::coverKind(cover) == CoverKind::Network) {
        // Grey until the picture arrives, and for good when it cannot be loaded.
        if (m_networkCover != cover) {
            // Remembered before the fetch, so the nested call from the callback and later redraws
            // find the same address and do not fetch again. A failed picture therefore causes no
            // loop.
            m_networkCover = cover;
            // The lambda holds its own copy of the address, although `cover` is a reference here.
            // If the cover changes from A to B during the download, A's callback finds B in the
            // state and draws nothing.
            HomeCoverPicture::fetch(this, cover, [this, cover](const QImage&) {
                if (cover == m_state.cover) drawCover();
            });
        }
        // Nothing cached leaves a null image, which is the grey case.
        picture = HomeCoverPicture::cached(cover).value_or(QImage());
    } else {
        picture = HomeCoverPicture::packaged(cover, m_cover->size() * devicePixelRatio()).toImage();
    }
    // Sized in device pixels to stay sharp: at a ratio of 2 the 76 by 76 label gets a pixmap of
    // 152 by 152. With the ratio set on it before painting, the drawing below still counts in
    // units of 76.
    QPixmap shown(m_cover->size() * devicePixelRatio());
    shown.setDevicePixelRatio(devicePixelRatio());
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    HomeCoverPicture::paintFilled(painter, QRectF(QPointF(0, 0), QSizeF(m_cover->size())), picture, 10);
    // The painter has to let go of the pixmap before the label takes it.
    painter.end();
    m_cover->setPixmap(shown);
}

void DeckStudyPage::drawColorMark()
{
    const auto label = HomeDeckSettings::colorLabel(m_state.colorIndex);
    // Without a colour the mark is hidden, and the layout then closes the gap in front of the
    // name.
    m_colorMark->setVisible(label.has_value());
    if (!label) return;
    // The first colour of the pair fills the mark and the second draws its border.
    m_colorMark->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2; border-radius: 3px;")
                                   .arg(label->first.name(), label->second.name()));
}

// Rewrites everything that depends on the state, without tracking what changed. It also remakes
// the visible cells at the end, so a change to one row is better left to the card list's
// rowChanged signal.
void DeckStudyPage::redraw()
{
    const auto& model = m_state.decksModel();
    m_state.getSetMap();
    drawCover();
    drawColorMark();
    m_name->setText(m_state.headerName());
    // Joins a translated label and its number with a space, for example "学习中 12".
    const auto pair = [this](const char* label, qint64 value) {
        return App::changeLangeString(this, QString::fromUtf8(label)) + QLatin1Char(' ') + QString::number(value);
    };
    // While no model is there, the totals, the progress and the first two counters keep what they
    // showed before.
    if (model) {
        m_totals->setText(pair("学习中", model->totalLearning) + QStringLiteral("  |  ") +
                          pair("已掌握", model->totalGrasp) + QStringLiteral("  |  ") +
                          pair("未学习", model->totalNwCount));
        // Steps of a thousandth let the bar move more finely than whole percents would.
        m_progress->setRange(0, 1000);
        // With 30 of 120 cards learned this gives 30000 / 120 = 250, a quarter of the bar. An
        // empty deck shows 0, which also avoids a division by zero.
        m_progress->setValue(model->totalCount > 0 ? int(1000 * model->totalLearned / model->totalCount) : 0);
        m_progressText->setText(App::changeLangeString(this, QStringLiteral("学习进度")) + QLatin1Char(' ') +
                                QStringLiteral("%1/%2 ").arg(model->totalLearned).arg(model->totalCount));
        m_counters[0]->setText(QString::number(model->todayNwCount));
        m_counters[1]->setText(QString::number(model->todayRevCout));
    }
    // The minutes come from the lists and not from the deck model, so they are updated even
    // without one.
    m_counters[2]->setText(QString::number(m_state.lists().todayStudyMinutes));
    m_study->setText(App::changeLangeString(this, m_state.studyButtonText()));
    // All chips are styled anew because the previously selected one is not remembered. An index
    // that matches no chip leaves them all unselected.
    for (int i = 0; i < m_chips.size(); ++i) {
        const bool selected = i == m_state.todayCardTypeIndex;
        m_chips[i]->setStyleSheet(selected ? QStringLiteral("QPushButton { border: none; border-radius: 16px;"
                                                            " padding: 0 14px; background: #B6FF5D; color: #333333;"
                                                            " font-size: 13px; font-weight: 600; }")
                                           : QStringLiteral("QPushButton { border: none; border-radius: 16px;"
                                                            " padding: 0 14px; background: white; color: #C5C5C5;"
                                                            " font-size: 13px; }"));
    }
    // The icon follows the layout now in use.
    m_layoutSwitch->setIcon(
        QIcon(ImageAssets::pixmap(m_state.isListLayout ? QStringLiteral("assets/images/deckmenu_liebiaopailie.png")
                                                       : QStringLiteral("assets/images/deckmenu_fanggepailie.png"),
                                  QSize(22, 22))));
    // Remakes the cells even if the list is the same, since layout or selection may have changed
    // and cells take both when they are made.
    m_area->rebuild();
}

// Shows or hides the bar only; starting and ending the refresh is up to the caller.
void DeckStudyPage::setRefreshing(bool refreshing)
{
    m_pull->setVisible(refreshing);
}

// Also true when the content is too short to scroll, because the bar then rests at 0.
bool DeckStudyPage::isAtTop() const
{
    return m_scroll->verticalScrollBar()->value() == 0;
}
