/*
 * Builds the style sheet's controls and keeps them in step with the stored choices. A click or
 * slider move calls an action on m_state, whose result goes to act(); that redraws the controls
 * from m_state and then tells the host if something was stored. The controls hold no choice of
 * their own: showState() overwrites whatever a click did to them. The constructor fills m_choices
 * and the slider before its first showState(), which needs both.
 */
#include "QVStudyStyleSettingWidget.h"

#include "App.h"
#include "service/Preferences.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// These keys tag the buttons, select what a button paints and tell showState() which stored value
// to compare with.
const QString kStyleKeyLayout = QStringLiteral("settingLayoutStr");
const QString kStyleKeyAlign = QStringLiteral("settingAlignStr");
const QString kStyleKeyColor = QStringLiteral("settingBackColorStr");

// One icon of the sheet, drawn here: a layout, an alignment, the no-colour mark or a colour swatch.
class StyleChoiceButton : public QAbstractButton
{
public:
    StyleChoiceButton(QString key, QString value, QWidget* parent)
        : QAbstractButton(parent), m_key(std::move(key)), m_value(std::move(value))
    {
        // A checkable button flips itself on a click, before the clicked handler runs; showState()
        // then sets the mark to match the stored choice.
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(m_key == kStyleKeyColor ? QSize(24, 24) : QSize(32, 32));
        // The key and value are also kept as properties, so that choice() and showState() can read
        // them through a plain QAbstractButton pointer.
        setProperty("styleKey", m_key);
        setProperty("styleValue", m_value);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Only the layout and alignment icons use this ink; a swatch shows its choice with a tick
        // instead.
        const QColor ink(isChecked() ? QVStudyStyleSettingWidget::kChosenColor
                                     : QVStudyStyleSettingWidget::kPlainColor);
        if (m_key == kStyleKeyColor)
            paintColor(p);
        else if (m_key == kStyleKeyLayout)
            paintLayout(p, ink);
        else
            paintAlign(p, ink);
    }

private:
    void paintLayout(QPainter& p, const QColor& ink)
    {
        // On the 32 pixel button the frame runs from 5 to 27. The bar's top is then 8 for "top",
        // 16 - 2.5 = 13.5 for "center" and 27 - 3 - 5 = 19 for "bottom"; another value draws as
        // "top".
        const QRectF frame = QRectF(rect()).adjusted(5, 5, -5, -5);
        p.setPen(QPen(ink, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(frame, 3, 3);
        const double barHeight = 5;
        double top = frame.top() + 3;
        if (m_value == QLatin1String("center")) top = frame.center().y() - barHeight / 2;
        if (m_value == QLatin1String("bottom")) top = frame.bottom() - 3 - barHeight;
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(frame.left() + 4, top, frame.width() - 8, barHeight), 1.5, 1.5);
    }

    void paintAlign(QPainter& p, const QColor& ink)
    {
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        // Text lines run from 7 to 25, so a full line is 18 long and a short one 10.8. A short
        // line starts at 7 for "left", 10.6 for "center" and 14.2 for "right"; full lines start at
        // 7 in all three cases.
        const double left = 7, right = width() - 7, full = right - left;
        const double lengths[] = {full, full * 0.6, full, full * 0.6};
        for (int line = 0; line < 4; ++line) {
            const double y = 9 + line * 5;
            const double length = lengths[line];
            double x = left;
            if (m_value == QLatin1String("center")) x = left + (full - length) / 2;
            if (m_value == QLatin1String("right")) x = right - length;
            p.drawLine(QPointF(x, y), QPointF(x + length, y));
        }
    }

    void paintColor(QPainter& p)
    {
        // The half pixel inset centres a one pixel outline on whole pixels and keeps it inside the
        // widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (m_value.isEmpty()) {
            // No colour: an empty circle struck through.
            p.setPen(QPen(QColor(QVStudyStyleSettingWidget::kPlainColor), 1.4));
            p.setBrush(Qt::white);
            p.drawEllipse(box.adjusted(1, 1, -1, -1));
            p.drawLine(QPointF(box.left() + 5, box.bottom() - 5), QPointF(box.right() - 5, box.top() + 5));
            // Leaving here matters: an empty value is no colour to fill with, and this icon gets
            // no tick.
            return;
        }
        p.setPen(QPen(QColor(0xDD, 0xDD, 0xDD), 1));
        p.setBrush(QColor(m_value));
        p.drawRoundedRect(box, 4, 4);
        if (!isChecked()) return;
        QPainterPath tick;
        // The tick's points are fixed for the 24 by 24 swatch and must change along with that
        // size.
        tick.moveTo(6, 12.5);
        tick.lineTo(10.5, 17);
        tick.lineTo(18, 8);
        p.setPen(QPen(QColor(QVStudyStyleSettingWidget::kPlainColor), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }

    QString m_key;
    QString m_value;
};

QLabel* styleRowTitle(QWidget* parent, const QString& text)
{
    // The text passed in is the untranslated one; the translation happens here.
    auto* label = new QLabel(App::changeLangeString(parent, text), parent);
    label->setStyleSheet(QStringLiteral("font-size: 14px; color: #333333;"));
    return label;
}

QLabel* styleAa(QWidget* parent, int pixels)
{
    auto* label = new QLabel(QStringLiteral("Aa"), parent);
    label->setStyleSheet(QStringLiteral("font-size: %1px; color: #333333;").arg(pixels));
    return label;
}

} // namespace

// Without an App the state gets no preferences: the sheet still opens with default values, but its
// actions store nothing and the callback stays silent.
QVStudyStyleSettingWidget::QVStudyStyleSettingWidget(std::function<void()> changeCallBack, QWidget* parent)
    : QWidget(parent), m_state(App::exists() ? App::app().sp() : nullptr), m_changeCallBack(std::move(changeCallBack))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(18);

