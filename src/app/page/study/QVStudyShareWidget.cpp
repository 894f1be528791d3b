/*
 * Shows a card as a themed picture and exports it as an image file to share. The constructor
 * builds an export button, the boundary area holding the card, and a row of theme thumbnails. A
 * thumbnail click sets the theme in the state object, whose themeChanged signal leads to
 * applyTheme, which recolours card, backdrop and thumbnail borders. Export points
 * RepaintBoundaryUtils at the boundary, lets the state object make the file and passes it to
 * ShareFiles, with a toast if either step fails.
 */
#include "QVStudyShareWidget.h"

#include "QVStudyShareWidgetState.h"
#include "ShareBodyText.h"

#include "App.h"
#include "QrCode.h"
#include "ShareFiles.h"
#include "common/TimeUtil.h"
#include "component/ImageAssets.h"
#include "component/RepaintBoundaryUtils.h"
#include "service/ServiceSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The card itself: the theme's gradient in a rounded box that clips what it holds.
class ShareCardFace : public QWidget
{
public:
    explicit ShareCardFace(QWidget* parent) : QWidget(parent) {}

    void setTheme(const QVStudyShareWidgetState::Theme& theme)
    {
        // The theme is copied, and update() only schedules the repaint, so the new gradient
        // appears once control returns to the event loop.
        m_theme = theme;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        // The gradient runs along a diagonal: top left to bottom right, or top right to bottom
        // left when fromTopLeft is false.
        QLinearGradient gradient(m_theme.fromTopLeft ? box.topLeft() : box.topRight(),
                                 m_theme.fromTopLeft ? box.bottomRight() : box.bottomLeft());
        const qsizetype stops = m_theme.gradient.size();
        // Colours are spread evenly from 0 to 1: three land at 0, 0.5 and 1. A single colour goes
        // to 0, which avoids dividing zero by zero.
        for (qsizetype i = 0; i < stops; ++i)
            gradient.setColorAt(stops == 1 ? 0.0 : double(i) / double(stops - 1), m_theme.gradient[i]);
        QPainterPath path;
        path.addRoundedRect(box, 16, 16);
        painter.fillPath(path, gradient);
    }

    // Painting rounds only the background. The mask also cuts child widgets at the corners and
    // depends on the size, so it is rebuilt on each resize with the same radius of 16 as in
    // paintEvent.
    void resizeEvent(QResizeEvent*) override
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 16, 16);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }

private:
    // Starts with the first theme, so a paint before setTheme has colours; the themes list must
    // therefore not be empty.
    QVStudyShareWidgetState::Theme m_theme = QVStudyShareWidgetState::themes().first();
};

// The four small outlined marks beside the product logo.
class ShareCardMarks : public QWidget
{
public:
    // Three marks 6 wide, one 89 wide and three gaps of 4 make a width of 119.
    explicit ShareCardMarks(QWidget* parent) : QWidget(parent) { setFixedSize(6 * 3 + 89 + 4 * 3, 6); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        // The half-pixel offsets put a pen 1 wide on whole pixels: a box from 0.5 to 5.5 has its
        // outline covering 0 to 6. The next starts at 10, after the gap of 4, and the last ends at
        // 119. Changing a box means changing the fixed size above as well.
        const QRectF boxes[] = {QRectF(0.5, 0.5, 5, 5), QRectF(10.5, 0.5, 5, 5), QRectF(20.5, 0.5, 5, 5),
                                QRectF(30.5, 0.5, 88, 5)};
        for (int i = 0; i < 4; ++i) {
            // Only the second mark is filled.
            painter.setBrush(i == 1 ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            painter.drawRoundedRect(boxes[i], 3, 3);
        }
    }
};

// A dotted line across: dashes 4 long, 4 apart.
class ShareDottedLine : public QWidget
{
public:
    explicit ShareDottedLine(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // A step of 8 is one dash and one gap. At a width of 18 the dashes start at 0, 8 and 16,
        // and the last is cut off at the edge.
        for (int x = 0; x < width(); x += 8)
            painter.fillRect(QRect(x, 0, 4, 1), Qt::black);
    }
};

// A default QSize is invalid, which selects the pixmap call without a size.
QLabel* shareImage(const QString& path, QWidget* parent, const QSize& size = QSize())
{
    auto* label = new QLabel(parent);
    label->setPixmap(size.isValid() ? ImageAssets::pixmap(path, size) : ImageAssets::pixmap(path));
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    return label;
}

// Plain text format keeps Qt from reading card text such as "<b>" as markup. The background rule
// is appended to the style, so the style passed in must end with a semicolon.
QLabel* shareText(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style + QStringLiteral(" background: transparent;"));
    return label;
}

