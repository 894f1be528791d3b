/*
 * Paints one fixed-height deck row by hand, with a single real child widget on top, the publish
 * link. The constructor reads the deck's look settings and then decides on the link, while a later
 * model change only swaps the figures and repaints. Positions are worked out as read from the left
 * and passed through MirrorUtil::place, in the painting as well as for the link, so the two stay
 * in step when the reading direction turns. A network cover comes in later through a callback that
 * stores the picture and asks for a repaint.
 */
#include "QVHomeDeckCellWidget.h"

#include "App.h"
#include "HomeCoverPicture.h"
#include "HomeDeckSettings.h"
#include "QVHomeDecksPushWidget.h"
#include "ShownText.h"
#include "common/UserInfoSingleton.h"
#include "component/MirrorUtil.h"
#include "component/ShownDeckName.h"
#include "service/DeckEntries.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextLayout>

namespace {

constexpr int kDeckCellPad = 12;
constexpr int kCover = 76;
// Text starts at 12 + 76 + 10 = 98. The cover with a pad above and below it takes 12 + 76 + 12 =
// 100, which is exactly kHeight, so these values change together.
constexpr int kTextLeft = kDeckCellPad + kCover + 10;

} // namespace

QVHomeDeckCellWidget::QVHomeDeckCellWidget(DecksModel deckModel, bool figures, QWidget* parent)
    : QWidget(parent), m_model(std::move(deckModel)), m_figures(figures)
{
    setFixedHeight(kHeight);
    // The rounded white card leaves the corner pixels unpainted, so Qt has to go on filling the
    // background beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    getSetMap();
    refreshPublishLink();
}

// Can be called any number of times: an existing link is kept, a missing one is made, and one that
// is no longer offered is removed.
void QVHomeDeckCellWidget::refreshPublishLink()
{
    const QString id = QString::number(DeckEntries::idOf(m_model.deckMap));
    std::optional<QStringList>& mine = App::selfCreatList();
    // `mine` refers to the shared list, so an unset list becomes an empty one for other users of
    // it too. Without this, the contains() call below would read an empty optional.
    if (!mine) mine = QStringList();
    const bool offered = UserInfoSingleton::getInstance().isResourceCreator == 1 && mine->contains(id);
    if (!offered) {
        delete m_publish;
        // The painting and placing code test this pointer to see whether there is a link, so it
        // must not outlive the button. The repaint then gives the name its full width back.
        m_publish = nullptr;
        update();
        return;
    }
    if (m_publish) return;
    m_publish = new QPushButton(t(this, "发布"), this);
    m_publish->setObjectName(QStringLiteral("publishLink"));
    m_publish->setFlat(true);
    m_publish->setCursor(Qt::PointingHandCursor);
    m_publish->setStyleSheet(
        QStringLiteral("QPushButton { color: #FFCD4D; text-decoration: underline; border: none; font-size: 12px; }"));
    // The model is read at the click and not captured here, so the page opens with whatever
    // setDeckModel stored last.
    connect(m_publish, &QPushButton::clicked, this,
            [this] { App::app().routerPush(this, new QVHomeDecksPushWidget(m_model)); });
    placePublishLink();
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    m_publish->show();
    update();
}

// Cover, colour and link stay as they were; they change only through getSetMap and
// refreshPublishLink.
void QVHomeDeckCellWidget::setDeckModel(DecksModel deckModel, bool figures)
{
    m_model = std::move(deckModel);
    m_figures = figures;
    update();
}

void QVHomeDeckCellWidget::getSetMap()
{
    m_cover.clear();
    m_colorIndex = 0;
    if (!App::selfCreatList()) App::selfCreatList() = QStringList();
    const HomeDeckSettings::Look look = HomeDeckSettings::hooks().read(DeckEntries::idOf(m_model.deckMap));
    m_cover = look.cover;
    m_colorIndex = look.colorIndex;
    // Each row build comes through here, so a fetch starts only when the address differs from the
    // one asked for last. The same address is not asked for again, even after a failed load.
    if (HomeDeckSettings::coverKind(m_cover) == HomeDeckSettings::CoverKind::Network && m_networkUrl != m_cover) {
        m_networkUrl = m_cover;
        m_networkDone = false;
        HomeCoverPicture::fetch(this, m_cover, [this, url = m_cover](const QImage& image) {
            // Drops a late answer: if the cover changes from A to B while A is loading, A's
            // picture finds B in m_networkUrl and is ignored.
            if (url != m_networkUrl) return;
            m_networkImage = image;
            m_networkDone = true;
            update();
        });
    }
    update();
}

bool QVHomeDeckCellWidget::showsColorDot() const
{
    return HomeDeckSettings::colorLabel(m_colorIndex).has_value();
}

double QVHomeDeckCellWidget::progress() const
{
    if (!m_figures) return 0.0;
    // The test for a total above zero avoids a division by zero in an empty deck. With 30 of 120
    // cards learned the result is 0.25.
    return m_model.totalCount > 0 ? double(m_model.totalLearned) / double(m_model.totalCount) : 0.0;
}

namespace {

// A figure not read yet is a dash, never a zero the user could take for the truth.
QString figure(bool known, qint64 value)
{
    return known ? QString::number(value) : QStringLiteral("–");
}

} // namespace

QString QVHomeDeckCellWidget::countsText() const
{
    // All four values go into one arg() call, which replaces the markers in a single pass, so a
    // percent sign inside a translated word is not taken for a marker. With 5 new cards and 12 to
    // review, the untranslated text reads "今日新卡：5 待复习：12".
    return t(this, "%1：%2 %3：%4")
        .arg(t(this, "今日新卡"), figure(m_figures, m_model.todayNwCount), t(this, "待复习"),
             figure(m_figures, m_model.todayRevCout));
}