    auto* head = new QHBoxLayout;
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("布局样式")), this);
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600; color: #333333;"));
    head->addWidget(title);
    head->addStretch();
    auto* reset = new QPushButton(App::changeLangeString(this, QStringLiteral("重置")), this);
    reset->setCursor(Qt::PointingHandCursor);
    reset->setFlat(true);
    reset->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 14px; color: #666666; }"));
    connect(reset, &QPushButton::clicked, this, [this] { act(m_state.reset()); });
    m_reset = reset;
    head->addWidget(reset);
    column->addLayout(head);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->setSpacing(12);
    sizeRow->addWidget(styleAa(this, 12));
    m_slider = new QSlider(Qt::Horizontal, this);
    // The range becomes 1000 to 5000, for 10 to 50 pixels. It is set before valueChanged is
    // connected, because raising the minimum moves the handle from 0 to 1000, and that must not be
    // stored as a choice.
    m_slider->setRange(int(QVStudyStyleSettingWidgetState::kMinFontSize * kSliderScale),
                       int(QVStudyStyleSettingWidgetState::kMaxFontSize * kSliderScale));
    // A click beside the handle or an arrow key moves by whole pixels, not by slider positions.
    m_slider->setSingleStep(kSliderScale);
    // A page step is 500 positions, so 5 pixels.
    m_slider->setPageStep(5 * kSliderScale);
    // The fill runs from the smallest size to the handle. Style sheets name the parts as seen (sub-page is the
    // left one), while a slider read from the right has its smallest size at the right end.
    const QString fill = m_slider->isRightToLeft() ? QStringLiteral("add-page") : QStringLiteral("sub-page");
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { height: 4px; background: #E5E5E5; border-radius: 2px; }"
                       " QSlider::%1:horizontal { background: #76E00E; border-radius: 2px; }"
                       " QSlider::handle:horizontal { width: 18px; height: 18px; margin: -7px 0; border-radius: 9px;"
                       " background: white; border: 1px solid #CCCCCC; }")
            .arg(fill));
    // Position 1250 means 12.5 pixels. Dragging emits this signal for each new position, so the
    // size is stored and the host called while the handle is still moving.
    connect(m_slider, &QSlider::valueChanged, this,
            [this](int position) { act(m_state.setFontSize(double(position) / kSliderScale)); });
    sizeRow->addWidget(m_slider, 1);
    sizeRow->addWidget(styleAa(this, 22));
    column->addLayout(sizeRow);

    // One grid, so that the icons of the three rows line up whatever the titles' lengths.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(18);
    addIconRow(grid, QStringLiteral("布局"), kStyleKeyLayout,
               {QStringLiteral("top"), QStringLiteral("center"), QStringLiteral("bottom")});
    addIconRow(grid, QStringLiteral("对齐"), kStyleKeyAlign,
               {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")});
    addColorRow(grid);
    // The icon column takes the spare width, leaving the title column as wide as its longest
    // title.
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addStretch();
    // Shows the stored choices without calling the host, as nothing has changed yet.
    showState();
}

void QVStudyStyleSettingWidget::addIconRow(QGridLayout* grid, const QString& title, const QString& key,
                                           const QStringList& values)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    // An empty QGridLayout still reports one row, so the first title needs the explicit 0. After
    // that rowCount() is the next free row: 1, then 2.
    const int line = grid->count() == 0 ? 0 : grid->rowCount();
    grid->addWidget(styleRowTitle(this, title), line, 0);
    for (const QString& value : values) {
        auto* button = new StyleChoiceButton(key, value, this);
        // Key and value are captured by copy, since the arguments are gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this, [this, key, value] {
            // Both calls toggle, so clicking the marked icon removes the choice.
            act(key == kStyleKeyLayout ? m_state.chooseLayout(value) : m_state.chooseAlign(value));
        });
        m_choices.append(button);
        row->addWidget(button);
    }
    row->addStretch();
    grid->addLayout(row, line, 1);
}

