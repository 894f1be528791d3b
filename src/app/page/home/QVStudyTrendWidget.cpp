/*
 * Turns the leaderboard held by QVStudyTrendWidgetState into widgets: a message while there are
 * too few entries, otherwise a scrolling board with three podium cards and numbered rows. The
 * constructor connects changed() to rebuild() before it sends the request, so the reply redraws
 * the drawer. rebuild() updates no board in place; it discards the old one and builds another from
 * the current entries. Entries are known only to be objects, so the card and row builders look up
 * each key and show empty text when it is missing.
 */
#include "QVStudyTrendWidget.h"

#include "CountedFigure.h"
#include "HomeCoverPicture.h"
#include "ShownText.h"
#include "component/ImageAssets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A 32-wide circle on grey with the user's picture cut to it, or the grey alone.
class StudyTrendAvatar : public QWidget
{
public:
    StudyTrendAvatar(const QString& url, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("avatar"));
        setFixedSize(32, 32);
        // Without an address nothing is fetched, and paintEvent() keeps to the grey circle.
        if (url.isEmpty()) return;
        setProperty("avatarUrl", url);
        // m_image stays null until this callback runs; update() then asks for the repaint that
        // shows the picture.
        HomeCoverPicture::fetch(this, url, [this](const QImage& image) {
            m_image = image;
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath circle;
        circle.addEllipse(QRectF(rect()));
        painter.fillPath(circle, QColor(0xD9D9D9));
        if (m_image.isNull()) return;
        painter.setClipPath(circle);
        // Expanding fills the circle without distortion and cuts what sticks out. A 64x128 picture
        // becomes 32x64 and is drawn at y = (32 - 64) / 2 = -16, losing 16 rows at the top and at
        // the bottom.
        const QImage scaled = m_image.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
    }

private:
    QImage m_image;
};

// The look of one podium place: the colour at the top of the card's gradient and the picture above
// the avatar.
struct StudyTrendPlace
{
    const char* colour;
    const char* image;
};
// In order of place and read at place - 1, so reordering the rows would swap the looks of the
// cards.
constexpr StudyTrendPlace kStudyTrendPlaces[] = {
    {"#FEF7E0", "assets/images/study_trend_first.png"},
    {"#E4F7FF", "assets/images/study_trend_second.png"},
    {"#FFE8D1", "assets/images/study_trend_third.png"},
};

QLabel* studyTrendLabel(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(style);
    return label;
}

} // namespace

