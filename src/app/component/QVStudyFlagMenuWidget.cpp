/*
 * Draws a column of five flag rows, each a button with an icon, a translated name and a tick
 * label, and keeps the choice in m_selected. The constructor builds the rows once; redraw() then
 * sets texts, icons, ticks and width from the current state, so choose() and setSelected() store
 * the value before calling it. Only choose() goes on to start a timer that reports to the caller.
 * The colour, name and icon lookups are static and need no menu.
 */
#include "QVStudyFlagMenuWidget.h"

#include "App.h"
#include "common/Timers.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Indexed by flag value, in step with kColors: entry 2 of each belongs to flag 2.
const char* const kNames[] = {"无色", "红色", "橙色", "绿色", "蓝色"};
const char* const kColors[] = {"#C8C8C8", "#DF5454", "#FF9B40", "#51C026", "#4875E7"};
} // namespace

QIcon QVStudyFlagMenuWidget::iconOf(int flag)
{
    QPixmap pixmap(28, 28);
    // A new pixmap's pixels are undefined, so it must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colorOf(flag)));
    painter.drawRect(6, 4, 3, 22);
    // Starts at x = 8, over the last column of the pole (6 to 8), so no seam shows between them.
    painter.drawRoundedRect(8, 4, 16, 11, 2, 2);
    return QIcon(pixmap);
}

QString QVStudyFlagMenuWidget::colorOf(int flag)
{
    // Flags 0 to 3 pick their own entry; 4 and anything out of range, such as -1 or 9, share the
    // last.
    return QString::fromLatin1(kColors[flag >= 0 && flag <= 3 ? flag : 4]);
}

QString QVStudyFlagMenuWidget::nameOf(int flag)
{
    return QString::fromUtf8(kNames[flag >= 0 && flag <= 4 ? flag : 4]);
}

QVStudyFlagMenuWidget::QVStudyFlagMenuWidget(int selected, std::function<void(int)> onSelect, Timers& timers,
                                             QWidget* parent)
    : QWidget(parent), m_selected(selected), m_onSelect(std::move(onSelect)), m_timers(timers)
{
    // Five rows of 44 plus margins of 5 above and below take 230 of the 231 px.
    setFixedSize(124, 231);
    // A QWidget subclass needs this attribute to paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QVStudyFlagMenuWidget { background: white; border-radius: 8px; }"));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0x68, 0x68, 0x68, 64));
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(4);
    setGraphicsEffect(shadow);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 5, 0, 5);
    column->setSpacing(0);
    for (int value = 0; value <= 4; ++value) {
        auto* row = new QPushButton(this);
        row->setFixedHeight(44);
        row->setFocusPolicy(Qt::NoFocus);
        connect(row, &QPushButton::clicked, this, [this, value] { choose(value); });
        // The tick keeps its own 32 px at the right end, so a long translated name cannot push it out.
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 12, 0);
        rowLayout->addStretch();
        auto* tick = new QLabel(QStringLiteral("✓"), row);
        tick->setFixedSize(32, 32);
        tick->setAlignment(Qt::AlignCenter);
        tick->setAttribute(Qt::WA_TransparentForMouseEvents);
        tick->setStyleSheet(
            QStringLiteral("color: #4875E7; font-size: 16px; font-weight: 600; background: transparent;"));
        rowLayout->addWidget(tick);
        column->addWidget(row);
        m_rows.append(row);
        m_ticks.append(tick);
    }
    redraw();
}

// Taps on 1 and then 3 within 300 ms give two reports, both of 3.
void QVStudyFlagMenuWidget::choose(int value)
{
    m_selected = value;
    redraw();
    // Each tap has its own delay, and each reports the value selected when it fires.
    m_timers.singleShot(kSelectDelayMs, this, [this] {
        if (m_onSelect) m_onSelect(m_selected);
    });
}

void QVStudyFlagMenuWidget::setSelected(int value)
{
    // A value outside 0 to 4 matches no row and leaves all ticks hidden.
    m_selected = value;
    redraw();
}

bool QVStudyFlagMenuWidget::isTicked(int value) const
{
    // isHidden() looks at the tick's own state; isVisible() would be false until the menu itself
    // is on screen.
    return value >= 0 && value < m_ticks.size() && !m_ticks[value]->isHidden();
}

void QVStudyFlagMenuWidget::redraw()
{
    // 124 px holds the Chinese names; a longer translated name widens the panel up to the pop-over's
    // 168 px rather than hiding the tick or the name.
    QFont font = this->font();
    font.setPixelSize(16);
    font.setWeight(QFont::Medium);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int value = 0; value <= 4; ++value)
        widest =
            qMax(widest, metrics.horizontalAdvance(QStringLiteral(" ") + App::changeLangeString(this, nameOf(value))));
    // Left padding, icon, and the right padding of 44 that clears the tick: its 32 px and the 12
    // px margin.
    constexpr int kIconAndPadding = 12 + 16 + 44;
    // A widest text of 40 px needs 116 and stays at 124, 70 gives 146, and 100 would need 176 but
    // stops at 164.
    setFixedSize(qBound(124, widest + kIconAndPadding + 4, 164), 231);
    for (int value = 0; value < m_rows.size(); ++value) {
        QPushButton* row = m_rows[value];
        row->setIcon(iconOf(value));
        row->setText(QStringLiteral(" ") + App::changeLangeString(this, nameOf(value)));
        m_ticks[value]->setVisible(value == m_selected);
        row->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 0 44px 0 12px; border: none; "
                                          "color: #333333; font-size: 16px; font-weight: 500; }"
                                          "QPushButton:hover { background: #F3F6FB; }"));
        row->setProperty("flagColor", colorOf(value));
    }
}
