#include "QVStudySelectAnswerWidget.h"

#include "App.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextLayout>

namespace {

constexpr int kButtonHeight = 55;
constexpr int kFontPixels = 15;
constexpr int kSmallestFontPixels = 10;

// Each line as tall as the fonts that draw it: a Thai fallback's lines are far taller than a Latin one's.
qreal laidOutHeight(const QString& text, const QFont& font)
{
    qreal height = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        const QTextLine laid = layout.createLine();
        layout.endLayout();
        height += laid.isValid() ? laid.height() : QFontMetricsF(font).height();
    }
    return height;
}

// Two lines of Thai, with marks stacked above and below, overflow the button at the usual size; the
// size steps down only as far as they need. The rounded corners keep a little room at top and bottom.
int fittingPixelSize(const QWidget* button, const QString& text)
{
    QFont font = button->font();
    font.setWeight(QFont::DemiBold);
    for (int pixels = kFontPixels; pixels > kSmallestFontPixels; --pixels) {
        font.setPixelSize(pixels);
        if (laidOutHeight(text, font) <= kButtonHeight - 6) return pixels;
    }
    return kSmallestFontPixels;
}

} // namespace

QString QVStudySelectAnswerWidget::intervalText(const QObject* context, qint64 seconds)
{
    const AnswerBarModel::Interval interval = AnswerBarModel::intervalOf(seconds);
    return QString::number(interval.count) + App::changeLangeString(context, interval.unit);
}

QVStudySelectAnswerWidget::QVStudySelectAnswerWidget(const AnswerBarModel& model, OnSelect onSelect, QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(kButtonHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    const qint64 rightmost = model.rightmostInterval();
    for (const AnswerBarModel::Button& b : model.buttons()) {
        QPushButton* button = makeButton(
            this, App::changeLangeString(this, b.label) + QLatin1Char('\n') + intervalText(this, b.seconds), b.color);
        connect(button, &QPushButton::clicked, this,
                [onSelect, b, rightmost] { onSelect(b.seconds, b.answer, rightmost); });
        row->addWidget(button, 1);
        m_buttons.append(button);
    }
}

QPushButton* QVStudySelectAnswerWidget::makeButton(QWidget* parent, const QString& text, const QString& color)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedHeight(kButtonHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                         "border-radius: 10px; font-size: %2px; font-weight: 600; }")
                              .arg(color)
                              .arg(fittingPixelSize(button, text)));
    return button;
}