// Draws at device resolution and then tags the pixmap with the ratio: at 3 the image is 168 pixels
// wide but still takes 56 in the layout. Rounding up keeps a fractional ratio from falling short,
// so 1.1 gives 62 rather than 61.
QPixmap shareQrPixmap(const QrCode::Matrix& matrix, qreal ratio)
{
    const int side = int(std::ceil(56 * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QrCode::paint(painter, QRectF(0, 0, side, side), matrix, 10 * ratio);
    // Painting has to end before the image is converted.
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QVStudyShareWidget::QVStudyShareWidget(const QString& sfld, const QString& flds, const QString& deckName,
                                       QWidget* parent)
    : QWidget(parent), m_state(new QVStudyShareWidgetState(sfld, flds, deckName, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Top bar: room at the left, "导出" at the right.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(16, 10, 16, 10);
    top->addSpacing(62);
    top->addStretch(1);
    m_export = new QPushButton(App::changeLangeString(this, QStringLiteral("导出")), this);
    m_export->setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/export_icon.png"), QSize(12, 12))));
    m_export->setIconSize(QSize(12, 12));
    m_export->setFixedSize(62, 24);
    m_export->setCursor(Qt::PointingHandCursor);
    m_export->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid #333333; border-radius: 12px; font-size: 14px; color: black; padding: 0;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C, stop:1 #9DFF4A); }"));
    connect(m_export, &QPushButton::clicked, this, &QVStudyShareWidget::exportImage);
    top->addWidget(m_export);
    column->addLayout(top);

    // The exported area: the theme's backdrop around the card.
    m_boundary = new QWidget(this);
    // The name lets applyTheme address this widget alone by its id; a bare background rule would
    // spread to the widgets inside it.
    m_boundary->setObjectName(QStringLiteral("shareBoundary"));
    m_boundary->setAttribute(Qt::WA_StyledBackground);
    auto* around = new QVBoxLayout(m_boundary);
    around->setContentsMargins(30, 60, 30, 60);
    auto* face = new ShareCardFace(m_boundary);
    // applyTheme casts m_card back to ShareCardFace, so it must keep pointing at one.
    m_card = face;
    around->addWidget(face);
    auto* card = new QVBoxLayout(face);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(0);

    auto* logoRow = new QHBoxLayout;
    logoRow->setContentsMargins(24, 12, 24, 6);
    logoRow->setSpacing(12);
    logoRow->addWidget(shareImage(QStringLiteral("assets/images/morvane.png"), face));
    logoRow->addWidget(new ShareCardMarks(face), 0, Qt::AlignVCenter);
    logoRow->addStretch(1);
    card->addLayout(logoRow);

    auto* pictureRow = new QHBoxLayout;
    pictureRow->setContentsMargins(24, 0, 24, 0);
    pictureRow->addWidget(shareImage(QStringLiteral("assets/images/morvane_share.png"), face, QSize(75, 50)));
    pictureRow->addStretch(1);
    pictureRow->addWidget(shareImage(QStringLiteral("assets/images/morvane_title.png"), face), 0, Qt::AlignBottom);
    card->addLayout(pictureRow);

    // The date is read from the app's clock once, at construction, and doesn't change while the
    // widget is open.
    m_date = shareText(QVStudyShareWidgetState::dateText(App::app().clock().nowMilliseconds()),
                       QStringLiteral("font-size: 12px; font-weight: 400; color: #333333;"), face);
    m_date->setContentsMargins(24, 0, 24, 0);
    card->addWidget(m_date);

    auto* title = shareText(sfld, QStringLiteral("font-size: 16px; font-weight: 500; color: #333333;"), face);
    title->setWordWrap(true);
    title->setContentsMargins(24, 6, 24, 6);
    card->addWidget(title);

    auto* bodyBox = new QHBoxLayout;
    bodyBox->setContentsMargins(24, 6, 24, 6);
    m_body = new ShareBodyText(m_state->contentString(), face);
    bodyBox->addWidget(m_body);
    // The body is the one row with a stretch factor, so it takes the height that the other rows
    // leave over.
    card->addLayout(bodyBox, 1);

    auto* deckRow = new QHBoxLayout;
    deckRow->setContentsMargins(24, 6, 24, 6);
    deckRow->addWidget(shareText(deckName, QStringLiteral("font-size: 12px; font-weight: 400; color: #333333;"), face));
    deckRow->addStretch(1);
    deckRow->addWidget(shareImage(QStringLiteral("assets/images/card_sahre_arrow.png"), face));
    card->addLayout(deckRow);

    auto* lineBox = new QHBoxLayout;
    lineBox->setContentsMargins(24, 2, 24, 2);
    lineBox->addWidget(new ShareDottedLine(face));
    card->addLayout(lineBox);

    auto* footer = new QWidget(face);
    // 56 for the QR code plus the row's margins, 1 above and 12 below, gives 69. The height is
    // fixed, so the footer stays the same when there is no code.
    footer->setFixedHeight(56 + 1 + 12);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(24, 1, 12, 12);
    footerRow->setSpacing(8);
    footerRow->addWidget(shareImage(QStringLiteral("assets/images/luanch_logo.png"), footer, QSize(36, 36)));
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addStretch(1);
    names->addWidget(shareText(QStringLiteral("Morvane"),
                               QStringLiteral("font-size: 12px; font-weight: 800; color: #333333;"), footer));
    names->addWidget(shareText(App::changeLangeString(this, QStringLiteral("扫描二维码")),
                               QStringLiteral("font-size: 10px; color: #AAAAAA;"), footer));
    names->addStretch(1);
    footerRow->addLayout(names);
    footerRow->addStretch(1);
    const ServiceSettings settings = ServiceSettings::load(App::app().sp());
    // The code is left out when there is no text for the service address or when the text can't be
    // encoded; the rest of the card is built either way.
    if (const auto text = QVStudyShareWidgetState::qrText(settings.serviceBaseUrl)) {
        if (const auto matrix = QrCode::encode(*text)) {
            m_qr = new QLabel(footer);
            m_qr->setFixedSize(56, 56);
            m_qr->setStyleSheet(QStringLiteral("background: transparent;"));
            // A ratio of at least 3 gives the code 168 pixels a side even on a screen with ratio
            // 1, which leaves detail for a larger export.
            m_qr->setPixmap(shareQrPixmap(*matrix, qMax<qreal>(devicePixelRatioF(), 3)));
            footerRow->addWidget(m_qr);
        }
    }
    card->addWidget(footer);
    column->addWidget(m_boundary, 1);

    // The themes to choose from.
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("shareThemeBar"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setStyleSheet(QStringLiteral("#shareThemeBar { background: white; }"));
    bottom->setFixedHeight(104);
    auto* thumbs = new QHBoxLayout(bottom);
    thumbs->setContentsMargins(12, 0, 12, 0);
    thumbs->setSpacing(0);
    const auto& themes = QVStudyShareWidgetState::themes();
    for (qsizetype i = 0; i < themes.size(); ++i) {
        auto* thumb = new QPushButton(bottom);
        // The extra 4 makes room for the border of 2 on each side that applyTheme draws around the
        // 56 icon.
        thumb->setFixedSize(56 + 4, 56 + 4);
        thumb->setIcon(QIcon(ImageAssets::pixmap(QString::fromLatin1(themes[i].thumbnail), QSize(56, 56))));
        thumb->setIconSize(QSize(56, 56));
        thumb->setCursor(Qt::PointingHandCursor);
        // The index is captured by value, as the loop variable is gone by the time of a click.
        // Thumbnails are appended in theme order, so the same index serves both lists.
        connect(thumb, &QPushButton::clicked, m_state, [this, i] { m_state->setTheme(int(i)); });
        thumbs->addSpacing(14);
        thumbs->addWidget(thumb);
        thumbs->addSpacing(14);
        m_thumbnails.append(thumb);
    }
    thumbs->addStretch(1);
    column->addWidget(bottom);

    connect(m_state, &QVStudyShareWidgetState::themeChanged, this, &QVStudyShareWidget::applyTheme);
    // Connecting brings no signal for the theme already set, so it is applied once by hand, after
    // the card, boundary and thumbnails it touches exist.
    applyTheme(m_state->theme());
    RepaintBoundaryUtils::boundaryKey = m_boundary;
}

// The number indexes the themes list directly and must lie within it.
void QVStudyShareWidget::applyTheme(int theme)
{
    const auto& themes = QVStudyShareWidgetState::themes();
    static_cast<ShareCardFace*>(m_card)->setTheme(themes[theme]);
    m_boundary->setStyleSheet(QStringLiteral("#shareBoundary { background: %1; }").arg(themes[theme].backdrop.name()));
    // Unselected thumbnails keep a transparent border of the same width, so choosing one doesn't
    // shift its icon.
    for (qsizetype i = 0; i < m_thumbnails.size(); ++i)
        m_thumbnails[i]->setStyleSheet(i == theme ? QStringLiteral("QPushButton { border: 2px solid #76E00E;"
                                                                   " border-radius: 6px; background: transparent; }")
                                                  : QStringLiteral("QPushButton { border: 2px solid transparent;"
                                                                   " border-radius: 6px; background: transparent; }"));
}

void QVStudyShareWidget::exportImage()
{
    // boundaryKey is shared by the whole program, so it is set again here in case another widget
    // has claimed it since construction.
    RepaintBoundaryUtils::boundaryKey = m_boundary;
    const auto file = m_state->exportImage();
    // Without a file nothing is shared; the error is shown and the widget stays open for another
    // try.
    if (!file) {
        App::app().toast(file.error().message);
        return;
    }
    if (auto shared = ShareFiles::share({*file}, this); !shared) App::app().toast(shared.error().message);
}
