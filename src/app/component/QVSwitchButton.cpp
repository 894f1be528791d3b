#include "QVSwitchButton.h"

#include "App.h"
#include "MirrorUtil.h"

#include <QPainter>

QVSwitchButton::QVSwitchButton(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

void QVSwitchButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setBrush(isChecked() ? App::appTinColor : QColor(0xE3, 0xE5, 0xE8));
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const double knob = track.height() - 4;
    // "On" puts the knob at the end of the reading: the right, or the left on a screen read from the right.
    const bool atEnd = isChecked() != MirrorUtil::rightToLeft(this);
    const double x = atEnd ? track.right() - 2 - knob : track.left() + 2;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}