QString QVHomeDeckCellWidget::progressText() const
{
    return t(this, "%1：%2/%3")
        .arg(t(this, "学习进度"), figure(m_figures, m_model.totalLearned), figure(m_figures, m_model.totalCount));
}

void QVHomeDeckCellWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePublishLink();
}

void QVHomeDeckCellWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A change of direction does not have to change the size, so resizeEvent cannot be relied on
    // to move the link to the other side.
    if (event->type() == QEvent::LayoutDirectionChange) placePublishLink();
}

void QVHomeDeckCellWidget::placePublishLink()
{
    if (!m_publish) return;
    // The position is counted back from the right edge, so the button needs its final width first.
    // In a row 360 wide, a link 40 wide starts at 360 - 12 - 40 = 308 before any turning over.
    m_publish->adjustSize();
    const QRect logical(width() - kDeckCellPad - m_publish->width(), kDeckCellPad - 4, m_publish->width(),
                        m_publish->height());
    m_publish->setGeometry(MirrorUtil::place(MirrorUtil::rightToLeft(this), rect(), logical));
}

void QVHomeDeckCellWidget::paintCover(QPainter& painter, const QRectF& box)
{
    using HomeDeckSettings::CoverKind;
    if (HomeDeckSettings::coverKind(m_cover) == CoverKind::Network) {
        // Grey until the picture arrives, and for good when it cannot be loaded.
        HomeCoverPicture::paintFilled(painter, box, m_networkImage, 6);
        return;
    }
    const QPixmap picture = HomeCoverPicture::packaged(m_cover, box.size().toSize());
    HomeCoverPicture::paintFilled(painter, box, picture.toImage(), 6);
}

void QVHomeDeckCellWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()), 8, 8);

    // Laid out from the left; a language read from the right gets every part turned over, and the
    // painter already starts its texts from the right.
    const bool mirrored = MirrorUtil::rightToLeft(this);
    const QRectF box(rect());
    const auto at = [&](const QRectF& logical) { return MirrorUtil::place(mirrored, box, logical); };

    paintCover(p, at(QRectF(kDeckCellPad, kDeckCellPad, kCover, kCover)));

    const int right = width() - kDeckCellPad;
    qreal x = kTextLeft;
    // Line 1: the colour dot and the name (two lines at most).
    if (const auto label = HomeDeckSettings::colorLabel(m_colorIndex)) {
        p.setBrush(label->first);
        p.setPen(QPen(label->second, 1));
        p.drawRoundedRect(at(QRectF(x + 3, kDeckCellPad + 7, 6, 6)), 3, 3);
        // The dot takes 12 px from the name's line, so the name starts at 110 instead of 98.
        x += 12;
    }
    QFont nameFont = font();
    nameFont.setPixelSize(16);
    nameFont.setWeight(QFont::Medium);
    p.setFont(nameFont);
    p.setPen(QColor(0x333333));
    // The link lies over the painted row and would cover a long name, so the name ends 4 px before
    // it. At width 360 with a link 40 wide, that is 348 - 40 - 4 = 304.
    const int nameRight = m_publish ? right - m_publish->width() - 4 : right;
    const QString name = shownDeckName(DeckEntries::nameOf(m_model.deckMap));
    const QFontMetrics nameMetrics(nameFont);
    // The width must be measured with the same font that paints the name, or the ellipsis would
    // fall in the wrong place.
    const QString shown = nameMetrics.elidedText(name, Qt::ElideRight, int(nameRight - x));
    p.drawText(at(QRectF(x, kDeckCellPad, nameRight - x, 22)), Qt::AlignLeft | Qt::AlignVCenter, shown);

    // Line 2: today's counts.
    QFont small = font();
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(QColor(0x666666));
    p.drawText(at(QRectF(kTextLeft, kDeckCellPad + 26, right - kTextLeft, 16)), Qt::AlignLeft | Qt::AlignVCenter,
               countsText());

    // Line 3: progress, filled from the side the reading starts on.
    const QRectF track(kTextLeft, kDeckCellPad + 48, right - kTextLeft, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEEEEEE));
    p.drawRoundedRect(at(track), 4, 4);
    if (progress() > 0) {
        p.setBrush(QColor(0x9DFF4A));
        // The fill is at least 8 wide, so its 4 px corners keep their shape. On a track of 250, a
        // progress of 0.25 fills 62.5, while 0.01 would give 2.5 and is drawn as 8.
        p.drawRoundedRect(at(QRectF(track.left(), track.top(), qMax(8.0, track.width() * progress()), 8)), 4, 4);
    }

    // Line 4: progress text and the start pill.
    const QRectF pill = at(QRectF(right - 64, kDeckCellPad + 60, 64, 24));
    p.setPen(QColor(0xC9D2EA));
    p.drawText(at(QRectF(kTextLeft, kDeckCellPad + 60, right - 64 - kTextLeft - 4, 24)),
               Qt::AlignLeft | Qt::AlignVCenter, progressText());
    QLinearGradient green(pill.topLeft(), pill.topRight());
    green.setColorAt(0, QColor(0xCAFF6C));
    green.setColorAt(1, QColor(0x9DFF4A));
    p.setBrush(green);
    p.setPen(QPen(QColor(0x333333), 1));
    // The half-pixel inset keeps the 1 px outline inside the pill's rectangle.
    p.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.setPen(QColor(0x333333));
    p.drawText(pill, Qt::AlignCenter, t(this, "开始学习"));
}