QVStudyTrendWidget::QVStudyTrendWidget(QWidget* parent) : QWidget(parent), m_state(new QVStudyTrendWidgetState(this))
{
    setObjectName(QStringLiteral("studyTrend"));
    // A QWidget subclass does not paint its style sheet background without this attribute. The
    // #studyTrend selector keeps the white from spreading to the children.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#studyTrend { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_empty = studyTrendLabel(QString(), QStringLiteral("color: #999999; font-size: 14px; padding: 24px;"), this);
    m_empty->setObjectName(QStringLiteral("studyTrendEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    column->addWidget(m_empty);
    connect(m_state, &QVStudyTrendWidgetState::changed, this, &QVStudyTrendWidget::rebuild);
    m_state->getUserDataList();
    // Puts the message for the current state, at first the loading text, in the drawer without
    // waiting for a change.
    rebuild();
}

void QVStudyTrendWidget::rebuild()
{
    if (m_board) {
        // deleteLater() takes effect only back in the event loop, so the old board is hidden now
        // or it would show beside the new one until then.
        m_board->hide();
        m_board->deleteLater();
        m_board = nullptr;
    }
    // Both lists point at widgets inside the discarded board and must not outlive it.
    m_podium.clear();
    m_rows.clear();
    m_empty->setText(t(this, m_state->emptyReason()));
    m_empty->setVisible(!m_state->showsBoard());
    // Past this line there are at least three entries. The podium loop depends on that, because
    // at() throws for an index that does not exist.
    if (!m_state->showsBoard()) return;

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("studyTrendContent"));
    content->setStyleSheet(QStringLiteral("#studyTrendContent { background: white; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(6);
    column->addWidget(studyTrendLabel(t(this, "学习排行榜"),
                                      QStringLiteral("color: #000000; font-size: 20px; font-weight: 500;"), content));
    column->addWidget(studyTrendLabel(t(this, "（") + t(this, "连续学习天数") + t(this, "）"),
                                      QStringLiteral("color: #FF3B30; font-size: 10px;"), content));
    auto* note = studyTrendLabel(t(this, "年度连续学习天数前三名将在年尾获得精美礼品一份"),
                                 QStringLiteral("color: #999999; font-size: 10px;"), content);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addSpacing(8);

    auto* podium = new QHBoxLayout;
    podium->setSpacing(8);
    podium->addStretch(1);
    const Json& entries = m_state->entries();
    // The loop runs in screen order, left to right, while place - 1 is the index by rank: place 2
    // comes first and reads entry 1. The stretches on both sides keep the group centred.
    for (int place : {2, 1, 3}) {
        QWidget* card = podiumCard(entries.at(place - 1), place);
        podium->addWidget(card, 0, Qt::AlignTop);
        m_podium.append(card);
    }
    podium->addStretch(1);
    column->addLayout(podium);
    column->addSpacing(12);

    // Index 3 is the fourth place, hence the + 1 for the number shown. With exactly three entries
    // no row is added.
    for (size_t i = 3; i < entries.size(); ++i) {
        QWidget* row = numberedRow(entries.at(i), int(i) + 1);
        column->addWidget(row);
        m_rows.append(row);
    }
    // Takes up spare height, so a short list stays at the top instead of spreading out.
    column->addStretch(1);

    m_board = new QScrollArea(this);
    m_board->setObjectName(QStringLiteral("studyTrendBoard"));
    m_board->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the view, so with the horizontal bar off the board
    // scrolls only up and down.
    m_board->setWidgetResizable(true);
    m_board->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of content, so deleting the board also deletes its cards and
    // rows.
    m_board->setWidget(content);
    layout()->addWidget(m_board);
}

// place must be 1 to 3, as it indexes the table of looks. The entry is only read, and the widget
// returned has no parent until the caller's layout takes it.
QWidget* QVStudyTrendWidget::podiumCard(const Json& entry, int place)
{
    const bool first = place == 1;
    const StudyTrendPlace& look = kStudyTrendPlaces[place - 1];
    // The card stands lower in its slot than the first place's, which rises above its neighbours.
    auto* slot = new QWidget;
    slot->setFixedSize(kPodiumWidth, kFirstHeight + kFirstTop);
    auto* card = new QWidget(slot);
    card->setObjectName(QStringLiteral("podiumCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // All cards end on the same line: the slot is 130 + 6 = 136 high, the first card runs from 6
    // to 136 and the others from 22 to 22 + 114 = 136. The first therefore rises 16 above its
    // neighbours.
    card->setGeometry(0, first ? kFirstTop : kOtherTop, kPodiumWidth, first ? kFirstHeight : kOtherHeight);
    card->setStyleSheet(QStringLiteral("#podiumCard { border-radius: 8px; background: qlineargradient(x1:0, y1:0, "
                                       "x2:0, y2:1, stop:0 %1, stop:1 white); }")
                            .arg(QString::fromLatin1(look.colour)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(2, 6, 2, 6);
    column->setSpacing(3);
    auto* image = new QLabel(card);
    image->setObjectName(QStringLiteral("placeImage"));
    image->setProperty("image", QString::fromLatin1(look.image));
    image->setPixmap(ImageAssets::pixmap(QString::fromLatin1(look.image), QSize(24, 24)));
    column->addWidget(image, 0, Qt::AlignHCenter);
    const auto avatar = entry.find("avatar");
    // A missing avatar becomes an empty address, which the avatar widget shows as plain grey.
    column->addWidget(
        new StudyTrendAvatar(avatar != entry.end() ? QVStudyTrendWidgetState::textOf(*avatar) : QString(), card), 0,
        Qt::AlignHCenter);
    const auto username = entry.find("username");
    // Shortened because the card is only 70 wide; numberedRow() shows the name uncut.
    auto* name = studyTrendLabel(QVStudyTrendWidgetState::podiumName(
                                     username != entry.end() ? QVStudyTrendWidgetState::textOf(*username) : QString()),
                                 QStringLiteral("color: #333333; font-size: 14px;"), card);
    name->setObjectName(QStringLiteral("podiumName"));
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    const auto days = entry.find("study_days");
    auto* count =
        studyTrendLabel(countedFigure(card, days != entry.end() ? QVStudyTrendWidgetState::textOf(*days) : QString(),
                                      "%n天", "天", "a count on its own"),
                        QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"), card);
    count->setObjectName(QStringLiteral("podiumDays"));
    count->setAlignment(Qt::AlignCenter);
    column->addWidget(count);
    column->addStretch(1);
    // The slot is returned, not the card, so the layout and m_podium hold the slot, with the
    // coloured card as its child.
    return slot;
}

// place is the rank to print, counted from 1, not the index of the entry.
QWidget* QVStudyTrendWidget::numberedRow(const Json& entry, int place)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("trendRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setFixedHeight(kRowHeight);
    row->setStyleSheet(QStringLiteral("#trendRow { background: #F5F7FA; border-radius: 8px; }"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 0, 12, 0);
    line->setSpacing(10);
    line->addWidget(studyTrendLabel(QString::number(place), QStringLiteral("color: #999999; font-size: 16px;"), row));
    const auto username = entry.find("username");
    auto* name = studyTrendLabel(username != entry.end() ? QVStudyTrendWidgetState::textOf(*username) : QString(),
                                 QStringLiteral("color: #333333; font-size: 14px;"), row);
    name->setObjectName(QStringLiteral("rowName"));
    // The stretch gives the name all spare width and pushes the days to the right edge.
    line->addWidget(name, 1);
    const auto days = entry.find("study_days");
    // Shown as the bare figure, without the unit the podium adds.
    auto* count = studyTrendLabel(days != entry.end() ? QVStudyTrendWidgetState::textOf(*days) : QString(),
                                  QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"), row);
    count->setObjectName(QStringLiteral("rowDays"));
    line->addWidget(count);
    return row;
}
