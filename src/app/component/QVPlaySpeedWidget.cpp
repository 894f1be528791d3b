/*
 * Draws the current speed as a small framed text and, on a left click, opens a pop-over with a row
 * for each speed from the state object. Two values are kept: m_playSpeed is what the button shows,
 * and the state's selected speed decides which row is marked. setPlaySpeed() sets both, while a
 * tap on a row changes only the mark and calls the host, so the button keeps its old text until
 * the host calls setPlaySpeed().
 */
#include "QVPlaySpeedWidget.h"

#include "App.h"
#include "ImageAssets.h"
#include "QVPlaySpeedWidgetState.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSpeedButtonWidth = 24;
constexpr int kSpeedButtonHeight = 16;
const char* const kSpeedCheckName = "speedCheck";

// Used for both measuring and painting, so the width worked out in setPlaySpeed() fits the text
// that is drawn.
QFont speedButtonFont(const QFont& base)
{
    QFont font(base);
    font.setPixelSize(10);
    return font;
}

} // namespace

QVPlaySpeedWidget::QVPlaySpeedWidget(double playSpeed, std::function<void(double)> onChanged, QWidget* parent)
    : QWidget(parent), m_state(new QVPlaySpeedWidgetState(playSpeed, this)), m_onChanged(std::move(onChanged)),
      m_playSpeed(playSpeed)
{
    setCursor(Qt::PointingHandCursor);
    setPlaySpeed(playSpeed);
}

void QVPlaySpeedWidget::setPlaySpeed(double speed)
{
    m_playSpeed = speed;
    m_state->setSelectedSpeed(speed);
    // A speed with more digits (1.25x) widens the box rather than losing its end; a pixel each side
    // keeps the usual speeds in the small box in Latin fonts too.
    const int needed = QFontMetrics(speedButtonFont(font())).horizontalAdvance(text()) + 2;
    // The box never gets narrower than 24: a text 20 wide needs 22 and keeps 24, one 27 wide gives
    // 29.
    setFixedSize(qMax(kSpeedButtonWidth, needed), kSpeedButtonHeight);
    update();
}

QString QVPlaySpeedWidget::text() const
{
    return QVPlaySpeedWidgetState::speedText(m_playSpeed) + QLatin1Char('x');
}

void QVPlaySpeedWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
    painter.setBrush(Qt::NoBrush);
    // Moved in by half a pixel so the 1-pixel pen lies inside the widget: at 24 × 16 the frame
    // runs from 0.5 to 23.5 across.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.setFont(speedButtonFont(font()));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void QVPlaySpeedWidget::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the parent, and the release that opens the pop-over would then
    // not come here. Other buttons are passed on that way.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void QVPlaySpeedWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) open();
}

Route* QVPlaySpeedWidget::open()
{
    // The panel is built anew on each opening, so its mark follows the latest selected speed.
    m_panel = buildPanel();
    m_route = App::app().popOver(this, m_panel, this, QSize(kPanelWidth, kPanelHeight), QColor(Qt::transparent));
    return m_route;
}

QWidget* QVPlaySpeedWidget::buildPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("speedPanel"));
    panel->setFixedSize(kPanelWidth, kPanelHeight);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#speedPanel { background: white; border-radius: 8px; }"));
    auto* shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setColor(QColor(0, 0, 0, 40));
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(8);
    panel->setGraphicsEffect(shadow);
    auto* column = new QVBoxLayout(panel);
    // Zero margins and spacing let the four rows of 44 fill the panel's 176 exactly.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const QVPlaySpeedWidgetState::SpeedRow& speedRow : m_state->speedWidgets()) {
        auto* row = new QPushButton(panel);
        row->setObjectName(speedRow.text);
        row->setFixedHeight(kRowHeight);
        row->setFocusPolicy(Qt::NoFocus);
        row->setCursor(Qt::PointingHandCursor);
        row->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 0, 10, 0);
        auto* label = new QLabel(speedRow.text, row);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"));
        line->addWidget(label);
        line->addStretch(1);
        // Unmarked rows keep the same empty space, so the texts stand in one column.
        auto* check = new QLabel(row);
        check->setFixedSize(32, 32);
        check->setAlignment(Qt::AlignCenter);
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (speedRow.marked) {
            // Only the marked row's label gets this name, which is how checkOf() tells the rows
            // apart.
            check->setObjectName(QString::fromLatin1(kSpeedCheckName));
            check->setPixmap(
                ImageAssets::pixmap(QStringLiteral("assets/images/flag_color_selected.png"), QSize(20, 20)));
        }
        line->addWidget(check);
        const double speed = speedRow.speed;
        connect(row, &QPushButton::clicked, this, [this, speed] { choose(speed); });
        column->addWidget(row);
    }
    return panel;
}

// The callback may destroy this widget, so both the route and the function are held in locals and
// no member is read after the call. Without a callback the pop-over still closes.
void QVPlaySpeedWidget::choose(double speed)
{
    const QPointer<Route> route = m_route;
    m_state->setSelectedSpeed(speed);
    // The host may rebuild the picker meanwhile: the pop-over is closed through its own pointer.
    if (auto onChanged = m_onChanged) onChanged(speed);
    if (route) route->close();
}

QList<QPushButton*> QVPlaySpeedWidget::rows() const
{
    if (!m_panel || !m_route || !m_route->isOpen()) return {};
    // Direct children come in the order they were added, which is the order of the speeds.
    return m_panel->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}

QLabel* QVPlaySpeedWidget::checkOf(const QPushButton* row)
{
    return row ? row->findChild<QLabel*>(QString::fromLatin1(kSpeedCheckName)) : nullptr;
}
