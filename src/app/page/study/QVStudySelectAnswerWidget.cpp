#include "QVStudySelectAnswerWidget.h"

#include "App.h"

#include <QHBoxLayout>
#include <QPushButton>

QString QVStudySelectAnswerWidget::intervalText(const QObject* context, qint64 seconds)
{
    const AnswerBarModel::Interval interval = AnswerBarModel::intervalOf(seconds);
    return QString::number(interval.count) + App::changeLangeString(context, interval.unit);
}

QVStudySelectAnswerWidget::QVStudySelectAnswerWidget(const AnswerBarModel& model, OnSelect onSelect, QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(55);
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
    button->setFixedHeight(55);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                         "border-radius: 10px; font-size: 15px; font-weight: 600; }")
                              .arg(color));
    return button;
}
