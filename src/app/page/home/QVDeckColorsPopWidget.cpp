/*
 * Draws a rounded filter button and opens the colour menu under it. The label's width decides the
 * button's size once, in the constructor, while the mark is looked up from AppState at each paint.
 * A left click leads through openMenu() to a pop-over, and the callback given to the menu there
 * links a choice back to the event bus and the route.
 */
#include "QVDeckColorsPopWidget.h"

#include "App.h"
#include "HomeDeckSettings.h"
#include "QVDeckColorMenuWidget.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "component/ImageAssets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

constexpr int kEndRoom = 7;

QString labelText(const QObject* context)
{
    return App::changeLangeString(context, QStringLiteral("颜色标签"));
}

} // namespace

QVDeckColorsPopWidget::QVDeckColorsPopWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("colorFilter"));
    // A longer label ("Couleur") widens the box, so that its arrow stays clear of the rounded end.
    setFixedSize(std::max(74, contentWidth() + 2 * kEndRoom), 24);
    setCursor(Qt::PointingHandCursor);
}

QFont QVDeckColorsPopWidget::labelFont() const
{
    QFont f = font();
    f.setPixelSize(12);
    return f;
}

int QVDeckColorsPopWidget::contentWidth() const
{
    // Mark 8, gap 3, label, gap 2, arrow 8. A label 40 pixels wide gives 61, and with kEndRoom on
    // both sides 75, just over the minimum of 74. paintEvent() steps through the same numbers, so
    // change both together.
    return 8 + 3 + QFontMetrics(labelFont()).horizontalAdvance(labelText(this)) + 2 + 8;
}

int QVDeckColorsPopWidget::shownFilter() const
{
    return AppState::instance().homeDeckColorFilter;
}

void QVDeckColorsPopWidget::openMenu()
{
    // The menu's callback needs the route, but the route exists only once popOver() has been given
    // the menu. The shared slot is captured empty and filled afterwards; the QPointer in it turns
    // null if the route is destroyed first.
    auto route = std::make_shared<QPointer<Route>>();
    auto* menu = new QVDeckColorMenuWidget([route] {
        EventBusUtils::getInstance().fire(EventFn(QStringLiteral("refreshDecks")));
        if (*route) (*route)->close();
    });
    *route = App::app().popOver(this, menu, this, QSize(kMenuWidth, kMenuHeight), Qt::white, {},
                                PopoverRoute::Placement::Below);
}

void QVDeckColorsPopWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the button cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) openMenu();
}

void QVDeckColorsPopWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x333333), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    const QFont f = labelFont();
    const QString text = labelText(this);
    const int textWidth = QFontMetrics(f).horizontalAdvance(text);
    qreal x = (width() - contentWidth()) / 2.0;
    if (const auto label = HomeDeckSettings::colorLabel(shownFilter())) {
        p.setPen(Qt::NoPen);
        p.setBrush(label->first);
        // The 6-pixel dot is centred in the 8-pixel slot that the picture fills in the other
        // branch.
        p.drawRoundedRect(QRectF(x + 1, height() / 2.0 - 3, 6, 6), 3, 3);
    } else {
        p.drawPixmap(QRectF(x, height() / 2.0 - 4, 8, 8).toRect(),
                     ImageAssets::pixmap(QStringLiteral("assets/images/home_color_target_no.png"), QSize(8, 8)));
    }
    x += 11;
    p.setFont(f);
    p.setPen(QColor(0x333333));
    p.drawText(QRectF(x, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, text);
    x += textWidth + 2;
    p.drawPixmap(QRectF(x, height() / 2.0 - 4, 8, 8).toRect(),
                 ImageAssets::pixmap(QStringLiteral("assets/images/deck_menu_arrordown.png"), QSize(8, 8)));
}
