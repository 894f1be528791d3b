/*
 * Fills a vertical menu with eight fixed-size buttons and keeps the picked one in
 * AppState::homeDeckColorFilter. A click goes to choose(), which stores the index, schedules a
 * repaint of the entries and then runs the owner's callback. The buttons hold only their index and
 * read the current filter at each paint, so the check mark needs no state of its own.
 */
#include "QVDeckColorMenuWidget.h"

#include "HomeDeckSettings.h"
#include "common/AppState.h"
#include "component/ImageAssets.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class ColorEntry : public QAbstractButton
{
public:
    ColorEntry(int index, QWidget* parent) : QAbstractButton(parent), m_index(index)
    {
        setFixedSize(QVDeckColorMenuWidget::kEntryWidth, QVDeckColorMenuWidget::kEntryHeight);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Entry 0 draws a picture instead of a swatch and returns early, so it never carries the
        // check mark, even while filter 0 is in force.
        if (m_index == 0) {
            const QPixmap all =
                ImageAssets::pixmap(QStringLiteral("assets/images/home_title_color.png"), QSize(40, 16));
            p.drawPixmap(QRect((width() - all.width() / int(all.devicePixelRatio())) / 2, 5,
                               int(all.width() / all.devicePixelRatio()), int(all.height() / all.devicePixelRatio())),
                         all);
            return;
        }
        const auto label = HomeDeckSettings::colorLabel(m_index);
        // Centred in the 66 by 26 entry: the 16-pixel square starts at x 25 and y 5.
        const QRectF swatch((width() - 16) / 2.0, (height() - 16) / 2.0, 16, 16);
        p.setBrush(label->first);
        p.setPen(QPen(label->second, 1));
        // The half-pixel inset keeps the 1-pixel outline inside the 16-pixel square.
        p.drawRoundedRect(swatch.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        if (AppState::instance().homeDeckColorFilter == m_index)
            p.drawPixmap(swatch.adjusted(3, 3, -3, -3).toRect(),
                         ImageAssets::pixmap(QStringLiteral("assets/images/home_tag_selected.png"), QSize(10, 10)));
    }

private:
    int m_index;
};

} // namespace

QVDeckColorMenuWidget::QVDeckColorMenuWidget(std::function<void()> onChanged, QWidget* parent)
    : QWidget(parent), m_onChanged(std::move(onChanged))
{
    setObjectName(QStringLiteral("colorMenu"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#colorMenu { background: white; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    for (int i = 0; i <= 7; ++i) {
        auto* entry = new ColorEntry(i, this);
        entry->setObjectName(QStringLiteral("colorEntry%1").arg(i));
        connect(entry, &QAbstractButton::clicked, this, [this, i] { choose(i); });
        m_entries.append(entry);
        column->addWidget(entry, 0, Qt::AlignHCenter);
    }
}

QAbstractButton* QVDeckColorMenuWidget::entry(int index) const
{
    // An index outside 0 to 7 gives null.
    return m_entries.value(index);
}

void QVDeckColorMenuWidget::choose(int index)
{
    AppState::instance().homeDeckColorFilter = index;
    for (QAbstractButton* entry : m_entries)
        entry->update();
    // Runs after the filter is stored, so a list refreshed by the callback can already read the
    // new value.
    if (m_onChanged) m_onChanged();
}