void QVStudyStyleSettingWidget::addColorRow(QGridLayout* grid)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    const int line = grid->count() == 0 ? 0 : grid->rowCount();
    grid->addWidget(styleRowTitle(this, QStringLiteral("背景")), line, 0);
    // The empty value is what marks the no-colour icon for paintColor(), choice() and showState().
    auto* none = new StyleChoiceButton(kStyleKeyColor, QString(), this);
    connect(none, &QAbstractButton::clicked, this, [this] { act(m_state.clearColor()); });
    m_choices.append(none);
    row->addWidget(none);
    for (const QString& color : QVStudyStyleSettingWidgetState::swatches()) {
        auto* swatch = new StyleChoiceButton(kStyleKeyColor, color, this);
        // Unlike the icons above, a swatch does not toggle: clicking the marked one stores the
        // same colour again, and only the no-colour icon or the reset removes it.
        connect(swatch, &QAbstractButton::clicked, this, [this, color] { act(m_state.chooseColor(color)); });
        m_choices.append(swatch);
        row->addWidget(swatch);
    }
    row->addStretch();
    grid->addLayout(row, line, 1);
}

QAbstractButton* QVStudyStyleSettingWidget::choice(const QString& key, const QString& value) const
{
    // Both properties must match, because "center" occurs as a layout and as an alignment.
    for (QAbstractButton* button : m_choices)
        if (button->property("styleKey").toString() == key && button->property("styleValue").toString() == value)
            return button;
    return nullptr;
}

void QVStudyStyleSettingWidget::act(bool changed)
{
    // Runs even when nothing was stored, to undo the mark or handle position that the user's
    // action left behind. It comes before the callback, so the host finds the sheet up to date.
    showState();
    if (changed && m_changeCallBack) m_changeCallBack();
}

void QVStudyStyleSettingWidget::showState()
{
    {
        // Without the blocker setValue() would come back through act() and store the slider's
        // version of the size. A stored size of 60, for instance, would be cut to 50 just by
        // opening the sheet.
        const QSignalBlocker block(m_slider);
        // Rounded rather than truncated, since the product can fall just below the whole position.
        m_slider->setValue(int(std::lround(m_state.fontSize() * kSliderScale)));
    }
    for (QAbstractButton* button : m_choices) {
        const QString key = button->property("styleKey").toString();
        const QString value = button->property("styleValue").toString();
        // Any key other than layout and alignment is taken as the colour.
        const QString& chosen = key == kStyleKeyLayout  ? m_state.layoutStr()
                                : key == kStyleKeyAlign ? m_state.alignStr()
                                                        : m_state.backColorStr();
        // The no-colour icon is never marked; it only clears the colour.
        button->setChecked(!value.isEmpty() && value == chosen);
    }
}
