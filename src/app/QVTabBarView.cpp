/*
 * Draws the shell and connects it to QVTabBarWidgetState, which alone holds the current index. A
 * tap goes to the state, and its signals come back to showPage and redrawTabs, so the items never
 * mark themselves. Pages are made on first visit and kept hidden in m_pages, except the statistics
 * page, which is rebuilt. The shell also watches its top-level window and turns minimising, hiding
 * and activation into lifecycle calls, and its first paint releases the start-up work that was
 * held back.
 */
#include "QVTabBarView.h"

#include "App.h"
#include "QVTabBarWidgetState.h"
#include "common/Log.h"
#include "component/ImageAssets.h"
#include "page/Mine/QVMineWidget.h"
#include "page/data/QVDataRelogWidget.h"
#include "page/home/Morvane_HomeWidget.h"
#include "page/resource/QVResourceWidget.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

namespace {

// The bar's height is the pill's top plus its height, 12 + 60 = 72, so the pill ends at the bar's
// lower edge. The circle spans 0 to 60 and so rises 12 above the pill.
constexpr int kBarHeight = 72;
constexpr int kPillTop = 12;
constexpr int kPillHeight = 60;
constexpr int kCircle = 60;

struct TabSpec
{
    const char* label;
    const char* selected;
    const char* unselected;
};

// The position here is the tab index, which createPage and the row layout also rely on: reordering
// means changing all three. The constructor reads kTabCount entries, so the table must not be
// shorter.
const TabSpec kTabs[] = {
    {"首页", "assets/images/tab_home_selected.png", "assets/images/tab_home_noselect.png"},
    {"资源", "assets/images/resource_selected.png", "assets/images/resource_noselect.png"},
    {"统计", "assets/images/tab_anayse_selected.png", "assets/images/tab_anayse_noselected.png"},
    {"我的", "assets/images/tab_mine_selected.png", "assets/images/tab_mine_noselected.png"},
};

} // namespace

// One tab: its icon (28 × 28) above its label; dark when current, grey otherwise.
class QVTabBarWidget::TabItem : public QAbstractButton
{
public:
    TabItem(const TabSpec& spec, QWidget* parent)
        : QAbstractButton(parent), m_label(App::changeLangeString(this, QString::fromUtf8(spec.label))),
          m_selectedIcon(ImageAssets::pixmap(QString::fromLatin1(spec.selected), QSize(28, 28))),
          m_icon(ImageAssets::pixmap(QString::fromLatin1(spec.unselected), QSize(28, 28)))
    {
        // 56 wide as designed; a longer translated label widens its item instead of being cut.
        QFont font = this->font();
        font.setPixelSize(14);
        // A label 40 px wide needs 48 and gets the minimum of 56; one of 60 px gets 68. The font
        // size must stay equal to the one in paintEvent, or the measured width no longer fits the
        // drawn text.
        setFixedSize(qMax(56, QFontMetrics(font).horizontalAdvance(m_label) + 8), kPillHeight);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(m_label);
    }
    void setCurrent(bool current)
    {
        m_current = current;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Icon 28, gap 4 and text 20 make 52, so in a height of 60 the top is 4: the icon covers 4
        // to 32 and the text 36 to 56.
        const int top = (height() - 28 - 4 - 20) / 2;
        painter.drawPixmap(QRect((width() - 28) / 2, top, 28, 28), m_current ? m_selectedIcon : m_icon);
        QFont font = this->font();
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(m_current ? QColor(0x33, 0x33, 0x33) : QColor(0xC5, 0xC5, 0xC5));
        const QRect textRect(0, top + 32, width(), 20);
        painter.drawText(textRect, Qt::AlignCenter, painter.fontMetrics().elidedText(m_label, Qt::ElideRight, width()));
    }

private:
    QString m_label;
    QPixmap m_selectedIcon;
    QPixmap m_icon;
    bool m_current = false;
};

// The white bar with rounded ends and the circle behind the centre button.
class QVTabBarWidget::TabBar : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // A radius of half the height, 30, turns the ends into half circles. The circle below uses
        // the same white without an outline, so the two shapes merge into one.
        painter.drawRoundedRect(QRectF(0, kPillTop, width(), kPillHeight), kPillHeight / 2.0, kPillHeight / 2.0);
        painter.drawEllipse(QRectF((width() - kCircle) / 2.0, 0, kCircle, kCircle));
    }
};

namespace {

// The raised centre button.
class CentreButton : public QAbstractButton
{
public:
    explicit CentreButton(QWidget* parent)
        : QAbstractButton(parent), m_image(ImageAssets::pixmap(QStringLiteral("assets/images/tab_creat.png"), {48, 48}))
    {
        // The button takes the full bar height, but its image is centred on the circle, not on the
        // button: (60 - 48) / 2 puts it at 6. This holds as long as the row aligns the button to
        // the top with no margin.
        setFixedSize(56, kBarHeight);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("+"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect((width() - 48) / 2, (kCircle - 48) / 2, 48, 48), m_image);
    }

private:
    QPixmap m_image;
};

} // namespace

