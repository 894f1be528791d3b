/*
 * Lays out a fixed-size dialog whose white card is painted by the dialog itself, with a picture
 * and a status line on it and a close button beneath. Text comes in through onStatus(), and the
 * button closes the surrounding route. The layout and paintEvent() share the card's size
 * constants, which keeps the painted shape and the contents aligned.
 */
#include "QVDecksExportingWidget.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "component/Route.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kExportCardWidth = 246;
constexpr int kExportCardHeight = 160;
constexpr int kCloseRowHeight = 44;

} // namespace

QVDecksExportingWidget::QVDecksExportingWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("decksExporting"));
    setAttribute(Qt::WA_TranslucentBackground);
    // 160 for the card and 44 for the close button make a height of 204.
    setFixedSize(kExportCardWidth, kExportCardHeight + kCloseRowHeight);

    auto* picture = new QLabel(this);
    picture->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/import_out_apkg.png"), QSize(64, 64)));
    picture->setAlignment(Qt::AlignCenter);
    m_status = new QLabel(App::changeLangeString(this, QStringLiteral("导出中～")), this);
    m_status->setObjectName(QStringLiteral("exportStatus"));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setStyleSheet(QStringLiteral("color: black; font-size: 16px;"));

    // This widget only places the contents; paintEvent() draws the white behind it. The two match
    // because the outer column has no margins and puts the card in the top left corner.
    auto* card = new QWidget(this);
    card->setFixedSize(kExportCardWidth, kExportCardHeight);
    auto* inside = new QVBoxLayout(card);
    inside->setContentsMargins(12, 20, 12, 20);
    inside->addStretch(1);
    inside->addWidget(picture);
    inside->addSpacing(16);
    inside->addWidget(m_status);
    inside->addStretch(1);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("exportClose"));
    m_close->setFlat(true);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/close_dialog.png"), QSize(32, 32))));
    m_close->setIconSize(QSize(32, 32));
    m_close->setFixedSize(kCloseRowHeight, kCloseRowHeight);
    m_close->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_close, &QPushButton::clicked, this, [this] {
        if (Route* route = Route::of(this)) route->close();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(card);
    column->addWidget(m_close, 0, Qt::AlignHCenter);
}

void QVDecksExportingWidget::onStatus(const QString& text)
{
    const Route* route = Route::of(this);
    // Text that arrives after the route has closed is dropped. Without a route the label is still
    // set.
    if (route && !route->isOpen()) return;
    m_status->setText(text);
}

QString QVDecksExportingWidget::statusText() const
{
    return m_status->text();
}

void QVDecksExportingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The strip below the card is left unpainted, so the close button has no white behind it.
    painter.drawRoundedRect(QRectF(0, 0, kExportCardWidth, kExportCardHeight), 12, 12);
}