QVTabBarWidget::QVTabBarWidget(QWidget* parent)
    : QWidget(parent), m_state(new QVTabBarWidgetState(this)), m_pageArea(new QVBoxLayout), m_bar(new TabBar(this))
{
    m_bar->setFixedHeight(kBarHeight);
    auto* row = new QHBoxLayout(m_bar);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(0);
    m_centre = new CentreButton(m_bar);
    for (int i = 0; i < QVTabBarWidgetState::kTabCount; ++i) {
        auto* item = new TabItem(kTabs[i], m_bar);
        m_items.append(item);
        connect(item, &QAbstractButton::clicked, m_state, [this, i] { m_state->setCurrentIndex(i); });
    }
    row->addStretch(1);
    // The items are as high as the pill, so aligning them to the bottom of the bar lays them
    // exactly over it.
    row->addWidget(m_items[0], 0, Qt::AlignBottom);
    row->addStretch(1);
    row->addWidget(m_items[1], 0, Qt::AlignBottom);
    row->addStretch(1);
    row->addWidget(m_centre, 0, Qt::AlignTop);
    row->addStretch(1);
    row->addWidget(m_items[2], 0, Qt::AlignBottom);
    row->addStretch(1);
    row->addWidget(m_items[3], 0, Qt::AlignBottom);
    row->addStretch(1);
    connect(m_centre, &QAbstractButton::clicked, m_state, &QVTabBarWidgetState::openCardEditor);

    m_pageArea->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(m_pageArea, 1);
    auto* barArea = new QHBoxLayout;
    barArea->setContentsMargins(16, 10, 16, 20);
    barArea->addWidget(m_bar);
    column->addLayout(barArea);

    connect(m_state, &QVTabBarWidgetState::currentIndexChanged, this, &QVTabBarWidget::showPage);
    connect(m_state, &QVTabBarWidgetState::changed, this, &QVTabBarWidget::redrawTabs);
    // The state starts at an index without emitting anything, so the first page and the first
    // marking are made by hand. initState comes last, when the signals are connected and a page is
    // up.
    showPage(m_state->currentIndex());
    redrawTabs();
    m_state->initState();
}

QVTabBarWidget::~QVTabBarWidget() = default;

QAbstractButton* QVTabBarWidget::tabButton(int index) const
{
    // Gives null for an index outside the four items; the centre button is not among them.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

// The page is returned without a parent, so the caller owns it until it is placed in a layout.
// Every index other than 0 to 2 yields the last tab's page.
QWidget* QVTabBarWidget::createPage(int index)
{
    switch (index) {
    case 0:
        return new Morvane_HomeWidget;
    case 1:
        return new QVResourceWidget;
    case 2:
        return new QVDataRelogWidget;
    default:
        return new QVMineWidget;
    }
}

void QVTabBarWidget::showPage(int index)
{
    // A page left behind keeps its state (a closed banner stays closed, the start-up calls are not made
    // again); coming back refreshes its data, as returning from one of its own pages does.
    if (m_pages.isEmpty()) m_pages.resize(m_items.size());
    if (index < 0 || index >= m_pages.size()) return;
    if (m_page) m_page->hide();
    // A reference into the list, so that clearing or filling it below updates the stored entry as
    // well.
    QWidget*& page = m_pages[index];
    // The statistics tab is made afresh on every visit, so its figures are read again.
    if (page && qobject_cast<QVDataRelogWidget*>(page)) {
        // Cleared before the delete so that m_page does not point at a destroyed page while the
        // new one is being built.
        if (m_page == page) m_page = nullptr;
        delete page;
        page = nullptr;
    }
    if (!page) {
        page = createPage(index);
        // Adding the page to the layout also makes the shell its parent, which then deletes it
        // with the other pages.
        m_pageArea->addWidget(page);
    } else if (auto* home = qobject_cast<Morvane_HomeWidget*>(page)) {
        // Reached only for a home page kept from an earlier visit. The other kept pages are shown
        // again without a call from here.
        home->state().loadData();
    }
    m_page = page;
    m_page->show();
}

void QVTabBarWidget::redrawTabs()
{
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->setCurrent(i == m_state->currentIndex());
}

void QVTabBarWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(0xF3, 0xF6, 0xFB));
    // Paint events keep coming for as long as the shell is visible; the flag lets the mark and the
    // start-up work through once.
    if (!m_painted) {
        m_painted = true;
        // The mark that start-up timings measure to.
        qCInfo(lcApp) << "shell first painted at" << QDateTime::currentMSecsSinceEpoch();
        // After this paint has reached the screen.
        QTimer::singleShot(0, m_state, &QVTabBarWidgetState::firstPainted);
    }
}

void QVTabBarWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window is looked up here because the shell may not yet sit in its final window while it
    // is constructed. The first window found is kept, so repeated shows do not install the filter
    // again.
    if (m_watchedWindow) return;
    m_watchedWindow = window();
    m_watchedWindow->installEventFilter(this);
}

bool QVTabBarWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow) {
        using L = QVTabBarWidgetState::Lifecycle;
        switch (event->type()) {
        case QEvent::WindowStateChange:
            // Any change that does not leave the window minimised, such as maximising, counts as
            // resumed. The state drops repeats, so overlapping events do no harm.
            m_state->didChangeAppLifecycleState(m_watchedWindow->isMinimized() ? L::Paused : L::Resumed);
            break;
        case QEvent::Hide:
            m_state->didChangeAppLifecycleState(L::Paused);
            break;
        case QEvent::WindowActivate:
            m_state->didChangeAppLifecycleState(L::Resumed);
            break;
        case QEvent::WindowDeactivate:
            // Minimising also takes the focus away; without this test the deactivation could
            // replace Paused with Inactive.
            if (!m_watchedWindow->isMinimized()) m_state->didChangeAppLifecycleState(L::Inactive);
            break;
        default:
            break;
        }
    }
    // The window's events are only observed here and still reach the window.
    return QWidget::eventFilter(watched, event);
}
